/*
 * Checks the missions controller against a mode built from fakes. The fixture's constructor writes
 * fixed tables into the configuration; a test may change them until Start, which builds the mode,
 * swaps in the real controller and runs until play begins. Tests then raise events on the fakes,
 * claim or refresh, and compare slots, item amounts and the stored set. Time comes from a manual
 * clock that the tests move themselves. Two tests do without Start and begin a controller by hand,
 * to cover a missing mode and a missing configuration.
 */
#include "game/progression/missions/orvane_missions_controller.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/missions/missions_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "publisher/ads/ads_manager.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::MissionData;
using Ferrule::MissionGeneratorData;
using EState = MissionData::EState;
namespace MissionId = Constants::Missions::Id;
namespace Type = Constants::Item::Type;

// Gives the lambdas added to the hub's events an owning component.
class Listener : public engine::Component {};

// A generator whose draw is fixed: r = a_base, reward a_reward "HARD".
std::shared_ptr<MissionGeneratorData> Row(std::string_view a_id, std::int32_t a_base, std::int32_t a_reward) {
  auto row = std::make_shared<MissionGeneratorData>();
  row->id = std::string(a_id);
  // The upper end is not drawn: {14, 15} yields 14 every time, which makes the grown targets below
  // exact numbers.
  row->baseRequirementsRange = {a_base, a_base + 1};
  row->baseReward = Item(Type::BIGNUM, "HARD", a_reward, 0);
  return row;
}

// The default reward of 5 differs from every table reward (7 and up), so a payout shows whether it
// came from the initial mission or a generated one.
MissionData Initial(std::string_view a_id, std::int32_t a_target, std::int32_t a_reward = 5) {
  return MissionData(std::string(a_id), EState::ACTIVE, {0, a_target}, Item(Type::BIGNUM, "HARD", a_reward, 0));
}

// The mode with the game's missions controller in place of the fake, a board screen for the
// merge events, a table whose draws are fixed (r = 10, 11, ... in id order, rewards 7, 8, ...)
// and initial missions of every id with a target of 2.
class MissionsTest : public testing::GameCoreTest {
 protected:
  MissionsTest() : m_listener(engine::SceneObject::Create("Listener")->AddComponent<Listener>()) {
    std::vector<std::shared_ptr<MissionGeneratorData>> rows;
    std::vector<MissionData> initial;
    std::int32_t step = 0;
    for (std::string_view id : MissionId::ALL) {
      rows.push_back(Row(id, 10 + step, 7 + step));
      initial.push_back(Initial(id, 2));
      ++step;
    }
    Configs().missions.data = rows;
    Configs().missions.OnEnableRoutine();
    Configs().general.initialMissions = initial;
  }

  // The real controller takes the fake's place under the mode's object before play starts, because
  // the mode begins it then. Change the configuration before calling this: BeginPlay copies the
  // missions table, so later changes to the root do not reach the run.
  void Start() {
    BuildMode();
    engine::Destroy(m_fakes.missions.Get(), true);
    m_missions = engine::SceneObject::Create("Missions", &m_mode->Owner())->AddComponent<OrvaneMissionsController>();
    m_ui = engine::SceneObject::Create("UI")->AddComponent<testing::FakeMainUI>();
    m_screen = m_ui->Owner().AddComponent<testing::FakeBoardScreen>();
    m_ui->m_screens = {m_screen};
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(Slots(), nullptr);
  }

  const std::vector<std::shared_ptr<MissionData>>* Slots() const { return m_missions->GetActiveMissions(); }
  // Returns the first slot of the id as a shared pointer, so a test can compare record identity
  // and keep an old record after a refresh; null when no slot has the id.
  std::shared_ptr<MissionData> Slot(std::string_view a_id) const {
    for (const auto& mission : *Slots()) {
      if (mission->id == a_id) return mission;
    }
    return nullptr;
  }
  // Slots sharing an id are summed under one key.
  std::map<std::string, std::int32_t> Counts() const {
    std::map<std::string, std::int32_t> counts;
    for (const auto& mission : *Slots()) counts[mission->id] += mission->progress.x;
    return counts;
  }
  // The raised levels run 2, 3, 4 and so on, but the controller ignores the value; each raise
  // counts 1.
  void LevelUp(int a_times) {
    for (int i = 0; i < a_times; ++i) m_fakes.player->e_onLevelUp.Raise(2 + i);
  }
  // Any result other than Loaded becomes an empty optional, which is how the tests see that
  // nothing was saved.
  std::optional<Ferrule::PlayerMissionsData> Stored() const {
    Ferrule::PlayerMissionsData data;
    if (Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MISSIONS, data) != Ferrule::StoredRead::Loaded) {
      return std::nullopt;
    }
    return data;
  }

  // Declared before its scope, so it is built first and destroyed after it.
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  Listener* m_listener;
  engine::Ref<OrvaneMissionsController> m_missions;
  engine::Ref<testing::FakeMainUI> m_ui;
  engine::Ref<testing::FakeBoardScreen> m_screen;
};

