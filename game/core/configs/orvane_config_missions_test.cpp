/*
 * Checks how claim counts turn into mission targets and rewards, and what happens without a count,
 * a store or a row. The fixture joins a hand-built table, an item store holding the counts and a
 * scripted random source. Further cases cover saturation at the 32-bit top and the framework's set
 * generator calling the game's rule.
 */
#include "game/core/configs/orvane_config_missions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/items/item_store.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::MissionData;
using Ferrule::MissionGeneratorData;
using Ferrule::testing::ScriptedRandom;
using EDifficulty = MissionGeneratorData::EDifficulty;

std::shared_ptr<MissionGeneratorData> Row(const char* a_id, Ferrule::Int2 a_range, Item a_reward) {
  auto row = std::make_shared<MissionGeneratorData>();
  row->id = a_id;
  row->baseRequirementsRange = a_range;
  // The framework's own rule would scale by these; the game's rule ignores them.
  row->requirementsDifficultyCoeffs = {3.0f, 3.0f, 3.0f, 3.0f};
  row->baseReward = std::move(a_reward);
  row->rewardDifficultyCoeffs = {3.0f, 3.0f, 3.0f, 3.0f};
  return row;
}

class MissionGenerationTest : public ::testing::Test {
 protected:
  MissionGenerationTest() {
    m_table.data = {{Row("M_KILL_ENEMY", {10, 20}, Item("BIGNUM", "SOFT", 100, 7))}};
    m_table.OnEnableRoutine();
    m_table.SetRandom(&m_random);
    m_table.SetCompletionsStore(&m_store);
  }
  // Empties the store first, so one mission has a count at a time and a count set earlier in the
  // test does not linger.
  void SetCompletions(const std::string& a_id, std::int32_t a_count) {
    m_store.Clear();
    m_store.Add(Item(Constants::Item::Type::MISSION_COMPLETE, a_id, a_count));
  }

  // The table is given pointers to the store and the random source. Being declared last, it is
  // destroyed first, so they outlive it.
  Ferrule::ItemStore m_store;
  ScriptedRandom m_random;
  OrvaneConfig_Missions m_table;
};

TEST_F(MissionGenerationTest, TargetDoublesAndRewardGrowsWithEveryClaim) {
  struct Case {
    std::int32_t completions;
    std::int32_t target;
    std::int32_t reward;
  };
  // With a base of 15 the target is 15 × 2^(n + 1) and the reward 100 × (n + 1): 10 claims give 15
  // × 2048 = 30720 and 100 × 11 = 1100.
  for (const Case test : {Case{0, 30, 100}, Case{1, 60, 200}, Case{2, 120, 300}, Case{10, 30720, 1100}}) {
    SCOPED_TRACE(test.completions);
    SetCompletions("M_KILL_ENEMY", test.completions);
    // A fresh source for each case, so that Draws holds this case's draw alone.
    ScriptedRandom random({0.5f});  // draws 15 from [10, 20)
    m_table.SetRandom(&random);
    const std::optional<MissionData> mission = m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::HARD);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->id, "M_KILL_ENEMY");
    EXPECT_EQ(mission->state, MissionData::EState::ACTIVE);
    EXPECT_EQ(mission->progress, (Ferrule::Int2{0, test.target}));
    EXPECT_EQ(mission->reward, Item("BIGNUM", "SOFT", test.reward, 7)) << "type, id and max come from the base reward";
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].min, 10);
    EXPECT_EQ(random.Draws()[0].max, 20);
  }
}

