/*
 * Checks how a road gains levels, hands out rewards, is saved and loaded, and behaves at the
 * limits of its numbers. The fixture records the events of the roads it listens to and reads the
 * stored record back, so a test can compare the road, its event and its storage after one call.
 * The default curve is 100 · level², so levels begin at 0, 100, 400, 900 and 1600.
 */
#include "framework/trophy/trophy_road.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/stored_values_scope.h"
#include "framework/trophy/trophy_json.h"
#include "framework/trophy/trophy_road_statics.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Levels = std::vector<std::int32_t>;

constexpr const char* kKey = "TROPHY";

std::shared_ptr<TrophyRoadConfig> MakeConfig(QuadraticFunction a_curve = {100.0f, 0.0f, 0.0f}) {
  auto config = std::make_shared<TrophyRoadConfig>();
  config->saveKey = kKey;
  config->requirements = a_curve;
  // Levels 0 to 2 have rewards; level 3 and above have none.
  config->rewards = std::vector<Item>{Item("CURRENCY", "HARD", 1), Item("CURRENCY", "HARD", 2), Item("CURRENCY", "HARD", 3)};
  return config;
}

// One raised event. The progress and the unclaimed levels are copied, because the event passes
// them by reference and the road goes on changing them.
struct Progress {
  std::int32_t level;
  std::int32_t delta;
  Int3 progress;
  std::optional<Levels> unclaimed;
};

class TrophyRoadTest : public ::testing::Test {
 protected:
  // Listening starts after New has returned, so the event raised while the road is made is not
  // recorded and m_events holds later changes only.
  std::unique_ptr<TrophyRoad> NewRoad(std::shared_ptr<TrophyRoadConfig> a_config = MakeConfig()) {
    auto road = TrophyRoadStatics::New(std::move(a_config));
    Listen(*road);
    return road;
  }
  void Listen(TrophyRoad& a_road) {
    a_road.e_onTrophyRoadProgress.Add(this, 1, [this](std::int32_t a_level, std::int32_t a_delta, const Int3& a_progress,
                                                      const std::optional<Levels>& a_unclaimed) {
      m_events.push_back({a_level, a_delta, a_progress, a_unclaimed});
    });
  }
  // The road as stored now.
  TrophyRoad Stored() const {
    // This road has no configuration and OnProgressChange is not called on it, so looking at the
    // record neither saves nor raises anything.
    TrophyRoad stored;
    EXPECT_EQ(Persistence::ReadEncrypted(kKey, stored), StoredRead::Loaded);
    return stored;
  }

  testing::StoredValuesScope m_stored;
  engine::LogCapture m_log;
  std::vector<Progress> m_events;
};

TEST_F(TrophyRoadTest, NewRoadStartsAtLevelZeroAndIsStored) {
  const auto road = TrophyRoadStatics::New(MakeConfig());
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->currentLevel, 0);
  EXPECT_EQ(road->currentProgress, (Int3{0, 0, 100}));
  // The list is present but empty, which is why the record below holds [] and not null.
  EXPECT_EQ(road->unclaimedReward, Levels{});
  EXPECT_EQ(ToJsonText(Stored()), R"({"currentLevel":0,"currentProgress":{"x":0,"y":0,"z":100},"unclaimedReward":[]})");
}