TEST_F(MissionsTest, EachGameEventCountsOneForItsMissionsOnly) {
  Start();
  const std::int32_t enemy = static_cast<std::int32_t>(Constants::Unit::ETeam::ENEMY);
  const std::int32_t player = static_cast<std::int32_t>(Constants::Unit::ETeam::PLAYER);
  const Item gun(Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, 3);
  using publisher::AdInfo;
  using publisher::EAdType;
  // Drives the branch that returns before counting when a stage has no data.
  struct NoStage final : IStage {
    const StageData* Data() const override { return nullptr; }
  };
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::map<std::string, std::int32_t> added;
  };
  // Events are raised at their sources, the fakes, the board screen and the ads manager, rather
  // than on the hub, so each case also covers the path through the hub to the controller. Cases
  // with an empty map must count nothing; the squad unit carries the boss flag to show that the
  // team is tested first.
  const Case cases[] = {
      {"an enemy is killed", [&] { testing::FakeUnit unit(enemy, false); m_fakes.stages->e_onUnitEndPlay.Raise(unit); },
       {{MissionId::KILL_ENEMY, 1}}},
      {"a boss is killed", [&] { testing::FakeUnit unit(enemy, true); m_fakes.stages->e_onUnitEndPlay.Raise(unit); },
       {{MissionId::KILL_ENEMY, 1}, {MissionId::KILL_BOSS, 1}}},
      {"a squad unit ends play", [&] { testing::FakeUnit unit(player, true); m_fakes.stages->e_onUnitEndPlay.Raise(unit); }, {}},
      {"a unit without a team ends play", [&] { testing::FakeUnit unit; m_fakes.stages->e_onUnitEndPlay.Raise(unit); }, {}},
      {"an item arrives in a board cell", [&] { m_fakes.cells->e_onNewItemInCell.Raise(gun, ECellType::INVENTORY, 3); },
       {{MissionId::BUY_EQUIPMENT, 1}}},
      {"an item is added to an occupied cell", [&] { m_fakes.cells->e_onAddItemToCell.Raise(gun, ECellType::INVENTORY, 3); },
       {}},
      {"a stage completes", [&] { testing::FakeStage stage(4); m_fakes.stages->e_onStageComplete.Raise(stage, 3.0); },
       {{MissionId::COMPLETE_STAGES, 1}}},
      {"a raid stage completes",
       [&] { testing::FakeStage stage(4, "RAID_1"); m_fakes.stages->e_onStageComplete.Raise(stage, 3.0); },
       {{MissionId::COMPLETE_STAGES, 1}, {MissionId::COMPLETE_RAIDS, 1}}},
      {"a stage named like a raid but not a raid",
       [&] { testing::FakeStage stage(4, "XRAID_1"); m_fakes.stages->e_onStageComplete.Raise(stage, 3.0); },
       {{MissionId::COMPLETE_STAGES, 1}}},
      {"a stage without stage data completes", [&] { NoStage stage; m_fakes.stages->e_onStageComplete.Raise(stage, 3.0); }, {}},
      {"the player levels up", [&] { m_fakes.player->e_onLevelUp.Raise(3); }, {{MissionId::LEVEL_UP, 1}}},
      {"a rewarded ad is shown",
       [] { publisher::AdsManager::e_onAdShown.Raise(AdInfo("r_boost", EAdType::REWARDED, true, "watched")); },
       {{MissionId::WATCH_AD, 1}}},
      {"an interstitial is shown",
       [] { publisher::AdsManager::e_onAdShown.Raise(AdInfo("i_stage", EAdType::INTER, true, "watched")); }, {}},
      {"a banner is shown",
       [] { publisher::AdsManager::e_onAdShown.Raise(AdInfo("banner", EAdType::BANNER, true, "watched")); }, {}},
      {"the player merges on the board screen", [&] { m_screen->e_onMerge.Raise(nullptr, nullptr); },
       {{MissionId::MERGE_EQUIPMENT, 1}}},
      {"the automatic merge merges", [&] { m_fakes.automatic->e_onAutoMerge.Raise(gun, nullptr); },
       {{MissionId::MERGE_EQUIPMENT, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every mission counts from 0 again, so none is COMPLETE yet.
    for (const auto& mission : *Slots()) mission->progress.x = 0;
    c.raise();
    std::map<std::string, std::int32_t> expected;
    // Every id starts at an expected 0, so a count that lands on another mission fails the case as
    // well.
    for (std::string_view id : MissionId::ALL) expected[std::string(id)] = 0;
    for (const auto& [id, added] : c.added) expected[id] = added;
    EXPECT_EQ(Counts(), expected);
  }
  EXPECT_FALSE(Stored()) << "counting alone saves nothing";
}

TEST_F(MissionsTest, AClaimPaysTheRewardAndRegeneratesTheSameRecordWithAGrownTargetAndReward) {
  Start();
  const std::shared_ptr<MissionData> slot = Slot(MissionId::LEVEL_UP);
  std::vector<std::string> updates;
  GameWideEvents::e_onMissionUpdate.Add(m_listener, 1, [&updates](const MissionData& a_data) {
    updates.push_back(a_data.id + " " + std::to_string(static_cast<int>(a_data.state)) + " " + a_data.progress.ToString());
  });
  // The target is 2: two events complete the mission, and the third neither counts nor raises an
  // update.
  LevelUp(3);
  EXPECT_EQ(slot->state, EState::COMPLETE);
  EXPECT_EQ(slot->progress.x, 2) << "the event after completion is lost";
  EXPECT_EQ(updates.size(), 2u);

  const mpz_class hardBefore = MainGameMode::GetBigNumAmount("HARD");
  const std::optional<Item> reward = m_missions->ClaimReward(MissionId::LEVEL_UP);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->amount, 5) << "the initial mission's reward";
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 5);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::MISSION_COMPLETE, MissionId::LEVEL_UP), 1);
  // M_LEVEL_UP is the fifth row: r = 14, base reward 11; after one claim 2^2 x 14 and 2 x 11.
  EXPECT_EQ(Slot(MissionId::LEVEL_UP), slot) << "the slot keeps its record object";
  EXPECT_EQ(slot->state, EState::ACTIVE);
  EXPECT_EQ(slot->progress, (Ferrule::Int2{0, 56}));
  EXPECT_EQ(slot->reward, Item(Type::BIGNUM, "HARD", 22, 0));
  EXPECT_EQ(updates.back(), "M_LEVEL_UP 0 " + slot->progress.ToString()) << "the update carries the new mission";

  const std::optional<Ferrule::PlayerMissionsData> stored = Stored();
  ASSERT_TRUE(stored) << "a claim saves the set";
  bool found = false;
  // The stored record already holds the regenerated mission, so the save comes after the
  // regeneration.
  for (const auto& mission : stored->activeMissions) {
    if (mission->id != MissionId::LEVEL_UP) continue;
    found = true;
    EXPECT_EQ(mission->progress, (Ferrule::Int2{0, 56}));
  }
  EXPECT_TRUE(found);

  // The next claim doubles again.
  LevelUp(56);
  // With two claims the target is 2^3 x 14 = 112, while the reward grows by one base each time: 3
  // x 11 = 33. This claim pays the 22 set by the first.
  ASSERT_TRUE(m_missions->ClaimReward(MissionId::LEVEL_UP));
  EXPECT_EQ(slot->progress, (Ferrule::Int2{0, 112}));
  EXPECT_EQ(slot->reward->amount, 33);
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 5 + 22);
}

