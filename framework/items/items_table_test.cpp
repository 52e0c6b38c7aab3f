/*
 * Takes one ItemsSO through three builds: without rows, with four rows of which one has no goods
 * and two share an id, and without rows again. The order matters, since the last step expects the
 * entries of the second.
 */
#include "framework/items/items_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

TEST(ItemsTableTest, BuildsFromRowsFirstOfAnIdWins) {
  engine::LogCapture log;
  ItemsSO table;
  table.Build();
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Empty item list!"}));
  EXPECT_EQ(table.Get("a"), nullptr);

  table.WithCost = {ItemWithPrice("X", "a", 1), ItemWithPrice(), ItemWithPrice("Y", "a", 2), ItemWithPrice("Z", "b", 3)};
  table.OverrideItemsType = "EQUIPMENT";
  table.Build();
  ASSERT_NE(table.Get("a"), nullptr);
  // The type is overridden before the row is copied into the table, so copy and authored row are
  // equal.
  EXPECT_EQ(*table.Get("a"), table.WithCost[0]);
  EXPECT_EQ(table.Get("a")->item->type, "EQUIPMENT");
  EXPECT_EQ(table.WithCost[2].item->type, "EQUIPMENT") << "the authored rows take the type too";
  EXPECT_EQ(table.Get("b")->item->amount, 3);
  EXPECT_EQ(table.Get(""), nullptr);
  EXPECT_EQ(table.Get("c"), nullptr);

  table.WithCost.clear();
  table.Build();
  EXPECT_NE(table.Get("a"), nullptr) << "an empty list keeps the table it had";
}

}  // namespace
}  // namespace Ferrule