TEST_F(TrophyRoadTest, ScoreTurnsIntoLevelsAlongTheCurve) {
  struct Case {
    const char* name;
    QuadraticFunction curve;
    std::int32_t score;
    std::int32_t level;
    Levels unclaimed;
    Int3 progress;
  };
  // Take the score 450: the root is √4.5, about 2.12, so the level is 2, levels 1 and 2 are
  // queued, and the bounds become Q(2) = 400 and Q(3) = 900. In the last case Q(2) = 401.6 is
  // rounded to 402.
  const Case cases[] = {
      {"below the next level", {100.0f, 0.0f, 0.0f}, 99, 0, {}, {0, 99, 100}},
      {"exactly the next level", {100.0f, 0.0f, 0.0f}, 100, 1, {1}, {100, 100, 400}},
      {"two levels at once", {100.0f, 0.0f, 0.0f}, 450, 2, {1, 2}, {400, 450, 900}},
      // Q(1) = 100.4 is stored as the bound 100: a score of 100 reaches the bound but not
      // the curve, and the level changes only at the curve.
      {"rounded bound below the curve", {100.4f, 0.0f, 0.0f}, 100, 0, {}, {0, 100, 100}},
      {"past the rounded bound", {100.4f, 0.0f, 0.0f}, 101, 1, {1}, {100, 101, 402}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_events.clear();
    auto road = NewRoad(MakeConfig(c.curve));
    // Each road starts at level 0, so the levels gained equal the level reached, here and in the
    // event's delta.
    EXPECT_EQ(road->UpdateProgress(c.score), c.level);
    EXPECT_EQ(road->currentLevel, c.level);
    EXPECT_EQ(road->unclaimedReward, c.unclaimed);
    EXPECT_EQ(road->currentProgress, c.progress);
    ASSERT_EQ(m_events.size(), 1u) << "one event per change";
    EXPECT_EQ(m_events[0].level, c.level);
    EXPECT_EQ(m_events[0].delta, c.level);
    EXPECT_EQ(m_events[0].progress, c.progress);
    EXPECT_EQ(m_events[0].unclaimed, c.unclaimed);
    EXPECT_EQ(Stored().currentProgress, c.progress) << "every change is stored";
  }
}

TEST_F(TrophyRoadTest, LowerScoreNeverTakesLevelsOrRewardsAway) {
  auto road = NewRoad();
  road->UpdateProgress(450);
  m_events.clear();

  // On its own a score of 100 would mean level 1, but it lies below z = 900, so the level is not
  // worked out again. Only y changes, and it may then lie below x.
  EXPECT_EQ(road->SetProgress(100), 0);
  EXPECT_EQ(road->currentLevel, 2);
  EXPECT_EQ(road->unclaimedReward, (Levels{1, 2}));
  EXPECT_EQ(road->currentProgress, (Int3{400, 100, 900}));
  EXPECT_EQ(road->SetProgress(899), 0);
  // The first score to reach z: √9 = 3, so exactly one level is gained, while 899 just before it
  // gained none.
  EXPECT_EQ(road->SetProgress(900), 1);
  EXPECT_EQ(road->unclaimedReward, (Levels{1, 2, 3}));
  ASSERT_EQ(m_events.size(), 3u) << "raised also when nothing changed";
  EXPECT_EQ(m_events[0].delta, 0);
}

TEST_F(TrophyRoadTest, ClaimingTakesTheLevelOutOnce) {
  auto road = NewRoad();
  road->UpdateProgress(1600);  // levels 1 to 4; 3 and 4 have no reward
  ASSERT_EQ(road->unclaimedReward, (Levels{1, 2, 3, 4}));
  // Levels 3 and 4 lie past the end of the three-entry reward list, yet each still gives an entry,
  // an empty item.
  EXPECT_THAT(road->GetUnclaimedRewards(),
              ElementsAre(Item("CURRENCY", "HARD", 2), Item("CURRENCY", "HARD", 3), Item(), Item()));

  std::optional<Item> reward;
  EXPECT_TRUE(road->ClaimReward(2, reward));
  EXPECT_EQ(reward, Item("CURRENCY", "HARD", 3));
  reward->amount = 99;
  EXPECT_EQ(road->GetRewardItem(2)->amount, 3) << "the claim hands out a copy";
  EXPECT_EQ(Stored().unclaimedReward, (Levels{1, 3, 4}));

  EXPECT_FALSE(road->ClaimReward(2, reward)) << "the same level twice";
  // The optional still held the altered copy from the first claim, so this shows that a failed
  // claim clears it.
  EXPECT_EQ(reward, std::nullopt);
  EXPECT_FALSE(road->ClaimReward(7, reward)) << "a level not reached";

  EXPECT_FALSE(road->ClaimReward(3, reward)) << "a level without a reward";
  EXPECT_EQ(road->unclaimedReward, (Levels{1, 4})) << "is taken out all the same";
  // Storage still holds the list saved by the claim of level 2, the last claim that succeeded.
  EXPECT_EQ(Stored().unclaimedReward, (Levels{1, 3, 4})) << "but not stored";
}

TEST_F(TrophyRoadTest, LoadGivesBackTheStoredRoadOrANewOne) {
  {
    auto road = NewRoad();
    road->UpdateProgress(450);
  }
  m_stored.Restart();
  auto loaded = TrophyRoadStatics::Load(MakeConfig());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->currentLevel, 2);
  // The score 450 is below the stored z = 900, so loading does not consult the curve and these
  // values come straight from the record.
  EXPECT_EQ(loaded->currentProgress, (Int3{400, 450, 900}));
  EXPECT_EQ(loaded->unclaimedReward, (Levels{1, 2}));
  ASSERT_NE(loaded->myConfig, nullptr);

  struct Case {
    const char* name;
    const char* storedJson;  // null: nothing stored
  };
  // Each stored record here is well formed and has a single negative value, so it is IsValid that
  // turns it down and not the JSON reader.
  const Case replaced[] = {
      {"nothing stored", nullptr},
      {"negative level", R"({"currentLevel":-1,"currentProgress":{"x":0,"y":5,"z":100},"unclaimedReward":[]})"},
      {"negative lower bound", R"({"currentLevel":1,"currentProgress":{"x":-1,"y":5,"z":100},"unclaimedReward":[3]})"},
      {"negative upper bound", R"({"currentLevel":1,"currentProgress":{"x":0,"y":5,"z":-100},"unclaimedReward":[3]})"},
  };
  for (const Case& c : replaced) {
    SCOPED_TRACE(c.name);
    // The record lies under the key with this suffix. Without the deletion, the first case would
    // find the level 2 road stored above.
    engine::Prefs::DeleteKey(std::string(kKey) + "_cr");
    if (c.storedJson) {
      Json json;
      ASSERT_TRUE(ParseJson(c.storedJson, json));
      // Saved as plain JSON and not through a TrophyRoad, because OnProgressChange would not
      // produce a negative level.
      ASSERT_TRUE(Persistence::SaveEncrypted(kKey, json));
    }
    auto road = TrophyRoadStatics::Load(MakeConfig());
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->currentLevel, 0);
    EXPECT_EQ(road->currentProgress, (Int3{0, 0, 100}));
    EXPECT_EQ(Stored().currentProgress, (Int3{0, 0, 100})) << "the new road is stored";
  }
}

