/*
 * Drives the controller through a game subclass, a hand-moved clock and a scope for stored values,
 * so that expiry, pauses and restarts can be played out without waiting. The fixture collects
 * announced missions in m_updates and counts new sets in m_newSets, while the log shows which
 * failures were reported. Most controller tests call Begin first, then report progress, claim or
 * move the clock, and run frames to let the controller tick. The last two tests need no controller
 * and check the JSON forms of the records alone.
 */
#include "framework/missions/missions_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "framework/json/json_text.h"
#include "framework/missions/missions_json.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/stored_values_scope.h"

namespace Ferrule {
namespace {

using EState = MissionData::EState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kKey = "MISSIONS";
// Where the enciphered record goes; the bare key holds only the older plain form.
constexpr const char* kStoredKey = "MISSIONS_cr";

// Builds a table whose results are predictable: the range 5 to 6 leaves out its upper end, so a
// count is 5, a reward is 10 for the same reason, and coefficients of 1 change neither. With 0
// templates the table has a list, but an empty one.
std::shared_ptr<Config_Missions> MakeTable(int a_templates) {
  auto table = std::make_shared<Config_Missions>();
  table->data.emplace();
  for (int i = 0; i < a_templates; ++i) {
    auto row = std::make_shared<MissionGeneratorData>();
    row->id = "M_NEW_" + std::to_string(i);
    row->baseRequirementsRange = {5, 6};
    row->requirementsDifficultyCoeffs = {1.0f, 1.0f, 1.0f, 1.0f};
    row->baseReward = Item("BIGNUM", "SOFT", 10, 11);
    row->rewardDifficultyCoeffs = {1.0f, 1.0f, 1.0f, 1.0f};
    table->data->push_back(row);
  }
  table->OnEnableRoutine();
  return table;
}

// The game's side: grants what it is told to, unless told to refuse.
class GameMissions : public MissionsController {
 public:
  bool grant = true;
  std::vector<Item> granted;
  // Goes up on subscribing and down on unsubscribing, so 0 after EndPlay means the calls were
  // paired.
  int subscriptions = 0;

 protected:
  void ToggleSubsToGameEvents(bool a_on) override { subscriptions += a_on ? 1 : -1; }
  bool ClaimMissionRewardGameSpecific(const MissionData&, const Item& a_reward) override {
    if (grant) granted.push_back(a_reward);
    return grant;
  }
};

class MissionsControllerTest : public engine::testing::RuntimeTest {
 protected:
  MissionsControllerTest() {
    m_controller = engine::SceneObject::Create("Missions")->AddComponent<GameMissions>();
    // Stores copies, so the list keeps each mission as it was when announced, whatever happens to
    // the record later.
    m_controller->e_onMissionUpdate.Add(this, 1, [this](const MissionData& a_mission) { m_updates.push_back(a_mission); });
    m_controller->e_onNewMissions.Add(this, 2, [this](const PlayerMissionsData&) { ++m_newSets; });
  }

  // One mission for each starting case: unfinished at 8 of 10, finished from the start because its
  // target is 0, and already claimed.
  static std::vector<MissionData> Initial() {
    return {
        {"M_KILL_ENEMY", EState::ACTIVE, {8, 10}, Item("BIGNUM", "SOFT", 100)},
        {"M_LEVEL_UP", EState::ACTIVE, {0, 0}, Item("CURRENCY", "HARD", 5)},
        {"M_WATCH_AD", EState::REWARD_CLAIMED, {3, 3}, Item("CURRENCY", "HARD", 1)},
    };
  }

  // Asks for 8 missions while the initial set has 3, so the size alone tells a generated set from
  // the initial one. The period is one day, 86400 seconds.
  void Begin(std::shared_ptr<Config_Missions> a_table = MakeTable(10)) {
    m_controller->BeginPlay(std::move(a_table), kKey, Initial(), 8, 86400.0f);
  }

  const MissionData& Mission(std::size_t a_index) const { return *(*m_controller->GetActiveMissions())[a_index]; }

