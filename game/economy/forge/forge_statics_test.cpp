/*
 * Checks the forge's odds and the roll over them: chances at chosen levels, both ends of the draw,
 * levels at the limits of the integer range, and seeded rolls against the expected share. The main
 * fixture opens three rarities at levels 0, 10 and 30. A second one has no configuration root,
 * where no chances exist and the roll falls back to rarity 0.
 */
#include "game/economy/forge/forge_statics.h"

#include <gmock/gmock.h>

#include "framework/core/random_source.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/random/random_source.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

constexpr float kQ = ForgeStatics::kRarityBase;
constexpr float kK = ForgeStatics::kRaritySoftness;

class ForgeStaticsTest : public testing::GameCoreTest {
 protected:
  ForgeStaticsTest() { Configs().forge.rarityUnlockStages = {0, 10, 30}; }
};

TEST_F(ForgeStaticsTest, ChancesFollowTheUnlockLevelsInTheirMixedPrecision) {
  // The exponential and the power are single precision, the rest double: computed all in
  // double, the chances differ from these from the eighth digit on.
  struct Case {
    std::int32_t level;
    double common, uncommon, rare;
  };
  // At level 10 rarity 0 weighs 1 − e^(−11/12), about 0.600, and rarity 1 weighs (1 − e^(−1/12)) /
  // 2.2, about 0.0363. Divided by their sum of about 0.6365 they give 0.9429 and 0.0571.
  const Case cases[] = {
      {0, 1.0, 0.0, 0.0},
      {9, 1.0, 0.0, 0.0},
      {10, 0.94290055338721712, 0.057099446612782864, 0.0},
      {40, 0.63992483502710096, 0.27803300670355946, 0.082042158269339555},
  };
  for (const Case& test : cases) {
    const std::optional<std::vector<double>> chances = ForgeStatics::GetRarityChances(test.level, kQ, kK);
    ASSERT_TRUE(chances);
    EXPECT_THAT(*chances, ElementsAre(DoubleNear(test.common, 1e-12), DoubleNear(test.uncommon, 1e-12),
                                      DoubleNear(test.rare, 1e-12)))
        << "forge level " << test.level;
  }
}

TEST_F(ForgeStaticsTest, EveryRarityLockedGivesTheFirstForCertain) {
  Configs().forge.rarityUnlockStages = {5, 10};
  EXPECT_THAT(*ForgeStatics::GetRarityChances(4, kQ, kK), ElementsAre(1.0, 0.0));
  // The lowest level is below both unlocks, so each rarity is skipped before any distance is
  // computed.
  EXPECT_THAT(*ForgeStatics::GetRarityChances(std::numeric_limits<std::int32_t>::min(), kQ, kK), ElementsAre(1.0, 0.0));
  // The highest forge level is still a forge level: no overflow on the way.
  const std::vector<double> top = *ForgeStatics::GetRarityChances(std::numeric_limits<std::int32_t>::max(), kQ, kK);
  // So far above the unlocks the exponentials vanish, leaving weights 1 and 1 / 2.2, which
  // normalise to 0.6875 and 0.3125.
  EXPECT_THAT(top, ElementsAre(DoubleNear(1 / (1 + 1 / 2.2), 1e-6), DoubleNear(1 / (2.2 + 1), 1e-6)));
}

TEST_F(ForgeStaticsTest, TheRollTakesTheFirstRarityWhoseRunningSumReachesTheDrawBothEndsIncluded) {
  struct Case {
    std::int32_t level;
    float x;
    std::int32_t rarity;
  };
  // At level 40 the running sums are about 0.63992, 0.91796 and 1, so 0.6399 stays in rarity 0 and
  // 0.6400 passes to rarity 1.
  const Case cases[] = {
      {40, 0.0f, 0},          {40, 0.6399f, 0}, {40, 0.6400f, 1}, {40, 0.9179f, 1},
      {40, 0.9180f, 2},       {40, 1.0f, 2},    {10, 0.9430f, 1}, {10, 1.0f, 1},
      {9, 1.0f, 0},           {9, 0.0f, 0},
  };
  for (const Case& test : cases) {
    const std::vector<double> chances = *ForgeStatics::GetRarityChances(test.level, kQ, kK);
    EXPECT_EQ(ForgeStatics::RollRarity(chances, test.x), test.rarity) << "level " << test.level << " x " << test.x;
  }
}

TEST_F(ForgeStaticsTest, ADrawOfOneThatRoundingLeavesAboveTheSumStillGivesTheHighestOpenRarity) {
  // These add up to just below 1 in double.
  const std::vector<double> chances = {0.7, 0.2, 0.1, 0.0};
  // Were the sum to reach 1, the loop itself would return rarity 2 and the fallback would go
  // untested.
  ASSERT_LT(chances[0] + chances[1] + chances[2], 1.0);
  EXPECT_EQ(ForgeStatics::RollRarity(chances, 1.0f), 2) << "not rarity 0, and not the closed rarity 3";
  // With no chances the loop body never runs and lastOpen keeps its initial 0.
  EXPECT_EQ(ForgeStatics::RollRarity(std::vector<double>{}, 0.5f), 0);
}

TEST_F(ForgeStaticsTest, SeededRollsMatchTheChances) {
  engine::RandomSource seeded(7);
  Ferrule::EngineRandom random(&seeded);
  constexpr int kRolls = 20000;
  int uncommonAtTen = 0;
  int notCommonAtNine = 0;
  for (int roll = 0; roll < kRolls; ++roll) {
    if (ForgeStatics::RollRarity(10, kQ, kK, random) == 1) ++uncommonAtTen;
    if (ForgeStatics::RollRarity(9, kQ, kK, random) != 0) ++notCommonAtNine;
  }
  // One standard deviation is √(0.0571 × 0.9429 / 20000), about 0.0016, so the tolerance spans
  // more than three.
  EXPECT_NEAR(static_cast<double>(uncommonAtTen) / kRolls, 0.0571, 0.006);
  // Exactly zero: at level 9 rarity 0 has chance 1, which even a draw of 1 does not exceed.
  EXPECT_EQ(notCommonAtNine, 0);
}

// Based on RuntimeTest instead of GameCoreTest, so that no configuration root is set up.
class ForgeStaticsWithoutConfigurationTest : public engine::testing::RuntimeTest {};

TEST_F(ForgeStaticsWithoutConfigurationTest, ThereAreNoChancesAndEveryRollIsTheFirstRarity) {
  EXPECT_FALSE(ForgeStatics::GetRarityChances(40, kQ, kK));
  engine::RandomSource seeded(1);
  Ferrule::EngineRandom random(&seeded);
  // The roll takes its number from the source even without chances, then gives 0.
  EXPECT_EQ(ForgeStatics::RollRarity(40, kQ, kK, random), 0);
}

}  // namespace
}  // namespace game
