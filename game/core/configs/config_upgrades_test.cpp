/*
 * Checks the requirement formulas on single rows first, then lookups, totals and listings on a
 * small shared table. Rows are built in code and put straight into data, so Read and its checks
 * play no part. That allows keys Read would refuse, such as a repeated one, and shows how Build
 * and the listings treat them.
 */
#include "game/core/configs/config_upgrades.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Item;

// Fills the aggregate by position, so the order must follow the fields' declaration: id, chance
// curve, cost curve, cost item, payload.
UpgradeRequirementsGeneratorData Row(std::string a_id, Ferrule::QuadraticFunction a_chance, Ferrule::QuadraticFunction a_cost,
                                     Item a_costItem, std::string a_payload = "") {
  return {std::move(a_id), a_chance, a_cost, std::move(a_costItem), std::move(a_payload)};
}

TEST(UpgradeRequirementsTest, ChanceHasAFloorButNoCeiling) {
  struct Case {
    float curve;
    float chance;
  };
  // Each value is the curve's constant term, so the level passed to Generate has no influence. The
  // values cover both sides of the floor, a chance above 1 and the largest float, which must come
  // through unchanged.
  for (const Case test : {Case{0.01f, 0.05f}, Case{-3.0f, 0.05f}, Case{0.5f, 0.5f}, Case{1.75f, 1.75f},
                          Case{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}}) {
    const UpgradeRequirementsGeneratorData row = Row("UPGRADE_DAMAGE", {0.0f, 0.0f, test.curve}, {}, Item("BIGNUM", "UPGRADE", 0));
    EXPECT_EQ(row.Generate(3).chance, test.chance) << test.curve;
  }
  // The largest float as the leading coefficient overflows to infinity at level 1000.
  const UpgradeRequirementsGeneratorData runaway = Row("BOOST_X", {std::numeric_limits<float>::max(), 0.0f, 0.0f}, {}, Item("BIGNUM", "UPGRADE", 0));
  EXPECT_EQ(runaway.Generate(1000).chance, std::numeric_limits<float>::max()) << "an infinite curve is capped";
}

TEST(UpgradeRequirementsTest, CostIsRoundedForTheItemAndTruncatedForTheBigNumber) {
  struct Case {
    float value;
    std::int32_t amount;  // half to even
    const char* bigNum;   // toward zero
  };
  // The halves 7.5 and 6.5 go to the even neighbours 8 and 6, while the big number drops the
  // fraction. 3e10 is past the 32-bit range, so the amount stops at its top; the big number shows
  // the nearest float, 30000001024.
  for (const Case test : {Case{7.5f, 8, "7"}, Case{6.5f, 6, "6"}, Case{6.49f, 6, "6"}, Case{3e10f, INT32_MAX, "30000001024"}}) {
    const UpgradeRequirementsGeneratorData row = Row("UPGRADE_DAMAGE", {}, {0.0f, 0.0f, test.value}, Item("BIGNUM", "UPGRADE", 1, 4), "p");
    const UpgradeRequirementsData requirements = row.Generate(0);
    // Only the amount is replaced: the configured 1 gives way to the rounded cost, and the 4
    // stays.
    EXPECT_EQ(requirements.cost, Item("BIGNUM", "UPGRADE", test.amount, 4)) << test.value;
    EXPECT_EQ(requirements.bigNum.get_str(), test.bigNum) << test.value;
    EXPECT_EQ(requirements.id, "UPGRADE_DAMAGE");
    EXPECT_EQ(requirements.payload, "p");
  }
}

TEST(UpgradeRequirementsTest, SphereCostsFollowTheGeometricForm) {
  const UpgradeRequirementsGeneratorData row = Row("ARTIFACT_DAMAGE", {}, {10.0f, 1.5f, 0.0f}, Item("BIGNUM", "SPHERE", 3));
  // 10·1, 10·2·1500/1000, 10·3·int(2.25), 10·4·int(3.375).
  const char* expected[] = {"10", "30", "60", "120"};
  // Levels 0 and 1 have powers 1 and 1.5, below 2, and go through thousandths; levels 2 and 3 use
  // the truncated power.
  for (std::int32_t level = 0; level < 4; ++level) {
    const UpgradeRequirementsData requirements = row.Generate(level);
    EXPECT_EQ(requirements.bigNum.get_str(), expected[level]) << "level " << level;
    EXPECT_EQ(requirements.cost.amount, 3) << "the sphere item keeps its configured amount";
  }
  const UpgradeRequirementsGeneratorData exact = Row("ARTIFACT_X", {}, {1.0f, 2.0f, 5.0f}, Item("BIGNUM", "SPHERE", 0));
  // Level 3 gives 1 * 4 * 8 + 5 = 37. A power computed a hair below 8 would truncate to 7 and give
  // 33.
  EXPECT_EQ(exact.Generate(3).bigNum, 1 * 4 * 8 + 5) << "2^3 counts as 8, and c is added";
}

