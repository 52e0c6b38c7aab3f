/*
 * Tests the reset block through a real upgrades window: the refund and what the block shows, the
 * limit of one reset per local day across a restart, and the sum at the edge of the amount range.
 * Each test stores levels, makes the window, clicks the button and then reads the stores and
 * labels. The fixture's clock decides which local day it is, so the tests move it by hand to cross
 * midnight.
 */
#include "game/progression/upgrades/ui_reset_upgrades.h"

#include <gtest/gtest.h>

#include "framework/bignum/big_num_json.h"
#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "framework/utils/timer_format.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/progression/rewards/local_dates.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/image.h"

namespace game {
namespace {

using Ferrule::BigNum;
using Ferrule::Item;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

// The reset block of a shown upgrades window, play begun on Wednesday at 15:00 local time.
class ResetUpgradesTest : public testing::TimedPlayTest {
 protected:
  ResetUpgradesTest() {
    RegisterUpgradeScreenTemplates();
    LoadEnglish();
    StartRun();
  }
  // A separate void function because ASSERT_TRUE returns from its function, which a constructor
  // does not allow; the restart test also calls it to begin a second run.
  void StartRun() {
    BuildMode();
    ASSERT_TRUE(RunUntilPlaying());
    BuildMainUI();
  }
  // Returns null when the window template cannot be made, which the first test checks before it
  // uses the block.
  UIResetUpgrades* MakeBlock() {
    engine::SceneObject* window = engine::Templates::Instantiate(kUpgradesAndArtifactsAddress);
    return window ? window->GetComponentInChildren<UIResetUpgrades>() : nullptr;
  }
  // Adds to what is stored rather than setting it, so the result equals a_level only for an id
  // still at 0. The flag keeps the income multiplier out of the amount.
  static void Store(const char* a_id, std::int32_t a_level) { MainGameMode::Add(Item(Type::UPGRADE, a_id, a_level), true); }
  static std::int32_t Level(const char* a_id) { return MainGameMode::GetItemAmount(Type::UPGRADE, a_id); }
  static std::string Points() { return MainGameMode::GetBigNumAmount(Id::UPGRADE).get_str(); }
  // Upgrade levels worth 3 points back: DAMAGE at 2 cost 1 + 1 (1.25 rounds to 1),
  // INCOME_MF_SOFT at 1 cost 1, INCOME_MF_XP stored at 0 costs nothing; the two start-level
  // upgrades are kept whatever they cost.
  static void StoreLevels() {
    Store("DAMAGE", 2);
    Store("INCOME_MF_SOFT", 1);
    MainGameMode::Add(Item(Type::UPGRADE, "INCOME_MF_XP", 0), true);
    Store("MERGE_OBJECT_LEVEL", 3);
    Store("EQUIPMENT_LEVEL", 1);
  }
  static bool Shows(const engine::Ref<engine::SceneObject>& a_object) { return a_object->ActiveSelf(); }
};

// Follows one reset from the offer to the countdown. DAMAGE and INCOME_MF_SOFT return 2 + 1 = 3
// points, while the two kept upgrades hold levels but add nothing to the label or the balance.
TEST_F(ResetUpgradesTest, AResetGivesBackWhatTheLevelsCostAndKeepsTheStartLevelUpgrades) {
  StoreLevels();
  UIResetUpgrades* block = MakeBlock();
  ASSERT_TRUE(block);
  EXPECT_EQ(UIResetUpgrades::GetReturnCost().amount, 3);
  EXPECT_EQ(block->m_resetReward->Text(), "+3<sprite name=BIGNUM_UPGRADE>");
  EXPECT_TRUE(Shows(block->m_resetDescriptionParent));
  EXPECT_FALSE(Shows(block->m_resetUnavailableParent));
  EXPECT_FALSE(block->CountdownRunning());
  // The second pet skill runs: ordinary big-number grants would be tripled.
  MainGameMode::Add(Item(Type::PET_SKILL, "1", 1), true);

  block->m_resetUpgradesButton->Click();
  EXPECT_EQ(Points(), "3") << "exactly what was spent, no income multiplier";
  EXPECT_EQ(Level("DAMAGE"), 0);
  EXPECT_EQ(Level("INCOME_MF_SOFT"), 0);
  // Get still finds the entry, so the reset is a removal of the amount and not of the item; a
  // level of 0 alone could not tell the two apart.
  EXPECT_NE(MainGameMode::Get(Type::UPGRADE, "DAMAGE"), nullptr) << "the entry stays at 0";
  EXPECT_EQ(Level("MERGE_OBJECT_LEVEL"), 3);
  EXPECT_EQ(Level("EQUIPMENT_LEVEL"), 1);
  EXPECT_EQ(LocalDates::Load(SaveKey::RESET_UPGRADES_TIMER), Local(2024, 3, 6, 15, 0));

  EXPECT_FALSE(Shows(block->m_resetDescriptionParent));
  EXPECT_TRUE(Shows(block->m_resetUnavailableParent));
  // Sprite 1 is the background for a day already used.
  EXPECT_EQ(block->m_resetUpgradesButton->Owner().GetComponent<engine::Image>()->GetSprite(), block->m_resetBgSprites[1]);
  EXPECT_TRUE(block->CountdownRunning());
  // From 15:00 to midnight is 9 hours, or 32400 seconds; the label is filled at the start of the
  // routine, before its first wait.
  EXPECT_EQ(block->m_timerText->Text(), Ferrule::TimerFormat::TimeWithoutLocale(9 * 3600.0)) << "to the next local midnight";
  // The click's own redraw ran while the levels were still stored, so the 0 here shows that
  // removing them redrew the block again.
  EXPECT_EQ(block->m_resetReward->Text(), "+0<sprite name=BIGNUM_UPGRADE>");
}

// Clicks twice in one day, ends the run without an orderly close, and then carries the clock over
// midnight in a second run.
TEST_F(ResetUpgradesTest, OneResetALocalDayAndTheRefundSurvivesAKilledRun) {
  StoreLevels();
  UIResetUpgrades* block = MakeBlock();
  block->m_resetUpgradesButton->Click();
  // DAMAGE stands at 0 after the first reset, so this brings it to 4, a level the second click
  // would take if it were let through.
  Store("DAMAGE", 4);
  block->m_resetUpgradesButton->Click();
  EXPECT_EQ(Level("DAMAGE"), 4) << "a second reset the same day does nothing";
  EXPECT_EQ(Points(), "3");

  // The program is killed before any other save: the refund reached the disk with the date.
  EndRunAbruptly();
  // The saved data is read into fresh stores, so the checks see what reached the disk and not what
  // the ended run held in memory.
  Ferrule::BigNumStore bigNumbers;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_BIGNUM_STORE, bigNumbers), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(bigNumbers.Get(Id::UPGRADE).amount, 3);
  Ferrule::ItemStore items;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, items), Ferrule::StoredRead::Loaded);
  // The level is 0 and not 4: the 4 was stored after the reset's save and was lost with the run.
  EXPECT_EQ(items.Get(Type::UPGRADE, "DAMAGE")->amount, 0);

  // Still the same day in the next run; after local midnight the block offers it again.
  SetLocalNow(Local(2024, 3, 6, 23, 59, 59));
  StartRun();
  // One second before midnight the stored date still belongs to today, so the reset is not due.
  EXPECT_FALSE(UIResetUpgrades::IsResetTimerElapsed());
  UIResetUpgrades* again = MakeBlock();
  EXPECT_TRUE(again->CountdownRunning());
  SetLocalNow(Local(2024, 3, 7, 0, 0, 1));
  // Frames have to pass because the label changes only when the countdown's one-second wait ends.
  Frames(90);
  EXPECT_EQ(again->m_timerText->Text(), Ferrule::TimerFormat::TimeWithoutLocale(0.0)) << "the countdown rests at zero";
  EXPECT_TRUE(Shows(again->m_resetUnavailableParent)) << "it is not re-checked until the next redraw";
  // Switching the object off and on runs OnDisable and OnEnable, and the latter redraws the block
  // with the new day's answer.
  again->Owner().SetActive(false);
  again->Owner().SetActive(true);
  EXPECT_TRUE(Shows(again->m_resetDescriptionParent));
  EXPECT_FALSE(again->CountdownRunning());
}

// Covers the ends of the sum: nothing stored, no item, an id without a table row, and a total too
// large for an item amount.
TEST_F(ResetUpgradesTest, TheReturnAmountAddsEveryLevelsCostAndStaysAnInteger) {
  EXPECT_EQ(UIResetUpgrades::GetReturnCost().amount, 0) << "nothing stored";
  EXPECT_FALSE(UIResetUpgrades::GetSpentCurrencyAmount(nullptr));
  const Item unconfigured(Type::UPGRADE, "NOPE", 3);
  EXPECT_FALSE(UIResetUpgrades::GetSpentCurrencyAmount(&unconfigured));
  // Three income upgrades near the top of the 32-bit range cost more than it holds together.
  for (const char* id : {"INCOME_MF_SOFT", "INCOME_MF_XP", "INCOME_MF_PARTS"}) Store(id, 70000);
  const Item total = UIResetUpgrades::GetReturnCost();
  EXPECT_EQ(total.type, Type::BIGNUM);
  EXPECT_EQ(total.id, Id::UPGRADE);
  // This is the largest 32-bit signed value, where the 64-bit sum is cut off.
  EXPECT_EQ(total.amount, 2147483647) << "kept at the largest amount rather than wrapped";
}

}  // namespace
}  // namespace game
