/*
 * Checks levelling, claiming, storing and logging of achievements, mostly through the controller
 * with the real table and record beneath it. The fixture prepares a level table, a manual clock,
 * the configuration root and a first controller, and notes the progress events; a test calls
 * BeginPlay itself once it needs a record. Expected values follow from the ranges and rewards in
 * MakeConfig.
 */
#include "framework/achievements/achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/achievements/achievements_json.h"
#include "framework/core/configs.h"
#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Levels = std::vector<std::int32_t>;

// Has to equal Achievements::kDefaultSaveKey, because Stored reads the controller's record
// directly under this key.
constexpr const char* kKey = "Ferrule_Achievements";

// The payload joins id and level, as in KILLS_2, so a test can tell which table entry a record was
// copied from.
AchievementData Entry(const char* a_id, std::int32_t a_level, Int2 a_range, std::int32_t a_reward) {
  AchievementData entry;
  entry.id = a_id;
  entry.level = a_level;
  entry.minMax = a_range;
  entry.reward = Item("CURRENCY", "HARD", a_reward);
  entry.payLoad = std::string(a_id) + "_" + std::to_string(a_level);
  return entry;
}

// KILLS: levels 0 (0 to 10), 1 (10 to 50), 2 (50 to 100), rewards 1, 2, 3. MERGES: level 0 only.
std::shared_ptr<AchievementsConfig> MakeConfig() {
  auto config = std::make_shared<AchievementsConfig>();
  config->data = std::vector<AchievementData>{Entry("KILLS", 0, {0, 10}, 1), Entry("KILLS", 1, {10, 50}, 2),
                                              Entry("KILLS", 2, {50, 100}, 3), Entry("MERGES", 0, {0, 5}, 7)};
  // The lookups read the built table and not data, so without this call they would find no
  // achievement.
  config->OnEnable();
  return config;
}

// Notes every level-up the hook sees.
class GameAchievements : public Achievements {
 public:
  std::vector<std::string> levelUps;

  // Notes the id, the new level and the levels gained: a jump from level 0 to 2 reads "KILLS 2
  // +2".
  void OnAchievementLevelUpEvent(const Record& a_data, std::int32_t a_deltaLevels) override {
    levelUps.push_back(a_data->id + " " + std::to_string(a_data->level) + " +" + std::to_string(a_deltaLevels));
  }
};

class AchievementsTest : public engine::testing::RuntimeTest {
 protected:
  // The configuration root is created before a test can call BeginPlay, since a new record is
  // filled only while it exists. The fixed time lets update times be compared exactly.
  AchievementsTest() : m_clock(*engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9, engine::DateKind::Utc)), m_scopedClock(m_clock) {
    engine::SceneObject::Create("Configs")->AddComponent<Configs>();
    m_achievements = NewController();
  }

  GameAchievements* NewController() {
    auto* achievements = engine::SceneObject::Create("Achievements")->AddComponent<GameAchievements>();
    // All controllers of a test note into the same m_progress. An update that found no record
    // passes null and is noted with "-" as its id.
    achievements->e_onAchievementProgress.Add(this, 1, [this](const Achievements::Record& a_record, std::int32_t a_delta) {
      m_progress.push_back((a_record ? a_record->id : std::string("-")) + " " + std::to_string(a_delta));
    });
    return achievements;
  }
  // Valid only after BeginPlay, as there is no record to ask before it. The lookup is repeated on
  // each use because a level-up puts another object in the map.
  Achievements::Record Record(const char* a_id) const { return m_achievements->UserAchData()->Get(a_id); }
  // Goes around the controller and reads what was really saved. A failed read marks the test as
  // failed but does not stop it.
  UserAchievementsData Stored() const {
    UserAchievementsData stored;
    EXPECT_EQ(Persistence::ReadEncrypted(kKey, stored), StoredRead::Loaded);
    return stored;
  }

  // Declared before m_scopedClock, which is constructed from it: members are built in the order of
  // declaration and destroyed in reverse.
  engine::ManualClock m_clock;
  engine::ScopedClock m_scopedClock;
  testing::StoredValuesScope m_stored;
  std::shared_ptr<AchievementsConfig> m_config = MakeConfig();
  GameAchievements* m_achievements = nullptr;
  std::vector<std::string> m_progress;
};