TEST_F(MissionsTest, TwoSlotsOfOneIdCountTogetherAndBothTakeTheRegeneratedMission) {
  // The two level-up slots differ in target (2 and 3) and reward (5 and 9), so the checks can tell
  // which one was claimed.
  Configs().general.initialMissions = {Initial(MissionId::LEVEL_UP, 2, 5), Initial(MissionId::KILL_ENEMY, 5),
                                       Initial(MissionId::LEVEL_UP, 3, 9)};
  Start();
  const std::shared_ptr<MissionData> first = (*Slots())[0];
  const std::shared_ptr<MissionData> second = (*Slots())[2];
  // Two events bring the first slot to 2 of 2 and the other to 2 of 3.
  LevelUp(2);
  EXPECT_EQ(first->state, EState::COMPLETE);
  EXPECT_EQ(second->progress.x, 2);
  EXPECT_EQ(second->state, EState::ACTIVE);

  const std::optional<Item> reward = m_missions->ClaimReward(MissionId::LEVEL_UP);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->amount, 5) << "the first slot is claimed";
  // One claim writes the same generated mission into both slots, so the second loses its 2 of 3
  // and its reward of 9 and takes 0 of 56 and 22.
  for (const auto& slot : {first, second}) {
    EXPECT_EQ(slot->state, EState::ACTIVE);
    EXPECT_EQ(slot->progress, (Ferrule::Int2{0, 56}));
    EXPECT_EQ(slot->reward->amount, 22);
  }
  EXPECT_EQ((*Slots())[1]->id, MissionId::KILL_ENEMY);
}

