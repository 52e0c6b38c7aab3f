// Every reader of a stored record: the first byte picks the record, the rest is its JSON
// text. A read either fails and leaves the target alone, or gives a record whose own text
// reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/achievements/achievements_json.h"
#include "framework/bignum/big_num_json.h"
#include "framework/items/item_json.h"
#include "framework/lootboxes/loot_box_json.h"
#include "framework/missions/missions_json.h"
#include "framework/missions/player_missions_data.h"
#include "framework/persistence/stored_json.h"
#include "framework/persistence/visited_times.h"
#include "framework/quests/quests_json.h"
#include "framework/trophy/trophy_json.h"
#include "fuzz/fuzz_support.h"
#include "game/battle/squad/squad_data.h"
#include "game/economy/boosts/boost_data.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/forge/forge_save_data.h"

namespace {

// The input itself is never compared, as it may differ from the written form in spacing or key
// order. The first written text is the reference: it must be readable, and writing what was read
// from it must give the same text again.
template <class T>
T Read(std::string_view a_json) {
  T value{};
  // A refused read still returns the value, so callers run their checks on that too.
  if (!Ferrule::stored_json::FromText(a_json, value)) return value;
  const std::string written = Ferrule::stored_json::ToText(value);
  T again{};
  // The trap ends the process, which the fuzzer reports as a crash for this input.
  if (!Ferrule::stored_json::FromText(written, again)) __builtin_trap();
  if (Ferrule::stored_json::ToText(again) != written) __builtin_trap();
  return value;
}

// The stores refuse negative amounts, so nothing read can hold one.
void CheckAmounts(const Ferrule::ItemStore& a_store) {
  // A store without data has nothing to check.
  if (!a_store.Data()) return;
  for (const auto& [type, ids] : *a_store.Data()) {
    for (const auto& [id, item] : *ids) {
      if (item && item->amount < 0) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  // Without a first byte there is no record to pick.
  if (a_size == 0) return 0;
  const std::string_view json = fuzz::AsText(a_data + 1, a_size - 1);
  // Bytes 0 and 16 both pick case 0; remainder 15 falls to the default. Changing the divisor or
  // renumbering cases gives saved inputs a different record.
  switch (a_data[0] % 16) {
    case 0: {
      Ferrule::ItemStore store;
      // The store is read directly, without the round trip, since only its amounts are checked;
      // the same text is then tried as an item list.
      if (Ferrule::stored_json::FromText(json, store)) CheckAmounts(store);
      Read<Ferrule::ItemsList>(json);
      break;
    }
    case 1: {
      Ferrule::BigNumStore store;
      // Null entries are passed over, and the sign is tested through sgn.
      if (Ferrule::stored_json::FromText(json, store) && store.Data()) {
        for (const auto& [id, num] : *store.Data()) {
          if (num && sgn(num->amount) < 0) __builtin_trap();
        }
      }
      break;
    }
    case 2: {
      const game::CellsSaveData cells = Read<game::CellsSaveData>(json);
      // The answer is ignored: the check only has to cope with whatever the reader let through.
      game::CellsSaveDataExtension::IsValid(&cells);
      break;
    }
    // Sanitizing must likewise get through any squad that could be read, and a default one.
    case 3: game::SquadData::Sanitized(Read<game::SquadData>(json)); break;
    case 4: Read<game::BoostsData>(json); break;
    case 5: {
      const Ferrule::PlayerMissionsData missions = Read<Ferrule::PlayerMissionsData>(json);
      Ferrule::MissionStatics::IsValid(&missions);
      break;
    }
    case 6: Read<game::ForgeSaveData>(json); break;
    case 7: Read<Ferrule::LootBoxStoreData>(json); break;
    case 8: Read<Ferrule::QuestsSaveData>(json); break;
    case 9: Read<Ferrule::TrophyRoad>(json); break;
    case 10: Read<Ferrule::StatsData>(json); break;
    case 11: Read<Ferrule::UserAchievementsData>(json); break;
    case 12: Read<Ferrule::VisitedTimesWrapper>(json); break;
    // Bare strings and numbers are stored as records too, so they get the same round trip.
    case 13: Read<std::string>(json); break;
    case 14: Read<std::int32_t>(json); break;
    default: Read<Ferrule::ItemWithPrice>(json); break;
  }
  return 0;
}
