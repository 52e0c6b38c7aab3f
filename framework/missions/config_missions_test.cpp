/*
 * Checks how batches are split, how targets and rewards are scaled and rounded, and what happens
 * with odd ranges and broken templates. The batch tests use tables from MakeTable, whose targets
 * reveal the difficulty. The scaling test scripts each random draw so that exact values can be
 * expected, while the range test runs on the program's own source and so expects results that no
 * draw can change.
 */
#include "framework/missions/config_missions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"
#include "framework/testing/scripted_random.h"

namespace Ferrule {
namespace {

using EDifficulty = MissionGeneratorData::EDifficulty;
using ::testing::ElementsAre;

// Templates whose target tells the difficulty it was made for: 1, 10, 100 or 1000.
std::shared_ptr<Config_Missions> MakeTable(int a_templates) {
  auto table = std::make_shared<Config_Missions>();
  table->data.emplace();
  for (int i = 0; i < a_templates; ++i) {
    auto row = std::make_shared<MissionGeneratorData>();
    row->id = "M_" + std::to_string(i);
    // The upper end is not drawn, so the base is always 1 and the target equals the coefficient.
    row->baseRequirementsRange = {1, 2};
    row->requirementsDifficultyCoeffs = {1.0f, 10.0f, 100.0f, 1000.0f};
    row->baseReward = Item("BIGNUM", "SOFT", 10, 11);
    row->rewardDifficultyCoeffs = {1.0f, 2.0f, 3.0f, 4.0f};
    table->data->push_back(row);
  }
  // Runs once the rows are in place; a test that edits the rows afterwards calls it again.
  table->OnEnableRoutine();
  return table;
}

TEST(ConfigMissionsTest, BatchesSplitOverTheDifficultiesEasiestFirst) {
  struct Case {
    int amount;
    int templates;
    std::array<int, 4> perDifficulty;  // EASY, MEDIUM, HARD, IMPOSSIBLE
  };
  // With 8 wanted from 3 templates, EASY takes 2, MEDIUM asks for 2 but finds 1, and the later
  // difficulties find the list empty. With 2 wanted, EASY and MEDIUM take 1 each and the loop
  // stops before HARD.
  const Case cases[] = {
      {8, 10, {2, 2, 2, 2}},  // 2.4 rounds to 2
      {5, 10, {2, 2, 1, 0}},  // 1.5 rounds to 2; HARD gets what is left
      {2, 10, {1, 1, 0, 0}},  // 0.6 rounds to 1
      {1, 10, {1, 0, 0, 0}},  // 0.3 rounds to 0, and EASY still gets one
      {8, 3, {2, 1, 0, 0}},   // the table runs out
      {0, 10, {0, 0, 0, 0}},
      {-3, 10, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<MissionData> batch = MakeTable(c.templates)->GenerateMissions(c.amount);
    std::array<int, 4> counts{};
    std::set<std::string> ids;
    int lastTarget = 0;
    for (const MissionData& mission : batch) {
      const int target = mission.progress.y;
      // Turns the target back into a position in perDifficulty; whatever is not 1, 10 or 100
      // counts as IMPOSSIBLE.
      const int difficulty = target == 1 ? 0 : target == 10 ? 1 : target == 100 ? 2 : 3;
      ++counts[static_cast<std::size_t>(difficulty)];
      EXPECT_GE(target, lastTarget) << "easier missions come first";
      lastTarget = target;
      EXPECT_TRUE(ids.insert(mission.id).second) << mission.id << " twice in one batch";
      EXPECT_EQ(mission.state, MissionData::EState::ACTIVE);
      EXPECT_EQ(mission.progress.x, 0);
    }
    EXPECT_EQ(counts, c.perDifficulty) << c.amount << " of " << c.templates;
  }
}

TEST(ConfigMissionsTest, TargetsAndRewardsScaleWithTheDifficulty) {
  Config_Missions table;
  testing::ScriptedRandom random;
  table.SetRandom(&random);
  struct Case {
    float unit;  // picks the draw: 10 + ⌊u·10⌋
    int target;
  };
  const Case cases[] = {
      {0.0f, 15},    // 10 × 1.5
      {0.95f, 28},   // 19 × 1.5 = 28.5, halves to even
      {0.3f, 20},    // 13 × 1.5 = 19.5
      {0.1f, 16},    // 11 × 1.5 = 16.5
  };
  for (const Case& c : cases) {
    // One unit for one draw: 0.95 gives 10 + 9 = 19 from the range 10 to 20.
    random.PushUnits({c.unit});
    EXPECT_EQ(table.GenerateProgress({10, 20}, 1.5f), (Int2{0, c.target})) << c.unit;
  }

  const Item base("CURRENCY", "HARD", 100, 200);
  // The unit 0.01 picks 100 + 1 = 101 from the range 100 to 200, and the half then goes to the
  // even 50.
  random.PushUnits({0.01f});
  EXPECT_EQ(table.GenerateReward(&base, 0.5f), Item("CURRENCY", "HARD", 50, 0)) << "101 × 0.5 = 50.5";
  // No unit is pushed for these two calls, because both return before drawing.
  EXPECT_EQ(table.GenerateReward(&base, 0.0f), std::nullopt);
  EXPECT_EQ(table.GenerateReward(nullptr, 1.0f), std::nullopt);
  // Draws 150, and 150 × 1e10 is far beyond the 32-bit range.
  random.PushUnits({0.5f});
  EXPECT_EQ(table.GenerateReward(&base, 1e10f)->amount, INT32_MAX) << "saturates instead of overflowing";
}

TEST(ConfigMissionsTest, EmptyOrReversedRangesHaveADefinedResult) {
  Config_Missions table;  // the program's own random source
  // A range with no room between its ends gives its lower end, so 7 × 2 = 14 both times.
  EXPECT_EQ(table.GenerateProgress({7, 7}, 2.0f), (Int2{0, 14}));
  EXPECT_EQ(table.GenerateProgress({7, 3}, 2.0f), (Int2{0, 14}));
  // A max of 0 lies below the amount, which makes this a reversed range as well: the amount itself
  // comes out.
  const Item noMax("BIGNUM", "SOFT", 50, 0);
  EXPECT_EQ(table.GenerateReward(&noMax, 1.0f)->amount, 50);
}

TEST(ConfigMissionsTest, BadTemplatesAreLoggedAndSkipped) {
  engine::LogCapture log;
  auto table = MakeTable(2);
  (*table->data)[0]->requirementsDifficultyCoeffs = {1.0f, 2.0f};  // nothing for HARD
  (*table->data)[1]->baseReward.reset();
  table->OnEnableRoutine();

  // Too few coefficients don't stop the mission: the fallback of 0.5 is logged and used. The
  // target becomes 0, while the reward list still has its entry for HARD.
  const std::optional<MissionData> hard = table->GenerateMission("M_0", EDifficulty::HARD);
  ASSERT_TRUE(hard.has_value());
  EXPECT_EQ(hard->progress.y, 0) << "1 × 0.5 = 0.5 rounds to 0";
  // The missing reward is found before the coefficients are asked for, so this logs a single
  // error.
  EXPECT_EQ(table->GenerateMission("M_1", EDifficulty::EASY), std::nullopt);
  EXPECT_EQ(table->GenerateMission("M_MISSING", EDifficulty::MEDIUM), std::nullopt);

  std::vector<std::string> ids{""};
  // A blank id gives an empty list, since the request itself was valid; a missing id list gives no
  // list at all and logs nothing.
  EXPECT_THAT(table->GenerateMissions(1, EDifficulty::EASY, &ids), ::testing::Optional(::testing::IsEmpty()));
  EXPECT_EQ(table->GenerateMissions(1, EDifficulty::EASY, nullptr), std::nullopt);
  EXPECT_THAT(log.Errors(), ElementsAre("Unable to get difficulty coef for M_0 -> HARD",
                                        "Unable to generate mission M_1 for difficulty: EASY",
                                        "Unable to generate mission M_MISSING for difficulty: MEDIUM",
                                        "Something went wrong while generating missions! EASY"));
}

}  // namespace
}  // namespace Ferrule
