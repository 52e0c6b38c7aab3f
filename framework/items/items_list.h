#pragma once
// ItemsList: a list of items as one stored record, {"items":[...]}; other records (the
// current forge offer, for example) hold one.

#include <vector>

#include "framework/items/item.h"

namespace Ferrule {

struct ItemsList {
  std::vector<Item> items;

  bool operator==(const ItemsList&) const = default;
};

}  // namespace Ferrule
