// The raids screen on the real stage sequence: its entries and level selector, the key's
// ad refill, entering a raid for its key and leaving it, and the stage-locked raids button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/locale.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "game/battle/raids/raid_texts.h"
#include "game/battle/raids/ui/raid_templates.h"
#include "game/battle/raids/ui_raid.h"
#include "game/battle/raids/ui_raid_button.h"
#include "game/battle/raids/ui_raid_entry.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_templates.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui_shop_entry_bundle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/label.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
using Strings = std::vector<std::string>;

// The cases below use this raid, its key and its refill entry together; they have to match the
// configuration for the ad and payment checks to mean anything.
constexpr char kRaid[] = "RAID_SOFT";  // key "BIGNUM"/"KEY_SOFT", refilled by "currency_raid_2"
constexpr char kKey[] = "KEY_SOFT";
constexpr char kRefill[] = "currency_raid_2";

// Sets up a battle with a small interface around the raids panel and offers helpers to set
// amounts, read toasts and wait for a stage.
class UIRaidTest : public testing::BattleTest {
 protected:
  UIRaidTest() {
    // The templates have to be registered before Open, because the panel builder instantiates the
    // shop bundle and the first showing instantiates the entries.
    RegisterMainUiTemplates();
    ShopTemplates::Register();
    RaidTemplates::Register();
  }

  // Play begun, an interface root with toasts and the raids panel in it.
  void Open() {
    // The stage sequence has to run first: the panel reads the current stage as soon as it is
    // shown.
    ASSERT_TRUE(StartBattle());
    engine::SceneObject* root = engine::SceneObject::Create("MainUI");
    Ferrule::UIPopUps* toasts = engine::SceneObject::Create("Toasts", root)->AddComponent<Ferrule::UIPopUps>();
    toasts->InfoPanelRef = Constants::Path::UI_POPUP_MESSAGE_PREFAB;
    m_ui = root->AddComponent<UIMain>();
    m_ui->m_popUps = toasts;
    m_raid = BuildRaidPanel(*root);
    // UIMain::ToggleRaid reaches the panel through this reference, so it is set before the call
    // below.
    m_ui->m_raid = InterfaceRef<IToggleScreen>(m_raid);
    UIMain::ToggleRaid(true);
  }
  UIRaidEntry& Entry(const std::string& a_id = kRaid) {
    UIRaidEntry* entry = m_raid->FindEntry(a_id);
    EXPECT_NE(entry, nullptr) << a_id;
    return *entry;
  }
  // Reads the part's own switch only, not its parents', so a part can count as shown inside a
  // hidden panel.
  static bool Shown(const engine::Component* a_part) { return a_part && a_part->Owner().ActiveSelf(); }
  static bool Shown(const engine::SceneObject* a_part) { return a_part && a_part->ActiveSelf(); }
  static void SetItem(const char* a_type, const std::string& a_id, std::int32_t a_amount) {
    // Amounts can only be added, so the difference is: going from 3 to 0 adds -3.
    MainGameMode::Add(Ferrule::Item(a_type, a_id, a_amount - MainGameMode::GetItemAmount(a_type, a_id)), true);
  }
  static void SetKeys(std::int32_t a_amount) {
    // The same difference for a big number, which keys are stored as.
    MainGameMode::Add(Ferrule::BigNum(kKey, mpz_class(a_amount) - MainGameMode::GetBigNumAmount(kKey)), true);
  }
  static std::string Level(int a_shown) { return Ferrule::Locale::GetText(Constants::SID::LEVEL) + " " + std::to_string(a_shown); }
  static mpz_class Keys() { return MainGameMode::GetBigNumAmount(kKey); }
  std::vector<std::string> Toasts() {
    // One frame is run first, so that messages asked for just before are on screen when they are
    // read.
    Frame();
    std::vector<std::string> texts;
    for (const engine::Ref<Ferrule::UIPopupMessage>& toast : m_ui->m_popUps->InfoPanels()) {
      if (toast && toast->Description) texts.push_back(toast->Description->Text());
    }
    return texts;
  }
  std::string CurrentStageId() const {
    const Stage* stage = Current();
    return stage && stage->Data() ? stage->Data()->id : "";
  }
  // A reset takes several frames. Waiting for both its end and the id avoids stopping on the old
  // stage or halfway through the change.
  bool SettleOn(const std::string& a_id) {
    return RunUntil([&] { return !Stages().ResetStageTaskInProgress() && CurrentStageId() == a_id; });
  }

