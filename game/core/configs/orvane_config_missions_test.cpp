#include "game/core/configs/orvane_config_missions.h"

#include <gtest/gtest.h>

#include "framework/testing/scripted_random.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::testing::ScriptedRandom;
using EDifficulty = MissionGeneratorData::EDifficulty;

class MissionGenerationTest : public ::testing::Test {
 protected:
  MissionGenerationTest() {
    MissionGeneratorData row;
    row.id = "M_KILL_ENEMY";
    row.baseRequirementsRange = {10, 20};
    row.baseReward = Item("BIGNUM", "SOFT", 100, 7);
    m_table.data = {{row}};
    m_table.Build();
  }
  OrvaneConfig_Missions m_table;
};

TEST_F(MissionGenerationTest, TargetDoublesAndRewardGrowsWithEveryClaim) {
  struct Case {
    std::int32_t completions;
    std::int32_t target;
    std::int32_t reward;
  };
  for (const Case test : {Case{0, 30, 100}, Case{1, 60, 200}, Case{2, 120, 300}, Case{10, 30720, 1100}}) {
    ScriptedRandom random({0.5f});  // draws 15 from [10, 20)
    const std::optional<MissionData> mission = m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::HARD, test.completions, random);
    ASSERT_TRUE(mission);
    EXPECT_EQ(*mission, (MissionData{"M_KILL_ENEMY", MissionData::EState::ACTIVE, {0, test.target}, Item("BIGNUM", "SOFT", test.reward, 7)}))
        << test.completions << " claims";
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].min, 10);
    EXPECT_EQ(random.Draws()[0].max, 20);
  }
}

TEST_F(MissionGenerationTest, TargetsAndRewardsPastThirtyTwoBitsStayAtTheTop) {
  for (const std::int32_t completions : {30, 126, 127, 5000, INT32_MAX}) {
    ScriptedRandom random({0.0f});
    const std::optional<MissionData> mission = m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::EASY, completions, random);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->progress.y, INT32_MAX) << completions << " claims";
    EXPECT_EQ(mission->reward.amount, completions >= 21474836 ? INT32_MAX : 100 * (completions + 1)) << completions << " claims";
  }
}

TEST_F(MissionGenerationTest, AnIdWithoutAGeneratorMakesNoMission) {
  engine::LogCapture log;
  ScriptedRandom random;
  EXPECT_FALSE(m_table.GenerateMission("M_WATCH_AD", EDifficulty::MEDIUM, 0, random));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unable to generate mission M_WATCH_AD for difficulty: MEDIUM"});
  EXPECT_TRUE(random.Draws().empty());
}

}  // namespace
}  // namespace game