  // Whether a set has been committed under the key, as the next run would find it.
  bool IsStored() const { return !m_stored.DiskString(kStoredKey).empty(); }

  testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  // Declared after m_clock because it is built from it; members are destroyed in reverse order, so
  // the scope ends while the clock still exists.
  engine::ScopedClock m_scopedClock{m_clock};
  GameMissions* m_controller = nullptr;
  std::vector<MissionData> m_updates;
  int m_newSets = 0;
};

TEST_F(MissionsControllerTest, FirstSetComesFromTheInitialMissions) {
  Begin();
  EXPECT_EQ(m_controller->subscriptions, 1);
  ASSERT_EQ(m_controller->GetActiveMissions()->size(), 3u);
  EXPECT_EQ(Mission(0).state, EState::ACTIVE);
  EXPECT_EQ(Mission(1).state, EState::COMPLETE) << "a target of 0 starts complete";
  EXPECT_EQ(Mission(2).state, EState::REWARD_CLAIMED) << "a claimed initial mission stays claimed";
  // An exact comparison works because the manual clock does not move between loading the set and
  // reading the time.
  EXPECT_DOUBLE_EQ(m_controller->RemainedTime(), 86400.0);
  EXPECT_FALSE(IsStored()) << "not stored until the next save";
  ASSERT_TRUE(m_controller->GetCompleteMissions().has_value());
  EXPECT_EQ(m_controller->GetCompleteMissions()->size(), 1u);
  m_controller->EndPlay();
  EXPECT_EQ(m_controller->subscriptions, 0);
}

TEST_F(MissionsControllerTest, ProgressCompletesActiveMissionsOnly) {
  Begin();
  m_controller->UpdateMissionProgress("M_KILL_ENEMY", 3, false);
  // 8 plus 3 gives 11: the count is not cut back to the target of 10.
  EXPECT_EQ(Mission(0).progress, (Int2{11, 10}));
  EXPECT_EQ(Mission(0).state, EState::COMPLETE);
  m_controller->UpdateMissionProgress("M_KILL_ENEMY", 3, false);
  m_controller->UpdateMissionProgress("M_LEVEL_UP", 7, true);
  EXPECT_EQ(Mission(0).progress, (Int2{11, 10})) << "no longer active";
  // Just the first report was announced; the other two met missions that were already COMPLETE, so
  // the controller skipped them without an event.
  ASSERT_EQ(m_updates.size(), 1u);
  EXPECT_EQ(m_updates[0].id, "M_KILL_ENEMY");
  EXPECT_FALSE(IsStored()) << "progress is not saved on its own";

  // Adding 5 to INT32_MAX - 1 would pass the largest 32-bit value, so the count has to stop there.
  // The state goes from claimed back to COMPLETE, which shows why the controller lets only ACTIVE
  // missions through: otherwise a late report would make a paid mission claimable again.
  MissionData alone{"M", EState::REWARD_CLAIMED, {INT32_MAX - 1, 5}, std::nullopt};
  alone.UpdateProgress(5, false);
  EXPECT_EQ(alone.progress.x, INT32_MAX) << "counts saturate";
  EXPECT_EQ(alone.state, EState::COMPLETE) << "the record's own update does not look at the state";
}

TEST_F(MissionsControllerTest, ClaimsPayOnceAndOnlyWhenGranted) {
  Begin();
  // The mission stands at 8 of 10, so the record itself refuses and the game's hook is never
  // asked.
  EXPECT_EQ(m_controller->ClaimReward("M_KILL_ENEMY"), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Unable to claim reward! Mission is not complete yet! (8, 10)"));

  m_log.Clear();
  m_controller->grant = false;
  EXPECT_EQ(m_controller->ClaimReward("M_LEVEL_UP"), std::nullopt) << "nothing granted, nothing returned";
  EXPECT_EQ(Mission(1).state, EState::COMPLETE) << "still claimable";
  EXPECT_FALSE(IsStored());
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Unable to claim mission reward! {\"id\":\"M_LEVEL_UP\"")));

