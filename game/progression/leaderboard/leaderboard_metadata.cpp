/*
 * Builds, writes and reads the small record that travels with an uploaded score. Current collects
 * it from the live mode, ToJson turns it into the uploaded form, and FromJsonText reads a record
 * back from text that may come from another player, so it drops damaged parts without failing. A
 * forge piece is identified by its position in the list, which follows EquipmentData::kForgedKinds
 * in all three.
 */
#include "game/progression/leaderboard/leaderboard_metadata.h"

#include <exception>

#include "framework/items/item_json.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr auto kForgedKinds = EquipmentData::kForgedKinds;
static_assert(kForgedKinds.size() == LeaderboardMetadata::kForgeKinds);

// Reads the number at 64 bits before narrowing it, so that 99999999999 is recognised as too large
// and gives a_default, where a plain cast would keep only its low bits. A missing key, a string or
// a fraction such as 3.5 gives a_default as well.
std::int32_t ReadInt(const Ferrule::Json& a_object, const char* a_key, std::int32_t a_default) {
  const auto found = a_object.find(a_key);
  if (found == a_object.end() || !found->is_number_integer()) return a_default;
  const std::int64_t value = found->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return a_default;
  return static_cast<std::int32_t>(value);
}

}  // namespace

LeaderboardMetadata LeaderboardMetadata::Current() {
  LeaderboardMetadata metadata;
  metadata.lvl = MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL);
  metadata.maxMergeObjectLevel = MainGameMode::GetItemAmount(Type::EQUIPMENT_MAX_LEVEL, Id::MERGE_OBJECT);
  const MainGameMode* mode = MainGameMode::Live();
  const ICellsController* cells = mode ? mode->CController() : nullptr;
  // The two levels are already filled in, so without a mode or its cells the record is still
  // usable, with six empty slots.
  if (!cells) return metadata;
  for (std::size_t kind = 0; kind < kForgedKinds.size(); ++kind) {
    if (const Ferrule::Item* equipped = cells->GetEquippedItem(kForgedKinds[kind], 0)) metadata.forgeItems[kind] = *equipped;
  }
  return metadata;
}

Ferrule::Json LeaderboardMetadata::ToJson() const {
  Ferrule::Json json = Ferrule::Json::object();
  json["lvl"] = lvl;
  json["maxMergeObjectLevel"] = maxMergeObjectLevel;
  Ferrule::Json items = Ferrule::Json::array();
  for (const std::optional<Ferrule::Item>& item : forgeItems) {
    if (item) {
      items.push_back(*item);
    } else {
      // A null keeps the place of an empty slot; leaving it out would shift later pieces to the
      // wrong forge kind.
      items.push_back(nullptr);
    }
  }
  json["forgeItems"] = std::move(items);
  return json;
}

std::optional<LeaderboardMetadata> LeaderboardMetadata::FromJsonText(std::string_view a_text) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line tests.
  const Ferrule::Json json = Ferrule::Json::parse(a_text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  LeaderboardMetadata metadata;
  metadata.lvl = ReadInt(json, "lvl", 0);
  metadata.maxMergeObjectLevel = ReadInt(json, "maxMergeObjectLevel", 0);
  const auto items = json.find("forgeItems");
  if (items == json.end() || !items->is_array()) return metadata;
  for (std::size_t kind = 0; kind < kForgedKinds.size() && kind < items->size(); ++kind) {
    const Ferrule::Json& element = (*items)[kind];
    // Skipping leaves this slot empty without moving the others, since the index is used for both
    // lists.
    if (!element.is_object()) continue;
    try {
      // Filled separately and moved in only on success, so a read that throws halfway leaves no
      // partly filled piece in the slot.
      Ferrule::Item item;
      Ferrule::from_json(element, item);
      metadata.forgeItems[kind] = std::move(item);
    } catch (const std::exception&) {
      // Another player's damaged piece shows as an empty slot.
    }
  }
  return metadata;
}

}  // namespace game
