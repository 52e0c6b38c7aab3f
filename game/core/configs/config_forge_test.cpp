/*
 * Checks the forge's prices on a hand-filled curve, with values picked to show how each price is
 * rounded.
 */
#include "game/core/configs/config_forge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ConfigForgeTest, PricesOfForgingSellingAndForgeLevels) {
  Config_Forge forge;
  forge.upgradeFunction = {0.0f, 1.0f, 0.5f};
  EXPECT_EQ(forge.GetForgeCost(), Ferrule::BigNum("PARTS", 1));
  struct Case {
    std::int32_t level;
    std::int32_t hard;
  };
  // Rounding halves upward would give 1 and 3 for levels 0 and 2, so these cases tell the two
  // rules apart.
  for (const Case test : {Case{0, 0}, Case{1, 2}, Case{2, 2}, Case{3, 4}}) {  // 0.5, 1.5, 2.5, 3.5 half to even
    EXPECT_EQ(forge.GetUpgradeCost(test.level), Ferrule::BigNum("HARD", test.hard)) << "level " << test.level;
  }
  EXPECT_EQ(forge.GetSellProfit(Ferrule::BigNum("SOFT", 103)), Ferrule::BigNum("SOFT", 25)) << "a quarter, rounded down";
  // The price is too large for 64 bits, and its remainder of 3 must be dropped.
  EXPECT_EQ(forge.GetSellProfit(Ferrule::BigNum("SOFT", mpz_class("400000000000000000000003"))),
            Ferrule::BigNum("SOFT", mpz_class("100000000000000000000000")));
}

}  // namespace
}  // namespace game
