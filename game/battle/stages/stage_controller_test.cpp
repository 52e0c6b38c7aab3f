/*
 * Drives the stage controller through a whole battle: it starts one, kills enemies or asks for a
 * restart, and checks the stages, the stored amounts and the order of events. Tests that hold an
 * AsyncLoadsAtOnce can check results right after a call; those without it run frames until a
 * condition holds, which exposes the states in between. Changes to the stage configuration go in
 * before StartBattle, because stages are generated from it, while listeners that keep a journal
 * are added once the battle runs. Stages are mostly identified by their number.
 */
#include "game/battle/stages/stage_controller.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "framework/attributes/attribute_modifiers_statics.h"
#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/battle/stages/stage.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::BattleTest;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

// Fills in just the id and the number, which is what a restart is asked with; rewards and health
// stay at their defaults here.
StageData StageRequest(std::string a_id, std::int32_t a_num) {
  StageData data;
  data.id = std::move(a_id);
  data.num = a_num;
  return data;
}

// Gives -1 for a missing stage or one without data, so a failed expectation prints a number
// instead of crashing on null.
std::int32_t NumOf(const Stage* a_stage) { return a_stage && a_stage->Data() ? a_stage->Data()->num : -1; }

class StageControllerTest : public BattleTest {
 protected:
  // Gives the live configuration entry, not a copy, so a change affects the stages generated
  // afterwards. The first test checks that entry 0 really is the common chain.
  StageDataGenerator& Common() { return (*Configs().stages.data)[0]; }
  // Restarts at once at a stage of the common chain.
  void RestartAt(std::int32_t a_num) {
    // The number is compared straight after the call, so the caller must hold an AsyncLoadsAtOnce.
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_TRUE(Stages().ResetStage(StageRequest(Id::COMMON, a_num)));
    ASSERT_EQ(NumOf(Current()), a_num);
  }
  // Counts the end of play of every stage alive now, by number.
  void CountStageEnds() {
    // Stages made after this call are not counted, so it has to run before the action under test.
    // The number is captured now, and the object's index keeps the subscriptions of different
    // stages apart.
    for (Stage* stage : Stages().Owner().GetComponentsInChildren<Stage>()) {
      const std::int32_t num = NumOf(stage);
      stage->e_onStageEndPlay.Add(&Listener(), static_cast<std::uintptr_t>(stage->Id().index), [this, num](Stage&) { ++m_ends[num]; });
    }
  }
  std::vector<std::int32_t> LiveStageNumbers() {
    std::vector<std::int32_t> nums;
    for (Stage* stage : Stages().Owner().GetComponentsInChildren<Stage>()) {
      // A stage that has ended play can remain a child until it is destroyed, so it is left out.
      if (!stage->HasEndedPlay()) nums.push_back(NumOf(stage));
    }
    return nums;
  }

  // Ends of play by stage number; a number without an entry has not ended.
  std::map<std::int32_t, int> m_ends;
};

