/*
 * Builds a squad's list of skin ids from the saved record, or failing that from the units in the
 * item store, and converts that list to and from JSON. Load passes both sources through Sanitized
 * before it returns them, so the limits hold whichever one was used. Save hands its argument on as
 * it stands.
 */
#include "game/battle/squad/squad_data.h"

#include <algorithm>

#include "framework/items/item_store.h"
#include "framework/json/json_fields.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr std::size_t kSquadSize = static_cast<std::size_t>(Constants::Unit::SQUAD_SIZE);

}  // namespace

std::optional<SquadData> SquadData::Load() {
  SquadData stored;
  // Any status other than Loaded falls through to the default squad, and whatever stored holds by
  // then is ignored.
  if (Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::SQUAD_DATA, stored) == Ferrule::StoredRead::Loaded) {
    return Sanitized(std::move(stored));
  }
  const MainGameMode* mode = MainGameMode::Live();
  const Ferrule::ItemStore* store = mode ? mode->Store() : nullptr;
  if (!store) {
    engine::Log::Error("Failed to load squad data! GAme mode ItemStore doesn't exist!");
    return std::nullopt;
  }
  return Sanitized(New(*store));
}

bool SquadData::Save(const SquadData& a_data) { return Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::SQUAD_DATA, a_data); }

SquadData SquadData::New(const Ferrule::ItemStore& a_store) {
  SquadData data;
  if (const Ferrule::ItemStore::IdMap* units = a_store.Get(Constants::Item::Type::UNIT)) {
    for (const auto& [id, item] : *units) {
      if (item) data.activeUnits.push_back(id);
    }
  }
  // The store keeps no order of its own: id order makes the default squad the same each time.
  std::sort(data.activeUnits.begin(), data.activeUnits.end());
  // The sort compares text, so SKIN_10 comes before SKIN_2. Trimming after it keeps the first ids
  // in that order rather than the ones the store happened to yield first.
  if (data.activeUnits.size() > kSquadSize) data.activeUnits.resize(kSquadSize);
  return data;
}

SquadData SquadData::Sanitized(SquadData a_data) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const bool tableLoaded = configs && configs->units.IsBuilt();
  SquadData kept;
  for (std::string& id : a_data.activeUnits) {
    if (tableLoaded && !configs->units.Get(id, false)) {
      engine::Log::Warning("Squad slot skin " + id + " is not a known unit skin: dropped");
      continue;
    }
    // Unknown ids were skipped above, so they use up no slot: of eight ids with the second
    // unknown, ids 1, 3, 4, 5, 6 and 7 stay and id 8 is dropped.
    if (kept.activeUnits.size() == kSquadSize) {
      engine::Log::Warning("The squad holds " + std::to_string(kSquadSize) + " units: skin " + id + " dropped");
      continue;
    }
    kept.activeUnits.push_back(std::move(id));
  }
  return kept;
}

void to_json(Ferrule::Json& o_json, const SquadData& a_data) {
  o_json = Ferrule::Json::object();
  o_json["activeUnits"] = a_data.activeUnits;
}

void from_json(const Ferrule::Json& a_json, SquadData& o_data) {
  Ferrule::RequireObject(a_json, "squad");
  // Filled aside and moved over at the end, so a format error thrown midway leaves o_data as it
  // was. A missing or null list gives an empty squad.
  SquadData read;
  if (const Ferrule::Json* list = Ferrule::FindField(a_json, "activeUnits"); list && !list->is_null()) {
    if (!list->is_array()) throw Ferrule::JsonFormatError("activeUnits: expected an array");
    for (const Ferrule::Json& id : *list) {
      if (!id.is_string()) throw Ferrule::JsonFormatError("activeUnits: expected strings");
      read.activeUnits.push_back(id.get<std::string>());
    }
  }
  o_data = std::move(read);
}

}  // namespace game
