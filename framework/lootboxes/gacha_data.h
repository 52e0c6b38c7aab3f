#pragma once
// The authored definitions of the gacha: weighted reward entries, boxes of them, and
// multi-boxes that open several boxes a drawn number of times each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"

namespace Ferrule {

// One weighted reward: the item's type and id name it, its amount is the lowest and its
// max the highest amount given, both included.
struct GachaItem {
  Item item;
  std::int32_t weight = 0;

  GachaItem() = default;
  GachaItem(Item a_item, std::int32_t a_weight) : item(std::move(a_item)), weight(a_weight) {}
};

// One weighted box.
struct BoxData {
  std::string id;
  std::optional<std::vector<GachaItem>> rewards;
};

// Several boxes opened together: each entry's id names a box, its amount is the lowest
// number of openings and its max the upper bound, excluded (the type is not read).
struct GachaMultiBox {
  std::string id;
  std::optional<std::vector<Item>> boxes;
};

}  // namespace Ferrule