TEST_F(StageControllerTest, PlayBeginsOnTheStoredStageWithTheNextStageWaitingAtItsAnchor) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  // Guards the Common() helper, which takes the first configured chain without looking at its id.
  ASSERT_EQ(Configs().stages.Find(Id::COMMON)->id, Common().id);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Data()->id, Id::COMMON);
  EXPECT_EQ(NumOf(Current()), 0) << "a new game has no stage item: stage 0";
  EXPECT_TRUE(Current()->IsActive()) << "made at the origin, it begins at once";
  EXPECT_EQ(Stages().StageTotalHP(), Current()->CalculateTotalUnitsHp());
  EXPECT_EQ(Stages().StageCurrentHP(), Stages().StageTotalHP());
  ASSERT_NE(Stages().NextStage(), nullptr);
  EXPECT_EQ(NumOf(Stages().NextStage()), 1);
  // The battle scene's anchor lies at x = 14, away from the origin, which is why a stage starting
  // from there has to slide in.
  EXPECT_EQ(Stages().NextStage()->GetTransform().Position(), engine::Vec3(14.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Stages().NextStage()->IsActive());
  EXPECT_EQ(&Stages().GetCurrentStageEntrance(), Current()->Entrance());
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

TEST_F(StageControllerTest, AKillPaysItsRewardsLeavesTheTeamAndCompletesTheStageInOneCall) {
  const engine::AsyncLoadsAtOnce atOnce;
  // With its first two numbers zero, the amount function gives a constant 1 per kill. It must be
  // in place before the battle starts, since a stage carries the rewards it was generated with.
  Common().enemyKilLReward.push_back({Ferrule::Item("KEY", "KILL", 0), {0.0f, 0.0f, 1.0f}});
  ASSERT_TRUE(StartBattle());
  RestartAt(4);  // a boss closes every fifth stage
  Stage* stage = Current();
  std::vector<Unit*> enemies = Enemies(stage);
  ASSERT_EQ(enemies.size(), 4u) << "three enemies and the boss";
  // The boss is the last of the enemy team; the cast below makes sure of it, as the loop that
  // follows spares the last unit.
  Unit* boss = enemies.back();
  ASSERT_NE(dynamic_cast<Unit_EnemyBoss*>(boss), nullptr);
  // The ordinary enemies fall before the journal has listeners, so it records the boss's kill and
  // the completion alone.
  for (std::size_t i = 0; i + 1 < enemies.size(); ++i) Kill(*enemies[i]);
  ASSERT_FALSE(stage->IsCompleted());

  std::vector<std::string> journal;
  const auto tag = [](int a_n) { return static_cast<std::uintptr_t>(a_n); };
  GameWideEvents::e_onItemChange.Add(&Listener(), tag(1), [&](Ferrule::Item& a_item, std::int32_t, bool) { journal.push_back("item " + a_item.TypeIDPair()); });
  GameWideEvents::e_onBigNumChange.Add(&Listener(), tag(2), [&](Ferrule::BigNum& a_num, const Ferrule::BigNum&) { journal.push_back("big " + a_num.id); });
  GameWideEvents::e_onStageProgress.Add(&Listener(), tag(3), [&](const mpz_class& a_current, const mpz_class&) {
    journal.push_back("progress " + a_current.get_str());
  });
  // Looks the unit up in its team during the event, to show that listeners of a kill still find it
  // there.
  GameWideEvents::e_onUnitEndPlay.Add(&Listener(), tag(4), [&](IUnit& a_unit) {
    const UnitsController::TeamUnits* team = stage->Units()->GetTeamUnits(ETeam::ENEMY);
    const bool inTeam = team && std::any_of(team->begin(), team->end(), [&](const engine::Ref<Unit>& a_ref) { return a_ref.Get() == &a_unit; });
    journal.push_back(inTeam ? "end-play, still in its team" : "end-play, out of its team");
  });
  // By completion the boss must have left its team, although both events come out of the same hit.
  GameWideEvents::e_onStageComplete.Add(&Listener(), tag(6), [&](IStage&, double) {
    const UnitsController::TeamUnits* team = stage->Units()->GetTeamUnits(ETeam::ENEMY);
    journal.push_back(team && team->empty() ? "complete, the team empty" : "complete, the team not empty");
  });

  // Ten times the boss's health checks that the progress stops at 0 and does not go negative. The
  // journal then reads in three parts: the progress, the kill's rewards up to the end of play, and
  // the completion's rewards up to the complete event. No partner reward appears, because stage 4
  // is shown as 5.
  Hit(*boss, stage->Data()->bossHp * 10);  // an overkill
  EXPECT_THAT(journal, ElementsAre("progress 0", "item KEY_KILL", "big PARTS", "big PET_UP", "big SOFT", "big XP",
                                   "end-play, still in its team", "item STAGE_COMMON", "big SOFT", "item STAGE_MAX_COMMON",
                                   "complete, the team empty"));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS), 3 + 10) << "3 to begin with";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PET_UP), 5);
  EXPECT_EQ(MainGameMode::GetItemAmount("KEY", "KILL"), 4) << "one per kill, the boss's too";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 1) << "the completion reward is what moves the stage";
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