  UIMain* m_ui = nullptr;
  UIRaid* m_raid = nullptr;
};

TEST_F(UIRaidTest, ListsEveryRaidOnceAtLevelOneWithNoLevelButtons) {
  Open();
  Strings ids;
  for (const auto& entry : m_raid->Entries()) ids.push_back(entry->Id());
  // The order is part of the check: entries appear in the order in which the configuration lists
  // the raids.
  EXPECT_EQ(ids, (Strings{"RAID_SOFT", "RAID_XP", "RAID_PARTS", "RAID_UPGRADE", "RAID_PARTNER"}));
  UIRaidEntry& entry = Entry();
  // A fresh player has no best level stored, so number 0 is the only choice and both level buttons
  // are hidden.
  EXPECT_EQ(entry.Data().num, 0);
  EXPECT_EQ(entry.m_raidLevel->Text(), Level(1));
  EXPECT_FALSE(Shown(entry.m_plusButton.Get()));
  EXPECT_FALSE(Shown(entry.m_minusButton.Get()));
  // The description names the reward by its sprite, which shows that it was filled from the stage.
  EXPECT_NE(entry.m_description->Text().find("<sprite name=BIGNUM_SOFT>"), std::string::npos);
  EXPECT_TRUE(Shown(m_raid->m_innerPanel.Get()));
  EXPECT_FALSE(Shown(m_raid->m_raidInProgressObject.Get()));
  EXPECT_EQ(m_raid->m_hint->Text().find("{0}"), std::string::npos) << "the hint's argument is filled";

  ASSERT_NE(m_raid->m_shopEntryBundle.Get(), nullptr);
  ASSERT_TRUE(m_raid->m_shopEntryBundle->m_data.has_value());
  EXPECT_EQ(m_raid->m_shopEntryBundle->m_data->id, Constants::InApps::RAID_BUNDLE);
  // Counted before the panel is reopened: beginning the bundle a second time would add its rows
  // again and raise this number.
  const std::size_t rewardRows = m_raid->m_shopEntryBundle->m_rewardParent->ChildCount();
  EXPECT_GT(rewardRows, 0u);

  UIMain::ToggleRaid(false);
  UIMain::ToggleRaid(true);
  EXPECT_EQ(m_raid->Entries().size(), ids.size()) << "entries are kept, not made again";
  EXPECT_EQ(m_raid->m_shopEntryBundle->m_rewardParent->ChildCount(), rewardRows) << "the bundle's rows are not added again";
}

TEST_F(UIRaidTest, TheLevelSelectorReachesFromZeroToTheBestLevelAndIsKeptOnReopening) {
  Open();
  // The best level is raised after the panel was opened, so the entry is redrawn by hand below;
  // the panel follows "STAGE" items and not this type.
  SetItem(Type::STAGE_MAX, kRaid, 3);
  UIRaidEntry& entry = Entry();
  entry.Refresh();
  // The steps build on each other: 0, then up 2 to 2, up 1 to 3, and down 3 to 0. Plus disappears
  // at the best level 3 and minus at 0.
  const struct {
    int clicksUp;  // negative: clicks down
    int level;
    bool plus;
    bool minus;
  } steps[] = {
      {0, 0, true, false}, {2, 2, true, true}, {1, 3, false, true}, {-3, 0, true, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.level);
    for (int i = 0; i < step.clicksUp; ++i) entry.OnPlusClick();
    // A step of -3 skips the loop above and clicks minus three times here.
    for (int i = 0; i < -step.clicksUp; ++i) entry.OnMinusClick();
    EXPECT_EQ(entry.Data().num, step.level);
    EXPECT_EQ(entry.m_raidLevel->Text(), Level(step.level + 1));
    EXPECT_EQ(Shown(entry.m_plusButton.Get()), step.plus);
    EXPECT_EQ(Shown(entry.m_minusButton.Get()), step.minus);
  }
  // Calls the handler although its button is hidden, to show that the selection itself stops at 0.
  entry.OnMinusClick();
  EXPECT_EQ(entry.Data().num, 0) << "no level below 0";

  entry.OnPlusClick();
  entry.OnPlusClick();
  UIMain::ToggleRaid(false);
  UIMain::ToggleRaid(true);
  // Reopening runs RefreshEntries again, which generates the stage at the stored level but must
  // not put it into the existing entry.
  EXPECT_EQ(Entry().Data().num, 2) << "reopening keeps the selection";
}