TEST_F(TrophyRoadTest, WithoutConfigurationNothingIsMade) {
  EXPECT_EQ(TrophyRoadStatics::Load(nullptr), nullptr);
  EXPECT_EQ(TrophyRoadStatics::New(nullptr), nullptr);
  // Exactly two errors: Load returns on its own message and does not go on to New, which would add
  // a second one.
  EXPECT_THAT(m_log.Errors(), ElementsAre("Something went wrong!", "Unable to init Trophy road! Please fix it!"));

  TrophyRoad unconfigured;
  m_log.Clear();
  EXPECT_EQ(unconfigured.UpdateProgress(500), 0);
  EXPECT_EQ(unconfigured.currentLevel, 0);
  // One error and not two, because OnProgressChange returns before Save, which would log its own
  // for the missing configuration.
  EXPECT_EQ(m_log.Errors().size(), 1u);
  std::optional<Item> reward;
  EXPECT_FALSE(unconfigured.ClaimReward(0, reward));
  EXPECT_EQ(unconfigured.GetRewardItem(0), nullptr);
}

TEST_F(TrophyRoadTest, CurveThatFallsAwayKeepsTheRoadLoadable) {
  // -x² - 10x + 100: level 1 begins at 89; a score of 200 is never reached, and the nearest
  // point of the curve lies at x = -5.
  auto road = NewRoad(MakeConfig({-1.0f, -10.0f, 100.0f}));
  // On this curve the bounds fall as the level rises: at level 0, x is 100 and z is 89. A score of
  // 89 therefore reaches z, and the root there is 1.
  road->SetProgress(89);
  ASSERT_EQ(road->currentLevel, 1);
  road->SetProgress(200);
  // The root of -5 is raised to 0, which makes the change -1: no level is queued, and level 1
  // stays in the list.
  EXPECT_EQ(road->currentLevel, 0) << "never below level 0";
  EXPECT_EQ(road->unclaimedReward, Levels{1});

  // Had a negative level been stored, IsValid would refuse the record and Load would return a new
  // road with an empty list.
  auto loaded = TrophyRoadStatics::Load(MakeConfig({-1.0f, -10.0f, 100.0f}));
  EXPECT_EQ(loaded->unclaimedReward, Levels{1}) << "the reached level survives the next load";
}

