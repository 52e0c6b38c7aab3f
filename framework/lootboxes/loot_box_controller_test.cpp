/*
 * Runs the controller against a manual clock, scripted random numbers and a scoped store, and
 * checks slot states, events, logs and the stored row. Start wires up a controller and begins
 * play; Restart destroys it and starts another on the same store, which stands for the next run of
 * the game. Opening time follows the manual clock while the timer routine follows frames, so a
 * test moves the clock first and then runs frames, or calls SpeedUp, to have the time counted. A
 * first start already raises updates for its supply box, so tests that count updates reset the
 * counter beforehand.
 */
#include "framework/lootboxes/loot_box_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/lootboxes/loot_box_json.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/scripted_random.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

using EState = LootBoxData::EState;
using ::testing::ElementsAre;

// The key the encrypted row is found under on disk: SAVE_FILE_KEY followed by _cr.
constexpr const char* kStoredKey = "LootBoxesSaveKey_cr";

// A definition that needs a_openSeconds to open: the Item starts with amount 0 and has the seconds
// as its max.
std::shared_ptr<LootBoxData> Box(std::string a_id, std::int32_t a_openSeconds, std::string a_gachaId, std::int32_t a_draws) {
  auto box = std::make_shared<LootBoxData>();
  box->id = std::move(a_id);
  box->openConditions = Item("TIME", "OPEN", 0, a_openSeconds);
  box->gachaId = std::move(a_gachaId);
  box->rewardAmount = a_draws;
  return box;
}

// Only the id matters in a template slot; the box itself comes from the definition with that id.
std::shared_ptr<LootBoxData> TemplateSlot(std::string a_id) {
  auto slot = std::make_shared<LootBoxData>();
  slot->id = std::move(a_id);
  return slot;
}

// Four slots: a supply slot, two free slots and a fixed slot; one box other than supply
// boxes may open at a time.
std::shared_ptr<LootBoxConfigSO> MakeConfig() {
  auto config = std::make_shared<LootBoxConfigSO>();
  // RARE names M_CHEST, which exists below only as a multi-box, so opening it as a single box
  // yields no rewards.
  config->lootBoxes = {{Box("SUPPLY_DAILY", 60, "G_SUPPLY", 1), Box("COMMON", 100, "G_COMMON", 3),
                        Box("RARE", 300, "M_CHEST", 1), Box("STARTER", 10, "G_COMMON", 1)}};
  config->storeDataSettings.slots = {TemplateSlot("SUPPLY_DAILY"), TemplateSlot(""), TemplateSlot(""), TemplateSlot("STARTER")};
  config->storeDataSettings.simultaneousOpeningBoxesCount = 1;
  // Each gacha box has one item with equal lowest and highest amounts, so the result of a draw
  // does not depend on the random numbers.
  config->GACHAData.boxes = {{BoxData{"G_COMMON", std::vector<GachaItem>{{Item("CURRENCY", "SOFT", 10, 10), 1}}},
                              BoxData{"G_SUPPLY", std::vector<GachaItem>{{Item("CURRENCY", "HARD", 1, 1), 1}}}}};
  // M_CHEST gives two draws of G_COMMON and one or two of G_SUPPLY.
  config->GACHAData.multiBoxes = {{GachaMultiBox{"M_CHEST", std::vector<Item>{Item("", "G_COMMON", 2, 2), Item("", "G_SUPPLY", 1, 2)}}}};
  config->GACHAData.Build();
  return config;
}

// What the reward event carried, copied because the box leaves its slot after the event.
struct Reward {
  std::string box;
  std::int32_t amount;
  std::optional<std::vector<Item>> items;
};

class LootBoxControllerTest : public engine::testing::RuntimeTest {
 protected:
  LootBoxControllerTest() { m_config = MakeConfig(); }

  // A controller as a new run of the game makes it.
  LootBoxController* Start() {
    engine::SceneObject* object = engine::SceneObject::Create("LootBoxes");
    GACHA* gacha = object->AddComponent<GACHA>();
    gacha->SetRandom(&m_random);
    LootBoxController* controller = object->AddComponent<LootBoxController>();
    controller->data = m_config;
    controller->gacha = gacha;
    // Listeners are added before BeginPlay, otherwise the init event would be missed.
    controller->e_onInitDone.Add(this, 1, [this](const LootBoxStoreData&) { ++m_inits; });
    controller->e_onUpdate.Add(this, 2, [this](const LootBoxStoreData&) { ++m_updates; });
    controller->e_onLootBoxOpenReward.Add(
        this, 3, [this](const LootBoxData& a_box, std::int32_t a_amount, const std::optional<std::vector<Item>>& a_reward) {
          m_rewards.push_back({a_box.id, a_amount, a_reward});
        });
    controller->BeginPlay();
    return controller;
  }
  // The next run: what was committed survives, the old controller is gone.
  LootBoxController* Restart(LootBoxController* a_old) {
    // a_old is gone after this, so tests must go on with the returned controller. The clock and
    // m_rewards carry over.
    engine::Destroy(&a_old->Owner(), true);
    m_stored.Restart();
    m_inits = m_updates = 0;
    m_log.Clear();
    return Start();
  }
  static std::optional<LootBoxStoreData> Stored() { return LootBoxController::Load(); }

  testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  // Declared after m_clock, which it refers to, so that it is built later and destroyed earlier.
  engine::ScopedClock m_scopedClock{m_clock};
  testing::ScriptedRandom m_random;
  std::shared_ptr<LootBoxConfigSO> m_config;
  int m_inits = 0;
  int m_updates = 0;
  std::vector<Reward> m_rewards;
};

TEST_F(LootBoxControllerTest, TheFirstStartMakesANewRowWithReadySupplyBoxes) {
  LootBoxController* boxes = Start();
  EXPECT_TRUE(m_log.Contains("Init new Loot boxes store for player!"));
  EXPECT_EQ(m_inits, 1);
  const LootBoxData* supply = boxes->GetMyBox(0);
  ASSERT_TRUE(supply);
  EXPECT_EQ(supply->state, EState::READY_TO_OPEN);
  EXPECT_EQ(supply->openConditions.amount, 60);
  // The box is ready because its start was moved back by its whole opening time of 60 seconds.
  EXPECT_EQ(supply->timeLabel, engine::DateTime::UtcNow() - engine::Duration::FromSeconds(60));
  ASSERT_TRUE(boxes->GetMyBox(3)) << "a fixed slot has its box from the start";
  EXPECT_EQ(boxes->GetMyBox(3)->id, "STARTER");
  EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
  // Slot 0 holds the supply box, so the first free slot is 1.
  EXPECT_EQ(boxes->FreeSlotIndex(), 1);
  EXPECT_EQ(boxes->PlayerBoxes()->simultaneousOpeningBoxesCount, 1);
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->slots.size(), 4u);
  EXPECT_FALSE(m_stored.DiskString(kStoredKey).empty());
}

TEST_F(LootBoxControllerTest, QueriesBeforeBeginPlayFindNothing) {
  engine::SceneObject* object = engine::SceneObject::Create("LootBoxes");
  LootBoxController* boxes = object->AddComponent<LootBoxController>();
  EXPECT_EQ(boxes->FreeSlotIndex(), -1);
  EXPECT_EQ(boxes->FreeSlotsAmount(), 0);
  EXPECT_EQ(boxes->OpeningBoxAmount(false), 0);
  // With data set the id is found, so AddBox gets as far as the missing row and reports no free
  // slot.
  boxes->data = m_config;
  EXPECT_EQ(boxes->AddBox("COMMON"), -1);
  EXPECT_TRUE(m_log.Contains("There is no free slot!"));
  EXPECT_FALSE(Stored());
}

TEST_F(LootBoxControllerTest, ATappedBoxWalksFromNewToItsRewards) {
  LootBoxController* boxes = Start();
  EXPECT_EQ(boxes->AddBox("common"), 1) << "definitions are found ignoring case";
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::NEW);
  boxes->BoxAction(1, 0);
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::IDLE);
  boxes->BoxAction(1, 0);
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::OPENING);
  EXPECT_EQ(boxes->GetMyBox(1)->timeLabel, engine::DateTime::UtcNow());
  // Tapping an opening box moves its start 30 seconds back, and the count follows without the
  // timer.
  boxes->BoxAction(1, 30);
  EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, 30);

  boxes->ToggleTickCoroutine(true);
  // 30 + 69.4 = 99.4 seconds counts as 99, one short of the 100 that COMMON needs.
  m_clock.AdvanceSeconds(69.4);
  Frames(61);  // a second of game time: one tick
  EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, 99);
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::OPENING);
  // Now 100.4 seconds counts as 100, which reaches the max.
  m_clock.AdvanceSeconds(1.0);
  Frames(61);
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::READY_TO_OPEN);

  boxes->BoxAction(1, 0);
  ASSERT_EQ(m_rewards.size(), 1u);
  EXPECT_EQ(m_rewards[0].box, "COMMON");
  // The amount is the number of openings, not of draws.
  EXPECT_EQ(m_rewards[0].amount, 1);
  ASSERT_TRUE(m_rewards[0].items);
  EXPECT_EQ(m_rewards[0].items->size(), 3u) << "three draws a box";
  EXPECT_EQ(boxes->GetMyBox(1), nullptr) << "an opened box leaves its slot";
  EXPECT_EQ(Stored()->slots[1], nullptr);
}