TEST_F(UIRaidTest, TheAdRefillShowsOnlyWithoutTheKeyAndWhileTheCapAllows) {
  Open();
  // The button needs both no key and a watch left: with 2 of 3 watched it shows, with 3 it does
  // not, and one held key hides it whatever the count.
  const struct {
    const char* what;
    int keys;
    int watched;  // of 3 a day
    bool shown;
  } cases[] = {
      {"no key, watches left", 0, 0, true},
      {"holding the key", 1, 0, false},
      {"holding more keys", 5, 3, false},
      {"cap used up", 0, 3, false},
      {"last watch left", 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetKeys(c.keys);
    SetItem(Type::AD_WATCH, kRefill, c.watched);
    Entry().Refresh();
    EXPECT_EQ(Shown(Entry().m_adButton.Get()), c.shown);
    // The reward text is the same in each case, because it is written before the checks that
    // decide on the button.
    EXPECT_EQ(Entry().m_adReward->Text(), "+1 <sprite name=BIGNUM_KEY_SOFT>");
  }
  EXPECT_EQ(RaidTexts::RefillEntryId("KEY_GOLD"), "") << "a key outside the table has no refill";
  EXPECT_EQ(RaidTexts::RefillEntryId("KEY_PARTNER"), "currency_raid_6");
}

TEST_F(UIRaidTest, AKeyWithoutARefillNeverShowsTheAdButton) {
  Open();
  // Starts from a real stage and changes only the id and the key, so that the missing refill is
  // the one thing being tested.
  StageData stage = Entry().Data();
  stage.id = "RAID_TEST";
  stage.enterCost = Ferrule::Item(Type::BIGNUM, "KEY_GOLD", 1);
  engine::SceneObject* object = engine::SceneObject::Create("Entry");
  UIRaidEntry* entry = object->AddComponent<UIRaidEntry>();
  // Only the ad button is given; the other references stay empty, so this also covers an entry
  // with parts missing.
  entry->m_adButton = engine::SceneObject::Create("Ad", object)->AddComponent<engine::Button>();
  // No enter handler is needed, as the cost button is never clicked here.
  entry->BeginPlay(stage, nullptr);
  EXPECT_FALSE(Shown(entry->m_adButton.Get()));
}

TEST_F(UIRaidTest, ASuccessfulAdCountsAWatchAndGrantsTheRefillAFailedOneNothing) {
  Open();
  SetKeys(0);
  // Calls the result handler directly, so no ad has to be played.
  Entry().OnAdResult(false);
  EXPECT_EQ(Keys(), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, kRefill), 0);

  Entry().OnAdResult(true);
  EXPECT_EQ(Keys(), 1);
  // This refill is capped, so the watch is counted along with the key.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, kRefill), 1);
  EXPECT_FALSE(Shown(Entry().m_adButton.Get())) << "the entry redrew: the key is held now";
}