TEST_F(AchievementsTest, LevelThatAProgressStandsAt) {
  struct Case {
    std::int32_t progress;
    std::int32_t level;
  };
  // For -5 no x is low enough, so the starting answer 0 stands. 10 belongs to level 1 and not to
  // level 0, and for 5000 no y ends the walk, so the last entry, level 2, is the answer.
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{49, 1}, Case{55, 2}, Case{100, 2}, Case{5000, 2}}) {
    SCOPED_TRACE(c.progress);
    const auto entry = m_config->GetByProgress("KILLS", c.progress);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->level, c.level);
  }
  EXPECT_EQ(m_config->GetByProgress("NOPE", 5), nullptr);
  // Compares pointers, so it shows that the result is a separate object even though its values are
  // the same.
  EXPECT_NE(m_config->GetByProgress("KILLS", 55), m_config->Get("KILLS", 2, false)) << "a copy";
  EXPECT_THAT(m_config->GetAllAchievementsIds(), ElementsAre("KILLS", "MERGES"));
  EXPECT_EQ(m_config->GetRewardForLevel("KILLS", 1), Item("CURRENCY", "HARD", 2));
  EXPECT_EQ(m_config->GetRewardForLevel("KILLS", 3), std::nullopt);
}

TEST_F(AchievementsTest, DuplicatedLevelIsSkipped) {
  AchievementsConfig config;
  // The repeated level 0 differs in its y of 99 and reward of 9, so finding a y of 10 afterwards
  // shows that it did not overwrite the first.
  config.data = std::vector<AchievementData>{Entry("KILLS", 0, {0, 10}, 1), Entry("KILLS", 0, {0, 99}, 9), Entry("KILLS", 1, {10, 50}, 2)};
  config.OnEnable();
  EXPECT_THAT(m_log.Errors(), ElementsAre("Duplicated achievement id and level: KILLS - 0 Skip... "));
  EXPECT_EQ(config.Get("KILLS", 0)->minMax.y, 10) << "the first entry stays";
  // Level 1 is authored after the duplicate, so this shows that a skipped entry does not end the
  // build.
  EXPECT_NE(config.Get("KILLS", 1), nullptr);
}

// Adding 55 to 0 lands in level 2, which starts at 50. Levels 0 and 1 are passed, so their rewards
// 1 and 2 are owed, while the level-up is reported once with a gain of 2.
TEST_F(AchievementsTest, ProgressPastTwoLevelsEarnsBothRewardsClaimedOldestFirst) {
  m_achievements->BeginPlay(m_config);
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 55, false);

  EXPECT_EQ(Record("KILLS")->level, 2);
  EXPECT_EQ(Record("KILLS")->currentProgress, 55);
  EXPECT_EQ(Record("KILLS")->unclaimedReward, (Levels{0, 1}));
  EXPECT_EQ(Record("KILLS")->payLoad, "KILLS_2") << "the record is the table's level entry";
  EXPECT_THAT(m_achievements->levelUps, ElementsAre("KILLS 2 +2"));
  EXPECT_EQ(m_achievements->UnclaimedRewardsCount(), 2);
  EXPECT_EQ(m_achievements->GetCurrentReward("KILLS"), Item("CURRENCY", "HARD", 1));

  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), Item("CURRENCY", "HARD", 1));
  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), Item("CURRENCY", "HARD", 2));
  // Nothing is left to claim, yet the update by 0 still runs; it is the third "KILLS 0" expected
  // below.
  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), std::nullopt);
  EXPECT_EQ(m_achievements->GetCurrentReward("KILLS"), Item("CURRENCY", "HARD", 3)) << "nothing unclaimed: the record's own";
  EXPECT_THAT(m_progress, ElementsAre("KILLS 55", "KILLS 0", "KILLS 0", "KILLS 0"));
  // Claims empty the list but do not remove it, so the stored value is an empty list and not an
  // absent one.
  EXPECT_EQ(Stored().Get("KILLS")->unclaimedReward, Levels{}) << "every claim is stored";
}