TEST_F(LootBoxControllerTest, ElapsedSecondsRoundHalvesToEven) {
  LootBoxController* boxes = Start();
  boxes->AddBox("COMMON");
  boxes->StartOpen(1);
  // The elapsed times add up to 2.5, 3.5, 3.9 and 4.1 seconds: 2.5 goes down to 2 and 3.5 up to 4,
  // each to the even neighbour.
  for (const auto& [seconds, counted] : {std::pair{2.5, 2}, std::pair{1.0, 4}, std::pair{0.4, 4}, std::pair{0.2, 4}}) {
    m_clock.AdvanceSeconds(seconds);
    // A speed-up of 0 seconds only counts again, which saves running the timer.
    boxes->SpeedUp(1, 0);
    EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, counted) << "after " << seconds << " s more";
  }
}

TEST_F(LootBoxControllerTest, ASpeedUpOfTheRemainingTimeMakesTheBoxReadyAtOnce) {
  LootBoxController* boxes = Start();
  boxes->AddBox("COMMON");
  boxes->StartOpen(1);
  m_updates = 0;
  boxes->SpeedUp(1, 100);
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::READY_TO_OPEN);
  EXPECT_EQ(m_updates, 2) << "one for readiness, one for the speed-up";

  // COMMON is ready but still in slot 1, so RARE goes into slot 2.
  boxes->AddBox("RARE");
  m_updates = 0;
  boxes->SpeedUp(2, 100);
  EXPECT_EQ(m_updates, 0) << "a box that has not started is not sped up";
  EXPECT_EQ(boxes->GetMyBox(2)->openConditions.amount, 0);
}

TEST_F(LootBoxControllerTest, TheOpeningLimitLeavesSupplyBoxesOut) {
  LootBoxController* boxes = Start();
  boxes->AddBox("COMMON");
  boxes->AddBox("RARE");
  boxes->StartOpen(1);
  m_log.Clear();
  boxes->StartOpen(2);
  // Comparing the whole list proves that the refusal is the only error logged.
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Simultaneous opening boxes limit reached!"});
  EXPECT_EQ(boxes->GetMyBox(2)->state, EState::NEW);
  EXPECT_TRUE(boxes->OpeningLimitReached());

  boxes->OpenSlot(0, false);  // the supply box starts again whatever the limit
  EXPECT_EQ(boxes->GetMyBox(0)->state, EState::OPENING);
  // Slots 0 and 1 are both opening; leaving out the supply box gives 1, which is the limit.
  EXPECT_EQ(boxes->OpeningBoxAmount(false), 2);
  EXPECT_EQ(boxes->OpeningBoxAmount(true), 1);
}

TEST_F(LootBoxControllerTest, AnOpenedSupplyBoxStaysAndStartsAgain) {
  LootBoxController* boxes = Start();
  // The clock moves so that the new start time differs from the time of the first start.
  m_clock.AdvanceSeconds(5.0);
  boxes->BoxAction(0, 0);
  ASSERT_EQ(m_rewards.size(), 1u);
  EXPECT_THAT(*m_rewards[0].items, ElementsAre(Item("CURRENCY", "HARD", 1, 0)));
  const LootBoxData* supply = boxes->GetMyBox(0);
  ASSERT_TRUE(supply);
  EXPECT_EQ(supply->state, EState::OPENING);
  EXPECT_EQ(supply->openConditions.amount, 0);
  EXPECT_EQ(supply->timeLabel, engine::DateTime::UtcNow());
}