// Each case sets the best stage, restarts at a stage and completes it, then compares the best and
// the partner reward.
TEST_F(StageControllerTest, CompletingAStageRaisesTheBestStageAndPaysThePartnerRewardOfEveryTenthStage) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  struct Case {
    std::int32_t num;
    std::int32_t bestBefore;
    std::int32_t bestAfter;
    std::int32_t partner;
  };
  // Stage 9 over best 2 gains 7 and gives 9, while stage 99 over best 99 gains 1 and gives 100.
  // Stage 49 under best 60 leaves the best alone but still pays 20, since the partner reward does
  // not depend on the best. Stage 10 is shown as 11 and pays nothing.
  const Case cases[] = {
      {0, 0, 1, 0},   {1, 1, 2, 0},      {9, 2, 9, 5},      {10, 0, 10, 0},    {49, 60, 60, 20},
      {99, 99, 100, 50}, {149, 0, 149, 20}, {199, 198, 199, 50}, {299, 0, 299, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.num));
    // The item stays in the store from one case to the next, so its amount is overwritten; it is
    // added when it does not exist yet.
    Ferrule::Item* best = MainGameMode::Get(Type::STAGE_MAX, Id::COMMON);
    if (best) {
      best->amount = c.bestBefore;
    } else {
      MainGameMode::Add(Ferrule::Item(Type::STAGE_MAX, Id::COMMON, c.bestBefore));
    }
    // The balance grows from case to case, so the reward is measured as a difference.
    const mpz_class partnerBefore = MainGameMode::GetBigNumAmount(Id::PARTNER_1);
    RestartAt(c.num);
    KillAll();
    // The completed stage is still sliding out at this point, so it can be reached as the previous
    // stage.
    ASSERT_TRUE(Stages().PreviousStage() && Stages().PreviousStage()->IsCompleted());
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE_MAX, Id::COMMON), c.bestAfter);
    EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTNER_1) - partnerBefore, c.partner);
  }
}

// Runs without immediate loads, so that the moment after the kill, the slide and the departure can
// be checked separately.
TEST_F(StageControllerTest, ACompletedStageSlidesOutWhileTheNextSlidesInAndTheGameIsSaved) {
  ASSERT_TRUE(StartBattle());
  // The kill must not come before the next stage exists, because the test follows that stage as it
  // becomes current.
  ASSERT_TRUE(RunUntil([&] { return Stages().NextStage() != nullptr; }));
  std::vector<std::string> journal;
  GameWideEvents::e_onStagePreBegin.Add(&Listener(), 1, [&](IStage& a_stage) { journal.push_back("pre-begin " + std::to_string(a_stage.Data()->num)); });
  GameWideEvents::e_onStageBegin.Add(&Listener(), 2, [&](IStage& a_stage) { journal.push_back("begin " + std::to_string(a_stage.Data()->num)); });
  GameWideEvents::e_onStageEndPlay.Add(&Listener(), 3, [&](IStage& a_stage) { journal.push_back("end " + std::to_string(a_stage.Data()->num)); });
  GameWideEvents::e_onStageComplete.Add(&Listener(), 4, [&](IStage& a_stage, double a_seconds) {
    journal.push_back("complete " + std::to_string(a_stage.Data()->num) + " after " + std::to_string(static_cast<int>(a_seconds)) + " s");
  });
  const engine::Ref<Stage> first = Current();
  const engine::Ref<Stage> second = Stages().NextStage();
  // Subscribed on the stage itself, not through the event hub, so the journal notes the end even
  // though the controller no longer relays it.
  first->e_onStageEndPlay.Add(&Listener(), 5, [&](Stage&) { journal.push_back("stage 0 gone"); });
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "") << "nothing saved yet";

  // The clock moves without running frames, so the completion time is the 42 seconds put in here.
  m_clock.AdvanceSeconds(42.0);
  KillAll();
  // Stage 1 is current by now but has not begun: the switch first waits for stage 2 to be made, so
  // no pre-begin is in the journal yet.
  EXPECT_THAT(journal, ElementsAre("complete 0 after 42 s"));
  EXPECT_NE(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "") << "saved at once, without waiting for the slide";
  EXPECT_EQ(Current(), second.Get()) << "the next stage is current at once";
  EXPECT_EQ(Stages().NextStage(), nullptr) << "and no longer next";

  ASSERT_TRUE(RunUntil([&] { return Current()->IsActive(); }));
  EXPECT_EQ(second->GetTransform().Position(), engine::Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(NumOf(Stages().NextStage()), 2);
  EXPECT_EQ(Stages().NextStage()->GetTransform().Position(), engine::Vec3(14.0f, 0.0f, 0.0f));
  // The handle goes empty when the stage is destroyed, which happens after its slide out and so
  // later than the begin of stage 1.
  ASSERT_TRUE(RunUntil([&] { return !first; }));
  EXPECT_THAT(journal, ElementsAre("complete 0 after 42 s", "pre-begin 1", "begin 1", "stage 0 gone"))
      << "the stage that left is not the controller's any more: its end is not relayed";
  EXPECT_EQ(Stages().PreviousStage(), nullptr);
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());

  m_stored.Restart();
  // Reading the record into a fresh store shows that the stage item was written with amount 1, not
  // merely changed in memory.
  Ferrule::ItemStore stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, stored), Ferrule::StoredRead::Loaded);
  ASSERT_NE(stored.Get(Type::STAGE, Id::COMMON), nullptr);
  EXPECT_EQ(stored.Get(Type::STAGE, Id::COMMON)->amount, 1);
}