// The steps build on one another because the record lives on between them: 9 plus 1 gives the 10
// that opens level 1, and the later steps set the value outright.
TEST_F(AchievementsTest, LevelsAreReachedAtTheStartOfTheirRangeAndNeverLost) {
  struct Step {
    std::int32_t value;
    bool set;
    std::int32_t level;
    std::int32_t progress;
  };
  const Step steps[] = {
      {9, false, 0, 9},
      {1, false, 1, 10},   // exactly 10 counts as level 1
      {3, true, 1, 3},     // a lower value set never lowers the level
      {60, true, 2, 60},
      {0, true, 2, 0},
  };
  m_achievements->BeginPlay(m_config);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    m_achievements->UpdateAchievementProgress_Internal("KILLS", step.value, step.set);
    EXPECT_EQ(Record("KILLS")->level, step.level);
    EXPECT_EQ(Record("KILLS")->currentProgress, step.progress);
  }
  // Five steps give only two level-ups: setting 3 and 0 changes the progress without raising the
  // event.
  EXPECT_THAT(m_achievements->levelUps, ElementsAre("KILLS 1 +1", "KILLS 2 +1"));
}

// A level-up swaps the record for a copy of the next table entry, which has no owed levels and no
// update time of its own, so both must be carried over. Here 15 reaches level 1, and 15 plus 45
// makes 60, which reaches level 2.
TEST_F(AchievementsTest, UnclaimedLevelsAndUpdateTimeSurviveTheNextLevelUp) {
  m_achievements->BeginPlay(m_config);
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 15, false);
  ASSERT_EQ(Record("KILLS")->unclaimedReward, Levels{0});
  // Moves the time on, so that a time left over from the first update would be noticed.
  m_clock.AdvanceSeconds(60);
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 45, false);

  EXPECT_EQ(Record("KILLS")->unclaimedReward, (Levels{0, 1})) << "the reward of level 0 is still owed";
  EXPECT_EQ(Record("KILLS")->lastUpdateDT, engine::DateTime::UtcNow());
  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), Item("CURRENCY", "HARD", 1));
  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), Item("CURRENCY", "HARD", 2));
}

TEST_F(AchievementsTest, RecordIsStoredAfterEveryUpdateAndComesBack) {
  m_achievements->SetLogEnable(true);
  m_achievements->BeginPlay(m_config);
  EXPECT_THAT(m_log.Texts(engine::LogLevel::Warning), ElementsAre("NEW ACHIEVEMENTS!"));
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 12, false);
  // The whole text is compared, so a change to a field's name, order or form fails here. MERGES
  // was not updated and keeps the minimum time and a null list, while KILLS is at level 1 with
  // level 0 owed.
  EXPECT_EQ(ToJsonText(Stored()),
            R"({"dataTable":{)"
            R"("KILLS":{"id":"KILLS","level":1,"minMax":{"x":10,"y":50},"currentProgress":12,)"
            R"("reward":{"type":"CURRENCY","id":"HARD","amount":2,"max":0,"TypeIDPair":"CURRENCY_HARD"},)"
            R"("payLoad":"KILLS_1","lastUpdateDT":"2024-05-06T07:08:09Z","unclaimedReward":[0]},)"
            R"("MERGES":{"id":"MERGES","level":0,"minMax":{"x":0,"y":5},"currentProgress":0,)"
            R"("reward":{"type":"CURRENCY","id":"HARD","amount":7,"max":0,"TypeIDPair":"CURRENCY_HARD"},)"
            R"("payLoad":"MERGES_0","lastUpdateDT":"0001-01-01T00:00:00Z","unclaimedReward":null}}})");

  m_stored.Restart();
  m_log.Clear();
  // The first controller still holds its record in memory, so a second one is needed to show that
  // the values come from storage.
  GameAchievements* next = NewController();
  next->SetLogEnable(true);
  next->BeginPlay(m_config);
  EXPECT_THAT(m_log.Texts(engine::LogLevel::Warning), ElementsAre("ACHIEVEMENTS DATA LOADED!"));
  const auto kills = next->UserAchData()->Get("KILLS");
  EXPECT_EQ(kills->level, 1);
  EXPECT_EQ(kills->unclaimedReward, Levels{0});
  EXPECT_EQ(kills->lastUpdateDT, *engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9, engine::DateKind::Utc));
  EXPECT_EQ(kills->lastUpdateDT.Kind(), engine::DateKind::Utc);
  // The loaded 12 plus 40 makes 52, which lies in level 2. The hook hears of it only because
  // BeginPlay subscribes to the loaded record too.
  next->UpdateAchievementProgress_Internal("KILLS", 40, false);
  EXPECT_THAT(next->levelUps, ElementsAre("KILLS 2 +1")) << "the loaded record's level-ups reach the hook";
}