  m_controller->grant = true;
  // The same mission that was refused above now pays, which proves that the refusal did not use up
  // the claim.
  EXPECT_EQ(m_controller->ClaimReward("M_LEVEL_UP"), Item("CURRENCY", "HARD", 5));
  EXPECT_EQ(Mission(1).state, EState::REWARD_CLAIMED);
  EXPECT_TRUE(Mission(1).reward.has_value()) << "the reward stays in the record";
  EXPECT_TRUE(IsStored()) << "a granted claim is saved";
  EXPECT_EQ(m_controller->ClaimReward("M_LEVEL_UP"), std::nullopt) << "claiming twice";
  // One entry after three claims of M_LEVEL_UP: the refused one and the repeated one granted
  // nothing.
  EXPECT_THAT(m_controller->granted, ElementsAre(Item("CURRENCY", "HARD", 5)));

  m_log.Clear();
  EXPECT_EQ(m_controller->ClaimReward("M_NOT_THERE"), std::nullopt);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Unable to claim reward! Please fix it!"));
  // The four are the unfinished, refused, granted and repeated claims. The unknown id adds none,
  // as there is no mission to announce.
  EXPECT_EQ(m_updates.size(), 4u) << "every claim of a mission is announced, granted or not";
}

TEST_F(MissionsControllerTest, AnExpiredSetIsReplacedAndStored) {
  Begin();
  // Holds a share of the record, so it outlives the set that is about to be replaced.
  const std::shared_ptr<MissionData> old = (*m_controller->GetActiveMissions())[0];
  // Stops one second before the end of the 86400 second period; the 2 seconds added below then
  // carry the clock one second past it.
  m_clock.AdvanceSeconds(86399.0);
  Frame();
  EXPECT_EQ(m_newSets, 0);
  EXPECT_NEAR(m_controller->RemainedTime(), 1.0, 1e-9);
  m_clock.AdvanceSeconds(2.0);
  Frame();
  EXPECT_EQ(m_newSets, 1);
  ASSERT_EQ(m_controller->GetActiveMissions()->size(), 8u);
  EXPECT_EQ(Mission(0).id.rfind("M_NEW_", 0), 0u);
  // The new period is counted from the moment of replacement, not from the old end, so it is a
  // full day again.
  EXPECT_NEAR(m_controller->RemainedTime(), 86400.0, 1e-9);
  EXPECT_EQ(old->id, "M_KILL_ENEMY") << "a screen holding an old mission still holds a live record";

  m_stored.Restart();  // only what the save committed survives
  PlayerMissionsData stored;
  ASSERT_EQ(Persistence::ReadEncrypted(kKey, stored), StoredRead::Loaded);
  EXPECT_EQ(stored.activeMissions.size(), 8u);
  EXPECT_EQ(stored.endTime, m_controller->Data()->endTime);

  // A second controller with the same key plays the next run. Finding 8 missions instead of the 3
  // initial ones shows that they came from storage.
  GameMissions* next = engine::SceneObject::Create("Again")->AddComponent<GameMissions>();
  next->BeginPlay(MakeTable(10), kKey, Initial(), 8, 86400.0f);
  EXPECT_EQ(next->GetActiveMissions()->size(), 8u) << "the stored set is read back";
}

TEST_F(MissionsControllerTest, AnEmptyTableKeepsTheSetQuietlyAndBacksOff) {
  auto table = MakeTable(0);
  Begin(table);
  // One second past the end, the first of the five frames tries and fails, which sets a pause of 1
  // second. The clock stands still during the other frames, so they do not try again.
  m_clock.AdvanceSeconds(86401.0);
  Frames(5);
  EXPECT_EQ(m_newSets, 0) << "nothing new to announce";
  EXPECT_FALSE(IsStored()) << "nothing new to store";
  EXPECT_EQ(m_controller->GetActiveMissions()->size(), 3u) << "the old set stays";
  EXPECT_EQ(m_log.Errors().size(), 1u) << "one try, not one a frame";

  // The 1 second pause has just passed, so a second try fails and the pause becomes 2 seconds. The
  // 1.5 seconds added next fall short of it, and no third error appears.
  m_clock.AdvanceSeconds(1.0);
  Frames(5);
  EXPECT_EQ(m_log.Errors().size(), 2u);
  m_clock.AdvanceSeconds(1.5);
  Frames(5);
  EXPECT_EQ(m_log.Errors().size(), 2u) << "the pause doubles";

  *table = *MakeTable(10);
  // The table was refilled in place, so the controller sees the rows through the pointer it
  // already holds. 1.5 plus 1 makes 2.5 seconds since the last try, past the 2 second pause, so
  // this try succeeds.
  m_clock.AdvanceSeconds(1.0);
  Frames(5);
  EXPECT_EQ(m_newSets, 1);
  EXPECT_TRUE(IsStored());
}

TEST_F(MissionsControllerTest, TheSetIsStoredEncipheredAndAPlainOneIsTakenOver) {
  // A set in the older plain form, as an earlier version of the game left it.
  const std::string plain =
      R"({"startTime":"2024-01-01T00:00:00Z","endTime":"2999-01-01T00:00:00Z","activeMissions":[)"
      R"({"id":"M_OLD","state":0,"progress":{"x":1,"y":4},"reward":null}]})";
  // The end in the year 2999 in this text keeps the set from counting as expired.
  engine::Prefs::SetString(kKey, plain);
  Begin();
  ASSERT_EQ(m_controller->GetActiveMissions()->size(), 1u) << "the plain set is read";
  EXPECT_EQ(Mission(0).progress, (Int2{1, 4}));

  // 1 plus 2 gives 3 of 4, a value found neither in the plain text nor in the initial missions, so
  // reading it after the restart proves that the saved set was used.
  m_controller->UpdateMissionProgress("M_OLD", 2, false);
  m_controller->Save();
  EXPECT_FALSE(engine::Prefs::HasKey(kKey)) << "the plain form goes with the first save";
  EXPECT_THAT(m_stored.DiskString(kStoredKey), Not(HasSubstr("M_OLD"))) << "no mission id in clear";

  m_stored.Restart();
  GameMissions* next = engine::SceneObject::Create("Again")->AddComponent<GameMissions>();
  next->BeginPlay(MakeTable(10), kKey, Initial(), 8, 86400.0f);
  ASSERT_EQ(next->GetActiveMissions()->size(), 1u);
  EXPECT_EQ((*next->GetActiveMissions())[0]->progress, (Int2{3, 4}));
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(MissionsControllerTest, UnreadableOrEmptyStoredSetsGiveWayToTheInitialMissions) {
  // In order: broken syntax, a valid set without missions, an unknown state, a start that is no
  // date, a negative count and a negative reward.
  const char* stored[] = {
      "{not json",
      R"({"startTime":"2024-01-01T00:00:00Z","endTime":"2030-01-01T00:00:00Z","activeMissions":[]})",
      R"({"activeMissions":[{"id":"M","state":7,"progress":{"x":0,"y":1},"reward":null}]})",
      R"({"startTime":"yesterday","activeMissions":[]})",
      R"({"activeMissions":[{"id":"M","state":0,"progress":{"x":-4,"y":10},"reward":null}]})",
      R"({"activeMissions":[{"id":"M","state":0,"progress":{"x":0,"y":1},"reward":{"type":"BIGNUM","id":"SOFT","amount":-250}}]})",
  };
  for (const char* text : stored) {
    engine::Prefs::SetString(kKey, text);
    // Begins again on the same controller; each call loads afresh, and nothing here saves, so
    // every text is met as it was set.
    Begin();
    EXPECT_EQ(m_controller->GetActiveMissions()->size(), 3u) << text;
    EXPECT_EQ(Mission(0).id, "M_KILL_ENEMY") << text;
  }
  // Six texts but five errors: the set without missions is well formed and gives way without a log
  // entry.
  EXPECT_EQ(m_log.Errors().size(), 5u) << "the unreadable ones are logged";
  // Still the first text after all six rounds, so later unreadable sets did not overwrite the one
  // kept.
  EXPECT_EQ(m_stored.DiskString("MISSIONS_unreadable"), stored[0]) << "an unreadable set is kept, not lost";

  // The enciphered form that no longer fits the record is treated alike.
  engine::Prefs::DeleteKey(kKey);
  // The plain text is deleted first so that the enciphered record is the one read. It holds the
  // text with state 7, which is valid JSON and fails only when turned into a mission.
  ASSERT_TRUE(Persistence::SaveEncrypted(kKey, Json::parse(stored[2])));
  m_log.Clear();
  Begin();
  EXPECT_EQ(m_controller->GetActiveMissions()->size(), 3u);
  EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("\"MISSIONS\" cannot be read")));
}