TEST_F(StageControllerTest, ARestartIsRefusedWhileOneRunsAndAcceptedOnceItHasEnded) {
  ASSERT_TRUE(StartBattle());
  // Starting the battle runs a restart of its own; a request made during it would be refused.
  ASSERT_TRUE(RunUntil([&] { return !Stages().ResetStageTaskInProgress(); }));
  EXPECT_TRUE(Stages().ResetStage(StageRequest(Id::COMMON, 7)));
  EXPECT_FALSE(Stages().ResetStage(StageRequest(Id::COMMON, 8)));
  EXPECT_THAT(UnexpectedErrors(), ElementsAre("Stage reset task is still running!"));
  ASSERT_TRUE(RunUntil([&] { return !Stages().ResetStageTaskInProgress(); }));
  EXPECT_EQ(NumOf(Current()), 7);
  EXPECT_EQ(NumOf(Stages().NextStage()), 8);
  // A third request is accepted, so neither the finished restart nor the refused one left the
  // guard set.
  EXPECT_TRUE(Stages().ResetStage(StageRequest(Id::COMMON, 3)));
}

// Stage 0 is completed, stage 1 becomes current and the switch waits for stage 2. The restart at 5
// then ends 0 and 1, and stage 2 arrives for a sequence that is over.
TEST_F(StageControllerTest, ARestartWhileTheSwitchWaitsEndsEachStageOnceAndTheLateArrivalChangesNothing) {
  ASSERT_TRUE(StartBattle());
  ASSERT_TRUE(RunUntil([&] { return Stages().NextStage() != nullptr; }));
  // Stands for something that others hang on a stage; it must be moved off before the stage is
  // destroyed.
  engine::SceneObject* squad = engine::SceneObject::Create("Squad", Current()->Entrance());
  const engine::Ref<engine::SceneObject> squadRef(squad);
  // Called while stages 0 and 1 are alive, so these two are counted; stage 2 does not exist yet
  // and is checked through the live stages instead.
  CountStageEnds();

  KillAll();  // the switch now waits for the stage after the next
  ASSERT_EQ(NumOf(Stages().PreviousStage()), 0);
  ASSERT_EQ(NumOf(Current()), 1);
  ASSERT_TRUE(Stages().ResetStage(StageRequest(Id::COMMON, 5)));
  ASSERT_TRUE(RunUntil([&] { return !Stages().ResetStageTaskInProgress(); }));
  // Leaves time for the late stage to arrive and for dropped objects to go; checking sooner could
  // pass before anything had arrived.
  Frames(10);

  EXPECT_EQ(m_ends, (std::map<std::int32_t, int>{{0, 1}, {1, 1}})) << "each stage of the old sequence ended once";
  EXPECT_EQ(NumOf(Current()), 5);
  EXPECT_EQ(NumOf(Stages().NextStage()), 6);
  EXPECT_EQ(Stages().PreviousStage(), nullptr);
  EXPECT_THAT(LiveStageNumbers(), ::testing::UnorderedElementsAre(5, 6)) << "the stage 2 the switch waited for was dropped";
  ASSERT_TRUE(squadRef) << "the squad outlives the stage it stood on";
  // The squad now hangs on the controller's own object, the parent of the stages.
  EXPECT_EQ(squadRef->Parent(), &Stages().Owner());
  EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

// Breaks a restart in two places, first at generating the data and then at instantiating the
// template, and after each shows that an ordinary restart works again.
TEST_F(StageControllerTest, ARestartThatCannotMakeItsStageEndsAndLeavesTheNextRestartFree) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  struct Case {
    StageData request;
    bool breakTemplate;
    std::vector<std::string> errors;
  };
  const std::string address = StageController::StageTemplateAddress();
  const Case cases[] = {
      {StageRequest("RAID_NOPE", 3), false,
       {"Unable to generate stage RAID_NOPE 3! Please fix it!", "Unable to restart the stage sequence at stage RAID_NOPE 3!"}},
      {StageRequest(Id::COMMON, 3), true,
       {"Something went wrong! Unable to instantiate stage! " + address, "Unable to restart the stage sequence at stage COMMON 3!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.id);
    // Replaces the stage template with one that builds an object without a Stage on it.
    if (c.breakTemplate) engine::Templates::Register(address, [](engine::SceneObject&) {});
    m_log.Clear();
    // The restart is accepted although it fails: the result tells that it was started, not that a
    // stage was made.
    EXPECT_TRUE(Stages().ResetStage(c.request));
    EXPECT_FALSE(Stages().ResetStageTaskInProgress());
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Stages().NextStage(), nullptr);
    EXPECT_EQ(UnexpectedErrors(), c.errors);
    // Asked after the errors were compared, because this call logs a line of its own.
    EXPECT_EQ(&Stages().GetCurrentStageEntrance(), &Stages().Owner());
    EXPECT_TRUE(m_log.Contains("Stage entrance is null!"));

    // Restores the stage template, without which the restart below would fail like the one before
    // it.
    RegisterBattleTemplates();
    EXPECT_TRUE(Stages().ResetStage(StageRequest(Id::COMMON, 2)));
    EXPECT_EQ(NumOf(Current()), 2);
    EXPECT_EQ(NumOf(Stages().NextStage()), 3);
  }
}

TEST_F(StageControllerTest, AStageThatBeginsAtOnceStillEndsThePreviousOne) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  // Moving the anchor does not move the stage already waiting at the old place, so the restart
  // that follows is needed to put a new one at the origin.
  Stages().m_nextStagePosition->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  RestartAt(0);
  ASSERT_EQ(Stages().NextStage()->GetTransform().Position(), engine::Vec3(0.0f, 0.0f, 0.0f));
  // Kept as a handle because the controller lets go of this stage at once; it is the way to see
  // that the stage still goes.
  const engine::Ref<Stage> first = Current();
  KillAll();
  EXPECT_TRUE(Current()->IsActive()) << "no slide from an anchor at the origin";
  EXPECT_EQ(Stages().PreviousStage(), nullptr) << "emptied by the begin";
  ASSERT_TRUE(RunUntil([&] { return !first; }, 300)) << "the previous stage still slides out and goes";
}

