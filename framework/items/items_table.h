#pragma once
// ItemsSO: an authored table of priced items, looked up by the id of their goods. Its rows
// come from configuration; Build runs when the table is enabled. The table holds its own
// copies of the rows, so it stays valid when WithCost changes afterwards.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/string_hash.h"
#include "framework/items/item_with_price.h"

namespace Ferrule {

class ItemsSO {
 public:
  std::vector<ItemWithPrice> WithCost;
  // When non-empty, forced onto the type of every row's goods while building.
  std::string OverrideItemsType;

  // Rebuilds the table from WithCost; the first row of an id wins. With no rows it logs
  // "Empty item list!" and keeps the table it had.
  void Build();
  // The table's row (not a copy), or null for an empty or unknown id (or before the
  // first Build).
  ItemWithPrice* Get(std::string_view a_uid);

 private:
  // Rows without goods are skipped.
  std::unordered_map<std::string, ItemWithPrice, StringHash, std::equal_to<>> m_table;
};

}  // namespace Ferrule