TEST_F(LootBoxControllerTest, AMultiBoxOpeningIsDecidedByTheMultiBox) {
  LootBoxController* boxes = Start();
  boxes->AddBox("RARE");
  // With zeros the range of 1 to 2 for G_SUPPLY gives a single draw, hence one HARD item after the
  // two SOFT ones.
  m_random.PushUnits({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  boxes->OpenSlot(1, true);
  ASSERT_EQ(m_rewards.size(), 1u);
  EXPECT_THAT(*m_rewards[0].items, ElementsAre(Item("CURRENCY", "SOFT", 10, 0), Item("CURRENCY", "SOFT", 10, 0),
                                               Item("CURRENCY", "HARD", 1, 0)));

  // The opened RARE has left slot 1, so the second one lands there again.
  boxes->AddBox("RARE");
  boxes->OpenSlot(1, false);
  ASSERT_EQ(m_rewards.size(), 2u);
  EXPECT_EQ(m_rewards[1].items, std::nullopt) << "no gacha box of that id";
}

TEST_F(LootBoxControllerTest, BadSlotsAndIdsChangeNothing) {
  LootBoxController* boxes = Start();
  m_log.Clear();
  m_updates = 0;
  EXPECT_EQ(boxes->GetMyBox(-1), nullptr);
  // The row has four slots, so 4 is the first index past its end.
  EXPECT_EQ(boxes->GetMyBox(4), nullptr);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"GetMyBox -> Bad Parameters!", "GetMyBox -> Bad Parameters!"}));
  boxes->RemoveBoxFromSlot(4);
  boxes->BoxAction(1, 0);  // an empty slot
  // Empty slots are passed over without an event, unlike an index outside the row, which is
  // logged.
  boxes->OpenSlot(2, false);
  m_log.Clear();
  // The slot lookup is silent for an empty slot, so this error comes from StartOpen itself.
  boxes->StartOpen(1);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unablet o fidn box in slot! 1"});
  EXPECT_EQ(boxes->AddBox("EPIC"), -1);
  EXPECT_TRUE(m_log.Contains("Unable to find loot box by UID: EPIC"));
  EXPECT_EQ(m_updates, 0);
  EXPECT_TRUE(m_rewards.empty());

  // Two boxes fill free slots 1 and 2; the third finds none, as the supply and fixed slots are
  // taken.
  boxes->AddBox("COMMON");
  boxes->AddBox("COMMON");
  EXPECT_EQ(boxes->AddBox("COMMON"), -1);
  EXPECT_TRUE(m_log.Contains("There is no free slot!"));
}

TEST_F(LootBoxControllerTest, TheTimerRoutineIsRecordedUntilTurnedOff) {
  LootBoxController* boxes = Start();
  boxes->ToggleTickCoroutine(false);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Unable to stop coroutine: Tick Coroutine is not running!"});
  boxes->ToggleTickCoroutine(true);
  boxes->ToggleTickCoroutine(true);
  EXPECT_TRUE(m_log.Contains("Tick Coroutine is already running!"));

  boxes->AddBox("COMMON");
  boxes->StartOpen(1);
  // Switching the object off ends the routine, and switching it on again does not bring it back.
  boxes->Owner().SetActive(false);
  boxes->Owner().SetActive(true);
  m_clock.AdvanceSeconds(50.0);
  Frames(130);
  EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, 0) << "the routine ended with the object";
  m_log.Clear();
  boxes->ToggleTickCoroutine(true);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{"Tick Coroutine is already running!"}) << "still recorded";
  // Stopping clears the recorded handle of the ended routine, which makes the next start possible.
  boxes->ToggleTickCoroutine(false);
  boxes->ToggleTickCoroutine(true);
  // No frames run in between: the first pass of the new routine has already counted the 50
  // seconds.
  EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, 50) << "counts at once when started";
}

TEST_F(LootBoxControllerTest, ARestartRestoresTheBoxesAndRenewsFixedSlots) {
  LootBoxController* boxes = Start();
  boxes->AddBox("COMMON");
  boxes->StartOpen(1);
  // Copied, because Restart destroys the box it is read from.
  const engine::DateTime started = boxes->GetMyBox(1)->timeLabel;
  // The changed state is what shows later that the fixed slot was filled anew rather than
  // restored.
  boxes->SetIdle(3);  // the fixed box, changed
  // Opened at the same clock time as slot 1, so both boxes should count 40 seconds after the
  // restart.
  boxes->OpenSlot(0, false);

  m_clock.AdvanceSeconds(40.0);  // the game is closed meanwhile
  boxes = Restart(boxes);
  EXPECT_FALSE(m_log.Contains("Init new Loot boxes store for player!"));
  EXPECT_EQ(boxes->GetMyBox(1)->state, EState::OPENING);
  EXPECT_EQ(boxes->GetMyBox(1)->timeLabel, started);
  EXPECT_EQ(boxes->GetMyBox(3)->state, EState::NONE) << "a fresh copy of the fixed box";
  EXPECT_EQ(boxes->GetMyBox(0)->state, EState::OPENING) << "the supply box goes on opening";
  // The restored counts are brought up to date by the timer's first pass.
  boxes->ToggleTickCoroutine(true);
  EXPECT_EQ(boxes->GetMyBox(1)->openConditions.amount, 40) << "opening time ran on while closed";
  EXPECT_EQ(boxes->GetMyBox(0)->openConditions.amount, 40);
}