// Three enemies of 12 make 36. A hit of 5 leaves 31 and the modifier of 4 leaves 27. The final
// hits take what each enemy has left, 7, 8 and 12, giving 20, 12 and 0.
TEST_F(StageControllerTest, TheProgressCountsEveryHealthLossOnceAndReachesZeroWithTheLastKill) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  std::vector<std::string> progress;
  GameWideEvents::e_onStageProgress.Add(&Listener(), 1, [&](const mpz_class& a_current, const mpz_class& a_total) {
    progress.push_back(a_current.get_str() + "/" + a_total.get_str());
  });
  int floatChanges = 0;
  GameWideEvents::e_onStageUnitAttributeChange.Add(&Listener(), 2, [&](const Ferrule::Attribute&, const Ferrule::AttributeModifier&) { ++floatChanges; });
  std::vector<Unit*> enemies = Enemies(Current());
  ASSERT_EQ(enemies.size(), 3u);
  ASSERT_EQ(Stages().StageTotalHP(), 36) << "three enemies of 12";

  Hit(*enemies[0], 5);
  // A modifier applied in both its forms, as item modifiers are, changes the health once.
  Ferrule::AttributeSet* set = enemies[1]->Attributes();
  // Gives the enemy a float HEALTH beside its big one, so the same loss can be applied to both;
  // only the big one may move the progress.
  set->AddAttribute({kHealth, 0.0f, 100.0f, 12.0f});
  const Ferrule::AttributeModifier loss{kHealth, Ferrule::EModifierType::ADD, -4.0f};
  set->ApplyAttributeModifier(loss);
  set->ApplyBigAttributeModifier(Ferrule::AttributeModifiersStatics::ToBigAttributeModifier(loss));
  // Far more than any enemy has left, so the loss that counts is the remaining health and not the
  // 1000.
  for (Unit* enemy : enemies) Hit(*enemy, 1000);

  EXPECT_THAT(progress, ElementsAre("31/36", "27/36", "20/36", "12/36", "0/36"));
  EXPECT_EQ(floatChanges, 2) << "the float changes are relayed (the add and the modifier) but count for nothing";
}