TEST_F(MissionGenerationTest, CountsOfOtherMissionsOrWithoutAStoreReadAsNoClaim) {
  // The count belongs to another mission, so the target stays at 15 × 2 = 30.
  SetCompletions("M_KILL_BOSS", 5);
  m_random.PushUnits({0.5f});
  EXPECT_EQ(m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::EASY)->progress.y, 30);
  m_table.SetCompletionsStore(nullptr);
  m_random.PushUnits({0.5f});
  EXPECT_EQ(m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::EASY)->reward->amount, 100);
  SetCompletions("M_KILL_ENEMY", -3);
  m_table.SetCompletionsStore(&m_store);
  m_random.PushUnits({0.5f});
  EXPECT_EQ(m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::EASY)->progress.y, 30) << "a negative count";
}

TEST_F(MissionGenerationTest, TargetsAndRewardsPastThirtyTwoBitsStayAtTheTop) {
  // From 30 claims on, even the smallest base passes the top: 10 × 2^31. 126 and 127 lie on either
  // side of the step where the factor becomes infinite, and INT32_MAX would overflow a plain n +
  // 1.
  for (const std::int32_t completions : {30, 126, 127, 5000, INT32_MAX}) {
    SCOPED_TRACE(completions);
    SetCompletions("M_KILL_ENEMY", completions);
    const std::optional<MissionData> mission = m_table.GenerateMission("M_KILL_ENEMY", EDifficulty::EASY);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->progress.y, INT32_MAX);
    // 100 × 21474836 still fits in 32 bits, so a count of 21474836, which multiplies by 21474837,
    // is the first to saturate.
    EXPECT_EQ(mission->reward->amount, completions >= 21474836 ? INT32_MAX : 100 * (completions + 1));
  }
}

TEST_F(MissionGenerationTest, AnIdWithoutAGeneratorMakesNoMission) {
  engine::LogCapture log;
  EXPECT_FALSE(m_table.GenerateMission("M_WATCH_AD", EDifficulty::MEDIUM));
  const std::string error = "Unable to generate mission M_WATCH_AD for difficulty: MEDIUM";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{error, error})) << "the game's rule, then the framework's";
  EXPECT_TRUE(m_random.Draws().empty());
}

// The framework's set generator reaches the game's rule: targets and rewards come out
// unscaled by the difficulty factors, and the reward keeps its max.
TEST_F(MissionGenerationTest, TheSetGeneratorMakesMissionsByTheGamesRule) {
  // Ranges one wide leave a single possible draw, so the results are exact without scripted
  // numbers.
  m_table.data = {{Row("M_KILL_ENEMY", {10, 11}, Item("BIGNUM", "SOFT", 100, 7)),
                   Row("M_KILL_BOSS", {4, 5}, Item("BIGNUM", "HARD", 5, 9)),
                   Row("M_LEVEL_UP", {2, 3}, Item("BIGNUM", "PARTS", 3, 4))}};
  // The rows were replaced, so the index built for the fixture's single row has to be rebuilt.
  m_table.OnEnableRoutine();
  SetCompletions("M_KILL_BOSS", 2);
  const std::vector<MissionData> batch = m_table.GenerateMissions(8);
  ASSERT_EQ(batch.size(), 3u) << "one mission a row";
  std::set<std::string> ids;
  for (const MissionData& mission : batch) {
    SCOPED_TRACE(mission.id);
    ids.insert(mission.id);
    if (mission.id == "M_KILL_ENEMY") {
      EXPECT_EQ(mission.progress.y, 20);
      EXPECT_EQ(mission.reward, Item("BIGNUM", "SOFT", 100, 7));
    } else if (mission.id == "M_KILL_BOSS") {
      // 2 claims: 4 × 2^3 = 32, and the reward is 5 × 3 = 15. The other two missions have no
      // claims, so their base target just doubles.
      EXPECT_EQ(mission.progress.y, 32);
      EXPECT_EQ(mission.reward, Item("BIGNUM", "HARD", 15, 9));
    } else {
      EXPECT_EQ(mission.progress.y, 4);
      EXPECT_EQ(mission.reward, Item("BIGNUM", "PARTS", 3, 4));
    }
  }
  EXPECT_EQ(ids.size(), 3u);
}

}  // namespace
}  // namespace game