TEST_F(UIRaidTest, EnteringPaysTheKeyStartsTheRaidAndTheExitGoesBackWithoutRefund) {
  Open();
  // A level other than 0 proves later that the exit returns to the stored common level and not to
  // the first stage.
  SetItem(Type::STAGE, Constants::Item::Id::COMMON, 7);
  SetKeys(1);
  Entry().OnCostClick();
  // The key is taken at the click itself, while the stage changes over the following frames.
  EXPECT_EQ(Keys(), 0);
  EXPECT_FALSE(m_raid->Owner().ActiveSelf()) << "entering closes the panel";
  ASSERT_TRUE(SettleOn(kRaid));
  EXPECT_TRUE(UIRaid::RaidInProgress());

  // The panel was closed by entering; showing it again must find the running raid and offer the
  // exit in place of the list.
  UIMain::ToggleRaid(true);
  EXPECT_TRUE(Shown(m_raid->m_raidInProgressObject.Get()));
  EXPECT_FALSE(Shown(m_raid->m_innerPanel.Get()));

  // Asks for the common stage only; the view follows when that stage begins, which is why the
  // checks wait for it.
  m_raid->OnExitClick();
  EXPECT_TRUE(m_raid->Owner().ActiveSelf()) << "the panel stays open";
  ASSERT_TRUE(SettleOn(Constants::Item::Id::COMMON));
  EXPECT_EQ(Current()->Data()->num, 7);
  EXPECT_EQ(Keys(), 0) << "the key is not returned";
  EXPECT_FALSE(UIRaid::RaidInProgress());
  // Nothing reopened the panel in between, so only the pre-begin event can have switched the view
  // back.
  EXPECT_FALSE(Shown(m_raid->m_raidInProgressObject.Get())) << "the stage's begin redrew the panel";
  EXPECT_TRUE(Shown(m_raid->m_innerPanel.Get()));
}

TEST_F(UIRaidTest, EnteringWithoutTheKeyOnlySaysSo) {
  Open();
  SetKeys(0);
  Entry().OnCostClick();
  // Compares the whole list, so exactly one message may appear.
  EXPECT_EQ(Toasts(), Strings{Ferrule::Locale::GetText(Constants::SID::NOT_ENOUGH_RESOURCES)});
  EXPECT_TRUE(m_raid->Owner().ActiveSelf());
  EXPECT_EQ(CurrentStageId(), Constants::Item::Id::COMMON);
  // A failed payment must stop before any stage reset is asked for.
  EXPECT_FALSE(Stages().ResetStageTaskInProgress());
}

TEST_F(UIRaidTest, EnteringWhileTheSequenceStillRestartsKeepsTheKey) {
  Open();
  SetKeys(1);
  // Restarting the current stage leaves a reset running, since no frame passes before the click
  // below.
  ASSERT_TRUE(Stages().ResetStage(*Current()->Data()));
  ASSERT_TRUE(Stages().ResetStageTaskInProgress());
  Entry().OnCostClick();
  // The restart is checked before the payment, so the key was never taken.
  EXPECT_EQ(Keys(), 1);
  EXPECT_EQ(Toasts().size(), 1u);
  EXPECT_TRUE(m_raid->Owner().ActiveSelf());
}

TEST_F(UIRaidTest, TheRaidButtonUnlocksAtTheConfiguredStageAndOpensThePanel) {
  Open();
  // Open shows the panel, so it is closed first; otherwise the checks below could not tell whether
  // the click opened it.
  UIMain::ToggleRaid(false);
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  UIRaidButton* button = BuildRaidButton(*holder, 0.0f, 0.0f);
  EXPECT_EQ(button->UnlockStage(), Configs().general.raidUnlockAtStage);

  // Stored stages count from 0, so an unlock stage of 10 is reached with 9 stored: 8 is still
  // locked and 9 opens the button.
  SetItem(Type::STAGE, Constants::Item::Id::COMMON, button->UnlockStage() - 2);
  EXPECT_TRUE(button->IsLocked());
  // A click on the locked button must leave the panel closed.
  button->Click();
  EXPECT_FALSE(m_raid->Owner().ActiveSelf());

  SetItem(Type::STAGE, Constants::Item::Id::COMMON, button->UnlockStage() - 1);
  // The same button unlocks when the item changes, without being built again.
  EXPECT_FALSE(button->IsLocked());
  button->Click();
  EXPECT_TRUE(m_raid->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game
