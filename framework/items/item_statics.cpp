/*
 * Moves an amount between stores by removing it from the source first and adding it to the
 * destination only if that worked, so a refused removal leaves the destination untouched.
 */
#include "framework/items/item_statics.h"

#include <algorithm>

namespace Ferrule {

bool ItemStoreStatics::MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item) {
  const Item* stored = a_src.Get(a_item.type, a_item.id);
  if (!stored) return false;
  // Copied first, because the removal can delete the entry that stored points to.
  const Item moved = *stored;
  if (!a_src.Remove(moved.type, moved.id, moved.amount, true)) return false;
  a_dst.Add(moved, false);
  return true;
}

bool ItemStoreStatics::MoveItemTo(ItemStore& a_src, std::int32_t a_dstAvailableCapacity, ItemStore& a_dst,
                                  const Item& a_item) {
  if (a_dstAvailableCapacity <= 0) return false;
  const Item* stored = a_src.Get(a_item.type, a_item.id);
  if (!stored || stored->amount == 0) return false;
  Item moved = *stored;
  // With 7 stored, 5 asked for and room for 2, this moves 2 and leaves 5.
  const std::int32_t amount = std::min({moved.amount, a_item.amount, a_dstAvailableCapacity});
  if (!a_src.Remove(moved.type, moved.id, amount, true)) return false;
  moved.amount = amount;
  a_dst.Add(moved, false);
  return true;
}

}  // namespace Ferrule