TEST_F(LootBoxControllerTest, AStoredRowIsReconciledWithTheTemplate) {
  LootBoxStoreData stored;
  // Opening time, gacha id and draws all differ from the definition, so it shows which of them are
  // renewed.
  auto supply = Box("SUPPLY_DAILY", 999, "G_OLD", 7);
  supply->state = EState::IDLE;
  supply->openConditions.amount = 20;
  // Slot 1 is free in the template, so a stored supply box does not belong there.
  auto strayed = Box("SUPPLY_WEEKLY", 50, "G_SUPPLY", 1);
  auto kept = Box("COMMON", 100, "G_COMMON", 3);
  kept->state = EState::NEW;
  // Four slots, as in the template, so the row is reconciled instead of replaced. The COMMON box
  // in the last one sits in the fixed slot and gives way to STARTER.
  stored.slots = {supply, strayed, kept, Box("COMMON", 100, "G_COMMON", 3)};
  stored.simultaneousOpeningBoxesCount = 5;
  Persistence::SaveEncrypted(LootBoxController::SAVE_FILE_KEY, stored);

  LootBoxController* boxes = Start();
  const LootBoxData* daily = boxes->GetMyBox(0);
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->openConditions.max, 60) << "the definition's opening time";
  EXPECT_EQ(daily->rewardAmount, 1);
  EXPECT_EQ(daily->gachaId, "G_OLD") << "only the opening time and draws are renewed";
  // Starting also sets the stored count of 20 back to 0.
  EXPECT_EQ(daily->state, EState::OPENING) << "an idle supply box starts opening";
  EXPECT_EQ(boxes->PlayerBoxes()->slots[1], nullptr) << "a supply box outside a supply slot is removed";
  EXPECT_EQ(boxes->GetMyBox(2)->state, EState::NEW);
  EXPECT_EQ(boxes->GetMyBox(3)->id, "STARTER");
  EXPECT_EQ(boxes->PlayerBoxes()->simultaneousOpeningBoxesCount, 1) << "from the template";
  EXPECT_EQ(Stored()->simultaneousOpeningBoxesCount, 1);
}

TEST_F(LootBoxControllerTest, ARowOfAnotherLengthIsReplaced) {
  LootBoxStoreData stored;
  // One slot against the template's four: the stored row is dropped, and its COMMON box with it.
  stored.slots = {Box("COMMON", 100, "G_COMMON", 3)};
  Persistence::SaveEncrypted(LootBoxController::SAVE_FILE_KEY, stored);
  LootBoxController* boxes = Start();
  EXPECT_TRUE(m_log.Contains("Init new Loot boxes store for player!"));
  EXPECT_EQ(boxes->PlayerBoxes()->slots.size(), 4u);
}

TEST_F(LootBoxControllerTest, TemplateSlotsWithoutDefinitionsKeepTheRowStable) {
  // Neither GONE id has a definition, which shows how a missing one is handled for a supply slot
  // and for a fixed slot.
  m_config->storeDataSettings.slots = {TemplateSlot("SUPPLY_GONE"), TemplateSlot(""), TemplateSlot("FIXED_GONE")};
  LootBoxController* boxes = Start();
  ASSERT_EQ(boxes->PlayerBoxes()->slots.size(), 3u) << "a supply slot without a definition stays, empty";
  EXPECT_EQ(boxes->PlayerBoxes()->slots[0], nullptr);
  ASSERT_TRUE(boxes->PlayerBoxes()->slots[2]);
  EXPECT_EQ(boxes->PlayerBoxes()->slots[2]->id, "") << "a fixed slot without a definition holds an empty box";
  EXPECT_EQ(boxes->FreeSlotsAmount(), 2) << "the empty box is not counted";
  EXPECT_EQ(boxes->FreeSlotIndex(), 0);

  // The empty supply slot is the first free one, so an ordinary box may take it.
  EXPECT_EQ(boxes->AddBox("COMMON"), 0);
  boxes = Restart(boxes);
  EXPECT_FALSE(m_log.Contains("Init new Loot boxes store for player!"));
  // Both rows have three slots, so the stored one is restored, and a box of another kind in a
  // supply slot is left alone.
  EXPECT_EQ(boxes->GetMyBox(0)->id, "COMMON") << "the player's box survives the restart";
}

}  // namespace
}  // namespace Ferrule
