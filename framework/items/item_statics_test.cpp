/*
 * Checks when an item counts as valid and how both forms of MoveItemTo share an amount between two
 * stores. Each move case fills the stores, records the change events of both in one list, runs the
 * move and compares the return value, the amounts left and the order of events.
 */
#include "framework/items/item_statics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ferrule {
namespace {

TEST(ItemStaticsTest, IsValidNeedsTypeAndId) {
  // An amount of 0 does not make an item invalid.
  const Item full("A", "a", 0);
  const Item noType("", "a", 1);
  const Item noId("A", "", 1);
  EXPECT_TRUE(ItemStatics::IsValid(&full));
  EXPECT_FALSE(ItemStatics::IsValid(&noType));
  EXPECT_FALSE(ItemStatics::IsValid(&noId));
  EXPECT_FALSE(ItemStatics::IsValid(nullptr));
}

struct MoveCase {
  const char* label;
  std::int32_t stored;
  std::int32_t asked;
  std::int32_t capacity;  // -1: the whole-amount overload
  bool result;
  std::int32_t leftInSource;  // -1: entry deleted
  std::int32_t inDestination;  // -1: no entry
};

class MoveItemToTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveItemToTest, MovesBetweenStoresSourceEventFirst) {
  const MoveCase& c = GetParam();
  ItemStore source;
  ItemStore destination;
  destination.Add(Item("OTHER", "x", 1));
  // A stored amount of -1 means no entry at all, while 0 adds an entry with nothing in it; the two
  // are separate cases.
  if (c.stored >= 0) source.Add(Item("A", "a", c.stored, 50));
  std::vector<std::string> order;
  // The listeners are attached after the stores are filled, so the list holds only events of the
  // move itself.
  source.e_onItemChange.Add(&order, 1, [&order](Item&, std::int32_t a_delta, bool) { order.push_back("src " + std::to_string(a_delta)); });
  destination.e_onItemChange.Add(&order, 1, [&order](Item&, std::int32_t a_delta, bool) { order.push_back("dst " + std::to_string(a_delta)); });

  const Item asked("A", "a", c.asked);
  const bool result = c.capacity < 0 ? ItemStoreStatics::MoveItemTo(source, destination, asked)
                                     : ItemStoreStatics::MoveItemTo(source, c.capacity, destination, asked);
  EXPECT_EQ(result, c.result);
  const Item* left = source.Get("A", "a");
  EXPECT_EQ(left ? left->amount : -1, c.leftInSource);
  const Item* moved = destination.Get("A", "a");
  EXPECT_EQ(moved ? moved->amount : -1, c.inDestination);
  if (moved) {
    EXPECT_EQ(moved->max, 50) << "the source's entry is copied";
  }
  if (result) {
    // The source reports the moved amount as a negative change and the destination the same amount
    // as a positive one.
    const std::int32_t n = c.inDestination;
    EXPECT_EQ(order, (std::vector<std::string>{"src " + std::to_string(-n), "dst " + std::to_string(n)}));
  }
}

// Each of the three limits is the smallest in one case. Stored 7, asked 9 and room for 10 moves
// all 7, which deletes the source entry, while a refused move from an entry of 0 keeps that entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveItemToTest,
    ::testing::Values(MoveCase{"whole_amount", 7, 1, -1, true, -1, 7},
                      MoveCase{"whole_not_stored", -1, 1, -1, false, -1, -1},
                      MoveCase{"capped_by_item", 7, 3, 10, true, 4, 3},
                      MoveCase{"capped_by_capacity", 7, 5, 2, true, 5, 2},
                      MoveCase{"capped_by_stored_deletes", 7, 9, 10, true, -1, 7},
                      MoveCase{"no_capacity", 7, 3, 0, false, 7, -1},
                      MoveCase{"stored_zero", 0, 3, 5, false, 0, -1}),
    [](const auto& a_info) { return a_info.param.label; });

}  // namespace
}  // namespace Ferrule
