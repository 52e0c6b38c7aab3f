#pragma once
// The order of the unit skins list: the squad's skins first in slot order, then owned skins,
// then skins still to acquire, each from the lowest rarity number up with ties broken by an
// ordinal comparison of the ids; items that name no skin of the table come last.
//
// Rules: the keys read the squad and the item store at the moment they are made; make them
// once per sort, not inside the comparison.

#include <cstdint>
#include <limits>
#include <string>

namespace Ferrule {
struct Item;
}

namespace game {

class IPlayerSquad;
class Config_Units;

struct ItemSortData {
  static constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();

  std::int32_t group = 3;  // 0 in the squad, 1 owned, 2 not owned, 3 not in the skin table
  std::int32_t squadIndex = kLast;
  std::int32_t rarity = kLast;
  std::string id;

  // The key of a_item (null for no item); a_squad and a_table may be null. An item that is
  // neither in the squad nor in the table logs an error.
  static ItemSortData Of(const Ferrule::Item* a_item, const IPlayerSquad* a_squad, const Config_Units* a_table);
};

// Whether a sorts before b (a strict weak order).
bool SortsBefore(const ItemSortData& a_a, const ItemSortData& a_b);

}  // namespace game