TEST_F(MissionsTest, AMissionWithoutAGeneratorIsPaidOnceAndStaysClaimed) {
  // Only one id keeps a generator row; the initial missions still cover every id, so the ad
  // mission has a slot but cannot be regenerated.
  Configs().missions.data = {{Row(MissionId::KILL_ENEMY, 10, 7)}};
  Configs().missions.OnEnableRoutine();
  Start();
  for (int i = 0; i < 2; ++i) {
    publisher::AdsManager::e_onAdShown.Raise(publisher::AdInfo("r_shop_", publisher::EAdType::REWARDED, true, "watched"));
  }
  const std::shared_ptr<MissionData> slot = Slot(MissionId::WATCH_AD);
  ASSERT_EQ(slot->state, EState::COMPLETE);
  // Cleared here so that the error check below sees only what the claim logs.
  m_log.Clear();
  const mpz_class hardBefore = MainGameMode::GetBigNumAmount("HARD");
  ASSERT_TRUE(m_missions->ClaimReward(MissionId::WATCH_AD));
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 5);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::MISSION_COMPLETE, MissionId::WATCH_AD), 1);
  // No next mission was generated, so the slot is not rewritten; the claim still reports success
  // because the reward was added before.
  EXPECT_EQ(slot->state, EState::REWARD_CLAIMED);
  const std::string error = "Unable to generate mission M_WATCH_AD for difficulty: EASY";
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{error, error}));
  EXPECT_FALSE(m_missions->ClaimReward(MissionId::WATCH_AD)) << "a claimed mission pays once";
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore + 5);
}

TEST_F(MissionsTest, ARefreshKeepsTheClaimCountsAndDiscardsUnclaimedRewards) {
  Start();
  LevelUp(2);
  ASSERT_TRUE(m_missions->ClaimReward(MissionId::LEVEL_UP));
  // Progress toward the regenerated target: 2 of 56, dropped by the refresh.
  for (int i = 0; i < 2; ++i) m_fakes.player->e_onLevelUp.Raise(9);
  m_screen->e_onMerge.Raise(nullptr, nullptr);
  m_screen->e_onMerge.Raise(nullptr, nullptr);
  ASSERT_EQ(Slot(MissionId::MERGE_EQUIPMENT)->state, EState::COMPLETE);
  const std::shared_ptr<MissionData> oldMerge = Slot(MissionId::MERGE_EQUIPMENT);
  int announced = 0;
  GameWideEvents::e_onNewMissions.Add(m_listener, 1, [&announced](const Ferrule::PlayerMissionsData&) { ++announced; });
  const mpz_class hardBefore = MainGameMode::GetBigNumAmount("HARD");

  // The refresh happens 100 seconds into the first set, and the new set still gets its full 86400
  // seconds.
  m_clock.AdvanceSeconds(100.0);
  ASSERT_TRUE(m_missions->GenerateNewMissions(Constants::Missions::ACTIVE_MISSIONS_COUNT,
                                              Constants::Missions::NEXT_MISSIONS_REFRESH_IN_SEC));
  EXPECT_EQ(announced, 1);
  ASSERT_EQ(Slots()->size(), 8u);
  std::set<std::string> ids;
  for (const auto& mission : *Slots()) {
    ids.insert(mission->id);
    EXPECT_EQ(mission->state, EState::ACTIVE) << mission->id;
    EXPECT_EQ(mission->progress.x, 0) << mission->id;
  }
  EXPECT_EQ(ids.size(), 8u) << "no id twice";
  EXPECT_EQ(Slot(MissionId::LEVEL_UP)->progress.y, 56) << "one claim so far: 2^2 x 14";
  EXPECT_EQ(Slot(MissionId::MERGE_EQUIPMENT)->progress.y, 34) << "never claimed: 2 x 17";
  // A refresh makes new record objects, unlike a claim, which rewrites the one in the slot.
  EXPECT_NE(Slot(MissionId::MERGE_EQUIPMENT), oldMerge);
  EXPECT_EQ(oldMerge->state, EState::COMPLETE) << "the old record is left alone";
  EXPECT_EQ(MainGameMode::GetBigNumAmount("HARD"), hardBefore) << "the unclaimed reward is gone";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::MISSION_COMPLETE, MissionId::LEVEL_UP), 1);
  EXPECT_DOUBLE_EQ(m_missions->RemainedTime(), 86400.0);
  const std::optional<Ferrule::PlayerMissionsData> stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->activeMissions.size(), 8u);
  EXPECT_EQ(stored->endTime, stored->startTime.AddSeconds(86400.0));
}

