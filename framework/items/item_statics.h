#pragma once
// Free operations on items and item stores.

#include <cstdint>

#include "framework/items/item.h"
#include "framework/items/item_store.h"

namespace Ferrule {

struct ItemStatics {
  // Present, with a non-empty type and id.
  static bool IsValid(const Item* a_item) { return a_item && !a_item->type.empty() && !a_item->id.empty(); }
};

struct ItemStoreStatics {
  // Moves the whole stored amount of a_item's type and id from a_src (deleting the entry)
  // to a_dst (unclamped). The source's event comes before the destination's.
  static bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item);
  // Moves the least of the stored amount, a_item's amount and a_dstAvailableCapacity; false
  // for a capacity of 0 or less or when nothing is stored.
  static bool MoveItemTo(ItemStore& a_src, std::int32_t a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item);
};

}  // namespace Ferrule