// A floating number that records what it is asked to show.
class RecordingNumber : public engine::Component, public IDeltaScoreVisual {
 public:
  // Static, so it gathers the numbers of every pooled instance; it also outlives a test, which is
  // why the test clears it first.
  static inline std::vector<DeltaScoreShowData> s_shown;
  void Show(const DeltaScoreShowData& a_data) override { s_shown.push_back(a_data); }
};

// Ten kills paying one reward each must use slots 0 to 7 and then 0 and 1 again.
TEST_F(StageControllerTest, KillNumbersTakeTheEightSlotsInTurn) {
  const engine::AsyncLoadsAtOnce atOnce;
  RecordingNumber::s_shown.clear();
  // Registered before the pool is built, since the pool makes its objects from this address.
  engine::Templates::Register("Assets/Test/Number.prefab", [](engine::SceneObject& a_root) {
    a_root.AddComponent<Ferrule::PoolObject>();
    a_root.AddComponent<RecordingNumber>();
  });
  engine::BuildObject("ThePool", [](engine::SceneObject& a_object) {
    a_object.AddComponent<Ferrule::TheObjectPool>()->m_pools =
        std::vector<Ferrule::TheObjectPool::Pool>{{Constants::VFX::DELTA_SCORE, {"Assets/Test/Number.prefab"}, 2, Ferrule::EResizePolicy::GROW}};
  });
  // With the XP reward left in, a kill would show two numbers and take two slots.
  Common().enemyKilLReward.resize(1);  // SOFT only
  // A constant 10 enemies is two more than there are slots, enough to see the index wrap.
  Common().enemiesAmountFunction = {0.0f, 0.0f, 10.0f};
  ASSERT_TRUE(StartBattle());
  KillAll();

  // The enemies' own hit numbers share the pool; only the kill numbers carry a reward's icon.
  std::vector<DeltaScoreShowData> kills;
  for (const DeltaScoreShowData& number : RecordingNumber::s_shown) {
    if (number.postfix.find("<sprite name=BIGNUM_") != std::string::npos) kills.push_back(number);
  }
  std::vector<std::int32_t> slots;
  for (const DeltaScoreShowData& number : kills) slots.push_back(number.index);
  EXPECT_THAT(slots, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0, 1));
  ASSERT_FALSE(kills.empty());
  const DeltaScoreShowData& first = kills.front();
  EXPECT_EQ(first.postfix, "+4<sprite name=BIGNUM_SOFT>") << "trunc(4) × trunc(0 / 3 + 1)";
  // The size after the kill number's scaling by 1.5, so the default radius is 128.
  EXPECT_EQ(first.radius, 192.0f);
  EXPECT_EQ(first.fontSize, 72.0f);
}

}  // namespace
}  // namespace game