TEST_F(MissionsTest, TheSetStaysWhenItsEndTimePassesAndTheRemainingTimeStandsStill) {
  Start();
  // Copies the pointers, so the later comparison demands the same record objects and not just
  // equal contents.
  const std::vector<std::shared_ptr<MissionData>> before = *Slots();
  const double remained = m_missions->RemainedTime();
  // Three times the length of a set, followed by frames in which a tick could act; MissionsTick is
  // overridden to do nothing.
  m_clock.AdvanceSeconds(3 * 86400.0);
  Frames(5);
  EXPECT_EQ(*Slots(), before);
  EXPECT_EQ(m_missions->RemainedTime(), remained);
  EXPECT_FALSE(Stored());
}

TEST_F(MissionsTest, AStoredSetIsResumedWithItsClaimsAndWithoutTheProgressCountedSince) {
  Start();
  LevelUp(2);
  ASSERT_TRUE(m_missions->ClaimReward(MissionId::LEVEL_UP));
  // These five and the next one make 6 of 56 in memory, while the save made by the claim holds 0
  // of 56.
  LevelUp(5);  // counted, never saved
  m_fakes.player->e_onLevelUp.Raise(9);

  // The next run's controller reads the stored set.
  OrvaneMissionsController* next =
      engine::SceneObject::Create("NextRun")->AddComponent<OrvaneMissionsController>();
  // Not a child of the mode's object, so it is begun here and ended below by hand.
  next->BeginPlay();
  ASSERT_NE(next->GetActiveMissions(), nullptr);
  const auto& missions = *next->GetActiveMissions();
  ASSERT_EQ(missions.size(), 8u);
  for (const auto& mission : missions) {
    if (mission->id != MissionId::LEVEL_UP) continue;
    EXPECT_EQ(mission->progress, (Ferrule::Int2{0, 56}));
    EXPECT_EQ(mission->state, EState::ACTIVE);
  }
  next->EndPlay();
}

// Without the main game mode no reward can be stored: the claim must not read as paid.
TEST_F(MissionsTest, WithoutTheMainGameModeAClaimGivesNothingAndTheMissionStaysComplete) {
  // Start is not called, so there is no live mode; the configuration from the fixture is still
  // there and the missions can begin.
  OrvaneMissionsController* alone = engine::SceneObject::Create("Missions")->AddComponent<OrvaneMissionsController>();
  alone->BeginPlay();
  ASSERT_NE(alone->GetActiveMissions(), nullptr);
  // Reaches the target of 2 directly, so the claim is refused for the missing mode and not for an
  // unfinished mission.
  alone->UpdateMissionProgress(MissionId::KILL_BOSS, 2, false);
  EXPECT_FALSE(alone->ClaimReward(MissionId::KILL_BOSS));
  for (const auto& mission : *alone->GetActiveMissions()) {
    if (mission->id == MissionId::KILL_BOSS) {
      EXPECT_EQ(mission->state, EState::COMPLETE);
    }
  }
  // A refused claim saves nothing.
  EXPECT_FALSE(Stored());
  alone->EndPlay();
}

// Derives from the runtime fixture instead of the game one, so no configuration root exists.
class MissionsWithoutConfigurationTest : public engine::testing::RuntimeTest {};

TEST_F(MissionsWithoutConfigurationTest, BeginningWithoutTheConfigurationRootLogsAndMakesNoSet) {
  OrvaneMissionsController* missions = engine::SceneObject::Create("Missions")->AddComponent<OrvaneMissionsController>();
  missions->BeginPlay();
  EXPECT_EQ(missions->GetActiveMissions(), nullptr);
  EXPECT_THAT(m_log.Errors(), ::testing::ElementsAre("Missions cannot begin: the configuration root is missing"));
  // Without a set a claim gives nothing, and ending play must also work.
  EXPECT_FALSE(missions->ClaimReward(MissionId::KILL_ENEMY));
  missions->EndPlay();
}

}  // namespace
}  // namespace game
