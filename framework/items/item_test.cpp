/*
 * Checks the text forms of Item and ItemWithPrice, copying from a null pointer, and adding and
 * subtracting items. The arithmetic runs as a table: type and id come from the left operand,
 * amount and max are combined separately, and an amount outside the 32-bit range stops at the
 * limit with a logged error.
 */
#include "framework/items/item.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/items/item_with_price.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(ItemTest, TextFormsNameTypeIdAmountAndCap) {
  const Item stage("STAGE", "COMMON", 25);
  EXPECT_EQ(stage.ToString(), "Item: STAGE/COMMON [25/0]");
  EXPECT_EQ(stage.TypeIDPair(), "STAGE_COMMON");
  EXPECT_EQ(Item::CopyOf(nullptr), Item());
  EXPECT_EQ(Item::CopyOf(&stage), stage);

  EXPECT_EQ(ItemWithPrice("CURRENCY", "HARD", 3).ToString(), "Item: CURRENCY/HARD [3/0]");
  EXPECT_EQ(ItemWithPrice().ToString(), "Item: / [/]");
}

// The first two rows give the right item another type and id, so a result that took them from the
// wrong side would fail.
struct ArithmeticCase {
  const char* label;
  Item left;
  Item right;
  bool subtract;
  std::int32_t amount;
  std::int32_t max;
  bool overflowLogged;
};

class ItemArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ItemArithmeticTest, CombinesAmountsAndCapsOfTheLeftItem) {
  const ArithmeticCase& c = GetParam();
  // Created before the operation and local to the case, so it holds the errors of this one
  // calculation.
  engine::LogCapture log;
  const Item result = c.subtract ? c.left - c.right : c.left + c.right;
  EXPECT_EQ(result.type, c.left.type);
  EXPECT_EQ(result.id, c.left.id);
  EXPECT_EQ(result.amount, c.amount);
  EXPECT_EQ(result.max, c.max);
  EXPECT_EQ(!log.Errors().empty(), c.overflowLogged);
}

// Caps combine like amounts: 5 + 1 = 6 and 5 - 1 = 4. A difference may go below zero, 2 - 3 = -1,
// and is cut only at the lowest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"sum", Item("A", "a", 2, 5), Item("B", "b", 3, 1), false, 5, 6, false},
        ArithmeticCase{"difference", Item("A", "a", 2, 5), Item("B", "b", 3, 1), true, -1, 4, false},
        ArithmeticCase{"sum_saturates", Item("A", "a", kMax - 1, 0), Item("A", "a", 5, 0), false, kMax, 0, true},
        ArithmeticCase{"difference_saturates", Item("A", "a", kMin + 1, 0), Item("A", "a", 5, 0), true, kMin, 0, true}),
    [](const auto& a_info) { return a_info.param.label; });

}  // namespace
}  // namespace Ferrule