// The table holds one key twice with different costs, ids that contain underscores, a special
// boost and a key that is only a type, so each lookup and listing rule has a row to act on.
class ConfigUpgradesTest : public ::testing::Test {
 protected:
  ConfigUpgradesTest() {
    m_table.data = {{
        Row("ARTIFACT_EQUIPMENT_LEVEL", {}, {0.0f, 0.0f, 1.0f}, Item("BIGNUM", "SPHERE", 0)),
        Row("UPGRADE_EQUIPMENT_LEVEL", {}, {0.0f, 1.0f, 0.5f}, Item("BIGNUM", "UPGRADE", 0, 2)),
        Row("UPGRADE_INCOME_MF_SOFT", {}, {}, Item("BIGNUM", "UPGRADE", 0)),
        Row("BOOST_SOFT", {0.0f, 0.0f, 3600.0f}, {}, Item("BIGNUM", "HARD", 0), "BIGNUM|SOFT"),
        Row("BOOST_SPECIAL_SPEED", {0.0f, 0.0f, 600.0f}, {}, Item("BIGNUM", "HARD", 0)),
        Row("UPGRADE_EQUIPMENT_LEVEL", {}, {0.0f, 0.0f, 99.0f}, Item("BIGNUM", "HARD", 0)),
        Row("UPGRADE", {}, {}, Item("BIGNUM", "HARD", 0)),
    }};
    // Runs in the constructor body, when the member m_log already exists and can catch the message
    // about the repeated key.
    m_table.Build();
  }
  engine::LogCapture m_log;
  Config_Upgrades m_table;
};

TEST_F(ConfigUpgradesTest, LookupsUseTheFirstRowOfAKey) {
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Duplicated entry: UPGRADE_EQUIPMENT_LEVEL already exists. Skipping..."});
  // The repeated row costs 99 of HARD, so the result also tells which of the two rows was used.
  const std::optional<UpgradeRequirementsData> next = m_table.Get(Item("UPGRADE", "EQUIPMENT_LEVEL", 3));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->cost, Item("BIGNUM", "UPGRADE", 4, 2)) << "the level is the item's amount: 3 + 0.5 rounds to 4";
  EXPECT_FALSE(m_table.Get(Item("UPGRADE", "DAMAGE", 0)));
  EXPECT_FALSE(m_table.GetTotalCostForUpgradingToTheLevel(Item("UPGRADE", "DAMAGE", 2)));
  EXPECT_FALSE(Config_Upgrades().Get(Item("UPGRADE", "EQUIPMENT_LEVEL", 0))) << "a table never built";
}

TEST_F(ConfigUpgradesTest, TotalCostSumsTheRoundedLevelsBelowTheItem) {
  // Levels 0 to 3 cost round(0.5), round(1.5), round(2.5), round(3.5) = 0 + 2 + 2 + 4.
  EXPECT_EQ(m_table.GetTotalCostForUpgradingToTheLevel(Item("UPGRADE", "EQUIPMENT_LEVEL", 4)), Item("BIGNUM", "UPGRADE", 8, 2));
  // Amount 0 has no levels below it: the total is 0, yet the row is found and its cost item
  // returned.
  EXPECT_EQ(m_table.GetTotalCostForUpgradingToTheLevel(Item("UPGRADE", "EQUIPMENT_LEVEL", 0)), Item("BIGNUM", "UPGRADE", 0, 2));

  Config_Upgrades steep;
  steep.data = {{Row("UPGRADE_DAMAGE", {}, {0.0f, 0.0f, 2e9f}, Item("BIGNUM", "UPGRADE", 0))}};
  steep.Build();
  // Two levels of 2000000000 already exceed the range. The early exit matters here too, as the
  // loop would otherwise run over two billion times.
  EXPECT_EQ(steep.GetTotalCostForUpgradingToTheLevel(Item("UPGRADE", "DAMAGE", INT32_MAX))->amount, INT32_MAX)
      << "the sum stays at the top of the 32-bit range instead of wrapping";
}

TEST_F(ConfigUpgradesTest, ItemsOfATypeAndBoostsComeFromTheKeys) {
  // The repeated key appears twice because the listing walks data, unlike the lookups, which see
  // the first row only.
  EXPECT_EQ(m_table.GetByType("UPGRADE"), (std::vector<Item>{Item("UPGRADE", "EQUIPMENT_LEVEL", 0), Item("UPGRADE", "INCOME_MF_SOFT", 0),
                                                             Item("UPGRADE", "EQUIPMENT_LEVEL", 0)}))
      << "every row in list order, ids containing \"_\" whole; a key that is only the type names nothing";
  EXPECT_EQ(m_table.GetByType("ARTIFACT"), (std::vector<Item>{Item("ARTIFACT", "EQUIPMENT_LEVEL", 0)}));
  EXPECT_EQ(m_table.GetBoostItems(false), (std::vector<Item>{Item("BOOST", "SOFT", 0)}));
  EXPECT_EQ(m_table.GetBoostItems(true), (std::vector<Item>{Item("BOOST", "SOFT", 0), Item("BOOST", "SPECIAL_SPEED", 0)}));
  // No data gives no list at all, which is distinct from an empty list when nothing matches.
  EXPECT_FALSE(Config_Upgrades().GetByType("UPGRADE")) << "without data";
  EXPECT_FALSE(Config_Upgrades().GetBoostItems(true));
}

}  // namespace
}  // namespace game
