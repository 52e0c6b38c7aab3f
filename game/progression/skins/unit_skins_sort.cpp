/*
 * Makes a sort key from the squad, the item store and the skin table, then compares two finished
 * keys. SortsBefore settles the group first, then uses the slot for squad skins or the rarity and
 * id for the rest, so fields a key leaves at kLast sort behind real values.
 */
#include "game/progression/skins/unit_skins_sort.h"

#include "framework/items/item.h"
#include "game/core/configs/config_units.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/log/log.h"

namespace game {

ItemSortData ItemSortData::Of(const Ferrule::Item* a_item, const IPlayerSquad* a_squad, const Config_Units* a_table) {
  ItemSortData key;
  if (!a_item) return key;
  key.id = a_item->id;
  const std::int32_t slot = a_squad ? a_squad->GetUnitIndex(a_item->id) : -1;
  // A squad skin returns before the table is read, so it logs nothing even when the table has no
  // row for it.
  if (slot >= 0) {
    key.group = 0;
    key.squadIndex = slot;
    return key;
  }
  const std::shared_ptr<SkinData> skin = a_table ? a_table->Get(a_item->id, false) : nullptr;
  if (!skin) {
    engine::Log::Error("Failed to get unit data for id: " + a_item->id);
    return key;
  }
  key.group = MainGameMode::Has(*a_item) ? 1 : 2;
  key.rarity = skin->rarity;
  return key;
}

bool SortsBefore(const ItemSortData& a_a, const ItemSortData& a_b) {
  if (a_a.group != a_b.group) return a_a.group < a_b.group;
  if (a_a.group == 0) return a_a.squadIndex < a_b.squadIndex;
  // Group 3 keys both hold kLast here and fall through to the id.
  if (a_a.rarity != a_b.rarity) return a_a.rarity < a_b.rarity;
  return a_a.id < a_b.id;  // std::string compares by char values: an ordinal comparison
}

}  // namespace game