TEST(MissionsRecordTest, RoundTripsInItsStoredForm) {
  PlayerMissionsData data;
  data.startTime = *engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9, engine::DateKind::Utc);
  // One day and half a second, so the expected text shows both forms of a time: no fraction for
  // the start and a trimmed ".5" for the end.
  data.endTime = data.startTime.AddSeconds(86400.5);
  data.activeMissions = {
      std::make_shared<MissionData>("M_KILL_BOSS", EState::COMPLETE, Int2{3, 3}, Item("BIGNUM", "SOFT", 250)),
      std::make_shared<MissionData>("M_WATCH_AD", EState::REWARD_CLAIMED, Int2{1, 1}, std::nullopt),
  };
  const std::string text = ToJsonText(data);
  EXPECT_EQ(text,
            R"({"startTime":"2024-05-06T07:08:09Z","endTime":"2024-05-07T07:08:09.5Z","activeMissions":[)"
            R"({"id":"M_KILL_BOSS","state":1,"progress":{"x":3,"y":3},)"
            R"("reward":{"type":"BIGNUM","id":"SOFT","amount":250,"max":0,"TypeIDPair":"BIGNUM_SOFT"}},)"
            R"({"id":"M_WATCH_AD","state":2,"progress":{"x":1,"y":1},"reward":null}]})");

  PlayerMissionsData back;
  ASSERT_TRUE(FromJsonText(text, back));
  EXPECT_EQ(back.startTime, data.startTime);
  EXPECT_EQ(back.endTime, data.endTime);
  EXPECT_EQ(back.endTime.Kind(), engine::DateKind::Utc);
  ASSERT_EQ(back.activeMissions.size(), 2u);
  EXPECT_EQ(back.activeMissions[0]->reward, Item("BIGNUM", "SOFT", 250));
  EXPECT_EQ(back.activeMissions[1]->state, EState::REWARD_CLAIMED);
  EXPECT_EQ(back.activeMissions[1]->reward, std::nullopt);
  // Writing the read record again must give the same text, which also covers the fields not
  // compared one by one.
  EXPECT_EQ(ToJsonText(back), text);
}

TEST(MissionsRecordTest, TemplatesReadFromConfiguration) {
  MissionGeneratorData row;
  // The reward coefficients have just two entries here: reading accepts a list of another length
  // than the number of difficulties.
  ASSERT_TRUE(FromJsonText(R"({"id":"M_KILL_ENEMY","baseRequirementsRange":{"x":10,"y":20},
      "requirementsDifficultyCoeffs":[1,1.5,2,3],"baseReward":{"type":"BIGNUM","id":"SOFT","amount":5,"max":9},
      "rewardDifficultyCoeffs":[1,2]})",
                           row));
  EXPECT_EQ(row.GetId(), "M_KILL_ENEMY");
  EXPECT_EQ(row.baseRequirementsRange, (Int2{10, 20}));
  EXPECT_THAT(row.requirementsDifficultyCoeffs, ElementsAre(1.0f, 1.5f, 2.0f, 3.0f));
  EXPECT_EQ(row.baseReward, Item("BIGNUM", "SOFT", 5, 9));
  MissionGeneratorData copy;
  ASSERT_TRUE(FromJsonText(ToJsonText(row), copy));
  EXPECT_EQ(ToJsonText(copy), ToJsonText(row));
}

}  // namespace
}  // namespace Ferrule