TEST_F(TrophyRoadTest, ScoreSaturatesInsteadOfOverflowing) {
  auto road = NewRoad(MakeConfig({0.0f, 1e6f, 0.0f}));
  // One below the maximum, so that adding 10 would overflow 32 bits. With 1,000,000 points to a
  // level, the saturated score 2147483647 gives 2147.48, which is level 2147.
  road->SetProgress(std::numeric_limits<std::int32_t>::max() - 1);
  road->UpdateProgress(10);
  EXPECT_EQ(road->currentProgress.y, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(road->currentLevel, 2147);
}

TEST(TrophyRoadConfigTest, BoundsAreTheCurveRoundedHalfToEven) {
  TrophyRoadConfig config;
  config.requirements = {1.0f, 0.0f, 0.5f};  // 0.5, 1.5, 4.5, 9.5
  // Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, 4.5 to 4 and 9.5 to 10. Rounding halves up
  // would give 1, 2, 5 and 10.
  EXPECT_EQ(config.GetLevelBounds(0), (Int2{0, 2}));
  EXPECT_EQ(config.GetLevelBounds(1), (Int2{2, 4}));
  EXPECT_EQ(config.GetLevelBoundsVec3(2), (Int3{4, 4, 10}));
  config.requirements = {0.0f, 1e10f, 0.0f};
  EXPECT_EQ(config.GetLevelBounds(1), (Int2{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}))
      << "beyond the 32-bit range the bound saturates";
  EXPECT_EQ(config.GetRewardForLevel(0), nullptr) << "no reward list";
}

TEST(TrophyRoadStaticsTest, NormalizedProgress) {
  struct Case {
    Int3 progress;
    float expected;
  };
  // The second case is (450 - 400) / (900 - 400) = 0.1. Equal bounds give 0 whatever the score, as
  // in the two cases after it. In the last one the span is 4,000,000,000, which a 32-bit
  // difference cannot hold.
  const Case cases[] = {
      {{0, 50, 100}, 0.5f},
      {{400, 450, 900}, 0.1f},
      {{100, 100, 100}, 0.0f},
      {{0, 5, 0}, 0.0f},
      {{-2'000'000'000, 0, 2'000'000'000}, 0.5f},  // differences beyond 32 bits
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(TrophyRoadStatics::NormalizedProgress(c.progress), c.expected);
  }
}

TEST(TrophyRoadRecordTest, CopyKeepsTheStateButNotTheListeners) {
  TrophyRoad road;
  road.currentLevel = 3;
  road.currentProgress = {900, 1000, 1600};
  road.unclaimedReward = Levels{2, 3};
  road.myConfig = MakeConfig();
  int raised = 0;
  road.e_onTrophyRoadProgress.Add(&road, 1, [&raised](std::int32_t, std::int32_t, const Int3&, const std::optional<Levels>&) { ++raised; });

  TrophyRoad copy(&road);
  EXPECT_EQ(copy.currentLevel, 3);
  EXPECT_EQ(copy.currentProgress, road.currentProgress);
  EXPECT_EQ(copy.unclaimedReward, road.unclaimedReward);
  EXPECT_EQ(copy.myConfig, road.myConfig);
  // The list is the copy's own, so adding to it must not reach the source, while the configuration
  // checked above is the same shared object.
  copy.unclaimedReward->push_back(4);
  EXPECT_EQ(road.unclaimedReward, (Levels{2, 3}));
  EXPECT_EQ(copy.e_onTrophyRoadProgress.Count(), 0u);
  // A null source leaves the defaults, which have no list at all, unlike a road from New, whose
  // list is present and empty.
  EXPECT_EQ(TrophyRoad(nullptr).unclaimedReward, std::nullopt);
}

}  // namespace
}  // namespace Ferrule