TEST_F(AchievementsTest, NewRecordIsEmptyWithoutTheConfigurationRoot) {
  Configs::DestroyInstance(true);
  // The table is still passed in and usable, so the empty record results from the check for
  // Configs alone.
  m_achievements->BeginPlay(m_config);
  EXPECT_THAT(m_achievements->UserAchData()->dataTable, IsEmpty());
  EXPECT_THAT(m_log.Texts(engine::LogLevel::Warning), IsEmpty()) << "load warnings only with logging on";
}

TEST_F(AchievementsTest, UnknownAndEmptyIdsGiveNothing) {
  EXPECT_EQ(m_achievements->ClaimReward("KILLS"), std::nullopt) << "before BeginPlay";
  EXPECT_EQ(m_achievements->UnclaimedRewardsCount(), 0);
  // Without a record the update returns before it stores or raises anything, so no event is noted.
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 5, false);
  EXPECT_THAT(m_progress, IsEmpty());

  m_achievements->BeginPlay(m_config);
  // An unknown id logs an error and an empty one returns before the log, hence one error for two
  // calls. The controller raises its event in both cases, with a null record.
  m_achievements->UpdateAchievementProgress_Internal("NOPE", 5, false);
  m_achievements->UpdateAchievementProgress_Internal("", 5, false);
  EXPECT_THAT(m_log.Errors(), ElementsAre("UpdateProgress -> Unable to find achievement! NOPE"));
  EXPECT_THAT(m_progress, ElementsAre("- 5", "- 5")) << "announced with no record";
  EXPECT_EQ(m_achievements->ClaimReward(""), std::nullopt);
  // Placed after the checks of log and events, because claiming an unknown id runs an update that
  // logs and announces again.
  EXPECT_EQ(m_achievements->ClaimReward("NOPE"), std::nullopt);
  EXPECT_EQ(m_achievements->GetCurrentReward("NOPE"), std::nullopt);
  EXPECT_EQ(Record("KILLS")->currentProgress, 0);
}

TEST_F(AchievementsTest, ClaimWithoutUpdateStoresNothing) {
  m_achievements->BeginPlay(m_config);
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 12, false);
  // Drops the note of the update above, so that a note found later could only come from the claim.
  m_progress.clear();
  EXPECT_EQ(m_achievements->ClaimReward_Internal("KILLS"), Item("CURRENCY", "HARD", 1));
  EXPECT_THAT(m_progress, IsEmpty());
  // The claim took level 0 out of the record in memory only; the stored one lists it until the
  // next save.
  EXPECT_EQ(Stored().Get("KILLS")->unclaimedReward, Levels{0});
}

// EndPlay removes the listener but keeps the record, so a progress of 12 still reaches level 1 and
// just the hook stays silent.
TEST_F(AchievementsTest, EndPlayStopsTheLevelUpHook) {
  m_achievements->BeginPlay(m_config);
  m_achievements->EndPlay();
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 12, false);
  EXPECT_THAT(m_achievements->levelUps, IsEmpty());
  EXPECT_EQ(Record("KILLS")->level, 1);
}

TEST_F(AchievementsTest, UpdateIsLoggedWhenAsked) {
  m_achievements->SetLogEnable(true);
  m_achievements->BeginPlay(m_config);
  // Drops the "NEW ACHIEVEMENTS!" warning of BeginPlay, which would otherwise be listed before the
  // update's line.
  m_log.Clear();
  m_achievements->UpdateAchievementProgress_Internal("KILLS", 3, true);
  EXPECT_THAT(m_log.Texts(engine::LogLevel::Warning), ElementsAre("Update Achievement: KILLS 3 True"));
}

TEST(AchievementDataTest, AnUnclaimedLevelIsListedOnce) {
  engine::LogCapture log;
  AchievementData data;
  data.AddUnclaimedReward(2);
  // Lower than the level added before it, to show that the list keeps the order of arrival and
  // does not sort.
  data.AddUnclaimedReward(0);
  data.AddUnclaimedReward(2);
  EXPECT_EQ(data.unclaimedReward, (Levels{2, 0})) << "in the order they were earned";
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ElementsAre("Already contains unclaimed reward level entry!"));
  EXPECT_EQ(data.GetUnclaimedRewardsAmount(), 2);
}

}  // namespace
}  // namespace Ferrule
