/*
 * Instantiates the boost screens from their registered templates and plays them against the real
 * boosts controller in a mode made of fakes. A click on an ad or buy button goes through the entry
 * component to the controller or the item store, and the announcements come back to the screen,
 * whose labels, sliders and active objects are then compared. Templates must be registered before
 * a screen is made. Time passes in two steps, the wall clock for what is left of a boost and a
 * frame of one game second for the tick that notices it.
 */
#include "game/economy/boosts/ui/boost_screens.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/economy/boosts/ui/ui_boost_button_special.h"
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"
#include "game/economy/boosts/ui/ui_boost_entry_in_app_version.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/economy/boosts/ui/ui_boosts_button.h"
#include "game/economy/boosts/ui/ui_boosts_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/transform.h"

namespace game {
namespace {

using ::testing::ElementsAre;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

class BoostScreensTest : public testing::TimedPlayTest {
 protected:
  // The tests compare finished English texts, so the language is loaded along with the templates.
  BoostScreensTest() {
    RegisterBoostScreenTemplates();
    LoadEnglish();
  }

  // Replaces the fake after the mode is built and before play begins, so that the real controller
  // gets its begin play; the last frame runs its first tick.
  void StartPlaying() {
    BuildMode();
    m_boosts = ReplaceFake<BoostsController>(m_fakes.boosts.Get());
    ASSERT_TRUE(RunUntilPlaying());
    Frame();
  }
  // Gives null when the address yields no object or the object's root has no T.
  template <class T>
  static T* Make(std::string_view a_address) {
    engine::SceneObject* object = engine::Templates::Instantiate(a_address);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static std::vector<std::string> RowKeys(const UIBoosts& a_popup) {
    std::vector<std::string> keys;
    for (const engine::Ref<UIBoostsEntry>& entry : a_popup.Entries()) keys.push_back(entry->Key());
    return keys;
  }
  // Looks at the whole chain of parents: a part of a closed popup counts as not shown, so the
  // popup has to be open first.
  static bool Shows(const engine::Ref<engine::Slider>& a_slider) { return a_slider->Owner().ActiveInHierarchy(); }
  static bool Shows(const engine::Ref<engine::Button>& a_button) { return a_button->Owner().ActiveInHierarchy(); }
  static bool Shows(const engine::Ref<UIAdButton>& a_button) { return a_button->Owner().ActiveInHierarchy(); }
  // With this item owned, a click on an ad button grants the reward at once, with no ad to wait
  // for.
  static void OwnAdsFree() { MainGameMode::Add(Ferrule::Item(Type::INAPP, Id::ADS_FREE, 1), true); }

  engine::Ref<BoostsController> m_boosts;
};

TEST_F(BoostScreensTest, ThePopupShowsOneRowPerBoostOfTheTableWithoutTheSpecialOnes) {
  StartPlaying();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->Owner().ActiveSelf()) << "closed until toggled";
  popup->Toggle(true);
  EXPECT_TRUE(popup->Owner().ActiveSelf());
  EXPECT_THAT(RowKeys(*popup), ElementsAre("BOOST_DAMAGE", "BOOST_SOFT", "BOOST_XP"));

  UIBoostsEntry* soft = popup->FindEntry("BOOST_SOFT");
  EXPECT_EQ(soft->m_icon->Text(), "<sprite name=BIGNUM_SOFT>");
  // The row's text contains the boost's length as hours: 1800 s are "0.5".
  EXPECT_EQ(soft->m_adVersion->m_description->Text(), "x2 coins for 0.5 h");
  EXPECT_EQ(soft->m_inAppVersion->m_description->Text(), "x4 coins, forever");
  EXPECT_TRUE(Shows(soft->m_adVersion->m_button));
  EXPECT_FALSE(Shows(soft->m_adVersion->m_remainedSlider));

  popup->Toggle(false);
  // Lets the closing finish before the popup is opened again.
  Frames(60);
  popup->Toggle(true);
  EXPECT_EQ(popup->Entries().size(), 3u) << "rows are kept, not made again";
}

TEST_F(BoostScreensTest, AWatchedAdStartsTheBoostAndItsRowCountsDown) {
  StartPlaying();
  OwnAdsFree();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  popup->Toggle(true);
  UIBoostEntry_AdVersion* ad = popup->FindEntry("BOOST_SOFT")->m_adVersion.Get();
  ad->m_button->Click();

  // No frame has passed since the click. The activation announces the boost itself, and that alone
  // swaps the button for the slider.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::BOOST, Id::SOFT), 1);
  EXPECT_FALSE(Shows(ad->m_button));
  EXPECT_TRUE(Shows(ad->m_remainedSlider));
  EXPECT_EQ(ad->m_remainedSlider->Value(), 1.0f);
  EXPECT_EQ(ad->m_remainedTime->Text(), "30m 0s");

  // 900 of 1800 s leave the slider at 0.5. The frame is needed as well, because the row changes
  // only when the controller ticks.
  m_clock.AdvanceSeconds(900.0);
  Frame(1.0);
  EXPECT_NEAR(ad->m_remainedSlider->Value(), 0.5f, 1e-4f);
  EXPECT_EQ(ad->m_remainedTime->Text(), "15m 0s");

  // The second 900 s reach the end exactly, which already counts as over.
  m_clock.AdvanceSeconds(900.0);
  Frame(1.0);
  EXPECT_TRUE(Shows(ad->m_button)) << "ended: the ad button is back";
  EXPECT_FALSE(Shows(ad->m_remainedSlider));
}

TEST_F(BoostScreensTest, AClickOnTheRowWithoutAnAdToShowLeavesTheButtonUsable) {
  StartPlaying();
  // The interface root is needed to collect the toast. Ads-free is not owned here, so the click
  // really looks for an ad and finds none.
  BuildMainUI();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  popup->Toggle(true);
  UIBoostEntry_AdVersion* ad = popup->FindEntry("BOOST_XP")->m_adVersion.Get();
  ad->Owner().GetComponent<engine::Button>()->Click();  // the row itself
  Frame();
  EXPECT_THAT(ToastTexts(), ElementsAre("No videos available right now. Please try again later"));
  EXPECT_TRUE(ad->m_button->MyButton->Interactable()) << "no result will come to switch it back on";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::BOOST, Id::XP), 0);
}

TEST_F(BoostScreensTest, UpdatesRefreshOnlyRowsThatExist) {
  StartPlaying();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  popup->Toggle(true);
  // A special boost is announced like the others but has no row in this popup; the update must
  // neither fail nor add one.
  m_boosts->ActivateBoost(Ferrule::Item(Type::BOOST, Id::SPECIAL_SPEED, 1));
  m_boosts->ActivateBoost(Ferrule::Item(Type::BOOST, Id::XP, 0));
  Frame(1.0);
  EXPECT_EQ(popup->Entries().size(), 3u);
  EXPECT_TRUE(Shows(popup->FindEntry("BOOST_XP")->m_adVersion->m_remainedSlider));
}

// The payload is split at "|" and exactly two parts are joined with "_", so "BIGNUM|XP" names the
// sprite BIGNUM_XP. One part or three give an empty icon. No run is started, as the entry needs
// only the configuration for this.
TEST_F(BoostScreensTest, TheIconIsTheSpriteOfATwoPartPayloadOnly) {
  struct Case {
    const char* payload;
    const char* icon;
  };
  const Case cases[] = {{"BIGNUM|XP", "<sprite name=BIGNUM_XP>"}, {"BIGNUM", ""}, {"BIGNUM|XP|2", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload);
    for (UpgradeRequirementsGeneratorData& row : *Configs().upgrades.data) {
      if (row.id == "BOOST_XP") row.payload = c.payload;
    }
    // A new row for each case, since the payload is read in BeginPlay.
    UIBoostsEntry* entry = Make<UIBoostsEntry>(kBoostsEntryAddress);
    entry->BeginPlay(Ferrule::Item(Type::BOOST, Id::XP, 0));
    EXPECT_EQ(entry->m_icon->Text(), c.icon);
  }
}

TEST_F(BoostScreensTest, TheSpecialPopupShowsItsBoostAndSellsItForGood) {
  StartPlaying();
  UIBoostInfo_Special* popup = Make<UIBoostInfo_Special>(kBoostInfoSpecialAddress);
  struct Case {
    const char* id;
    std::size_t illustration;
  };
  // The index is the position in the list filled by BuildBoostInfoSpecial; the id without an
  // illustration of its own falls back to the first. The popup is toggled on again without
  // closing, so it has to switch from one boost to the next while open.
  for (const Case& c : {Case{Id::SPECIAL_SPEED, 0}, Case{Id::SPECIAL_ATTACK_SPEED, 1}, Case{"SPECIAL_OTHER", 0}}) {
    SCOPED_TRACE(c.id);
    popup->Toggle(true, c.id);
    for (std::size_t i = 0; i < popup->m_titleIllustrations.size(); ++i) {
      EXPECT_EQ(popup->m_titleIllustrations[i]->ActiveSelf(), i == c.illustration) << i;
    }
  }

  popup->Toggle(true, Id::SPECIAL_SPEED);
  EXPECT_EQ(popup->m_adVersion->m_description->Text(), "+50% squad speed for 0.2 h");
  UIBoostEntry_InAppVersion* inApp = popup->m_inAppVersion.Get();
  ASSERT_TRUE(Shows(inApp->m_button));
  // The purchase completes within the click and grants two INAPP items, one with the "BOOST_"
  // prefix and one with the plain id. The special button takes the plain one as the sign of
  // ownership.
  inApp->m_button->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, "BOOST_SPECIAL_SPEED"), 1) << "the offer's rewards were granted";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::SPECIAL_SPEED), 1);
  EXPECT_FALSE(Shows(inApp->m_button));
  EXPECT_TRUE(inApp->m_checkmarkIcon->ActiveSelf());
}

TEST_F(BoostScreensTest, TheSpecialPopupsAdStartsTheBoostAtLevelOneAndFollowsIt) {
  StartPlaying();
  OwnAdsFree();
  UIBoostInfo_Special* popup = Make<UIBoostInfo_Special>(kBoostInfoSpecialAddress);
  popup->Toggle(true, Id::SPECIAL_ATTACK_SPEED);
  Frame();
  popup->m_adVersion->m_button->Click();
  // This 1 is the flag, raised once by the activation; the 1 in the next check is the level the
  // popup passes along, by which the length is read.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::BOOST, Id::SPECIAL_ATTACK_SPEED), 1);
  EXPECT_EQ(popup->m_adVersion->BoostItem().amount, 1);
  // The boost lasts 600 s at level 1, so 300 s remain.
  m_clock.AdvanceSeconds(300.0);
  Frame(1.0);
  ASSERT_TRUE(popup->m_adVersion->ShownData());
  EXPECT_NEAR(popup->m_adVersion->ShownData()->remainedTime, 300.0, 1e-6);
}

// Neither the buy button nor the check mark may show: a boost without an offer cannot be bought,
// so it is not shown as owned either.
TEST_F(BoostScreensTest, RowsOfBoostsThatNoOfferSellsHaveNoBuyButton) {
  StartPlaying();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  popup->Toggle(true);
  for (const engine::Ref<UIBoostsEntry>& entry : popup->Entries()) {
    SCOPED_TRACE(entry->Key());
    EXPECT_FALSE(Shows(entry->m_inAppVersion->m_button));
    EXPECT_FALSE(entry->m_inAppVersion->m_checkmarkIcon->ActiveSelf());
  }
  // The product is found by the id of an INAPP item, here the one with the "BOOST_" prefix.
  EXPECT_EQ(UIBoostEntry_InAppVersion::ProductOf(Ferrule::Item(Type::INAPP, "BOOST_SPECIAL_ATTACK_SPEED", 1)),
            Constants::InApps::SPECIAL_ATTACK_SPEED);
}

TEST_F(BoostScreensTest, TheSpecialButtonHidesOnceTheBoostIsOwned) {
  StartPlaying();
  UIBoostButton_Special* button = Make<UIBoostButton_Special>(BoostButtonSpecialAddress(Id::SPECIAL_SPEED));
  UIBoostInfo_Special* popup = Make<UIBoostInfo_Special>(kBoostInfoSpecialAddress);
  button->BeginPlay();
  EXPECT_TRUE(button->Owner().ActiveSelf());
  // The popup is still inactive at this point, so the search through the scene has to include
  // inactive objects.
  button->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(popup->IsShown()) << "opened by the button while the scene has no interface root";
  EXPECT_EQ(popup->BoostId(), Id::SPECIAL_SPEED);

  // The boost becomes owned while the button is in view. Ownership is checked at begin play and
  // again at the click, and the click must then hide the button instead of opening the popup.
  MainGameMode::Add(Ferrule::Item(Type::INAPP, Id::SPECIAL_SPEED, 1), true);
  popup->Toggle(false, "");
  // Without waiting for both animations, the last check of IsShown could still see the popup from
  // before the click.
  Frames(120);  // the opening, then the closing
  button->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(button->Owner().ActiveSelf()) << "bought meanwhile: the click hides it";
  EXPECT_FALSE(popup->IsShown());

  UIBoostButton_Special* another = Make<UIBoostButton_Special>(BoostButtonSpecialAddress(Id::SPECIAL_SPEED));
  another->BeginPlay();
  EXPECT_FALSE(another->Owner().ActiveSelf()) << "owned at begin play";
}

TEST_F(BoostScreensTest, TheBoostsButtonIsLockedBelowItsStageAndUnlocksWithIt) {
  UIMain* ui = BuildMainUI();
  UIBoosts* popup = Make<UIBoosts>(kBoostsPopupAddress);
  // Connects the popup to the root, through which the button opens it once unlocked.
  ui->m_boosts = InterfaceRef<IToggleScreen>(popup);
  Configs().general.boostsUnlockAtStage = 5;
  UIBoostsButton* button = Make<UIBoostsButton>(kBoostsButtonAddress);
  Frame();
  StartPlaying();
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 3), true);  // shown as stage 4
  // Switching the button off and on sends it through its enable path while play is already
  // running; the next test covers the opposite order.
  button->Owner().SetActive(false);
  button->Owner().SetActive(true);
  EXPECT_TRUE(button->IsLocked());
  EXPECT_TRUE(button->m_lockObject->ActiveSelf());
  EXPECT_EQ(button->m_stageText->Text(), "Stage 5");
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, button->m_lockUnlockScale.x);
  button->Owner().GetComponent<engine::Button>()->Click();
  Frame();
  EXPECT_THAT(ToastTexts(), ElementsAre("Clear more stages to unlock this"));
  EXPECT_FALSE(popup->Owner().ActiveSelf());

  // The stage changes while the button is enabled, and it unlocks without being switched off and
  // on. LocalScale goes from m_lockUnlockScale.x, the locked size, to y, the unlocked one.
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 1), true);  // stage 4: 4 + 1 reaches 5
  EXPECT_FALSE(button->m_lockObject->ActiveSelf());
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, button->m_lockUnlockScale.y);
  button->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(popup->Owner().ActiveSelf()) << "opened through the interface root";
  EXPECT_EQ(popup->Entries().size(), 3u);
}

// The stage is unknown until play begins, so the button must wait for that moment instead of
// giving up. At stage 0 it compares 0 + 1 with 5 and stays locked.
TEST_F(BoostScreensTest, AButtonEnabledBeforePlaySetsItselfUpWhenPlayBegins) {
  Configs().general.boostsUnlockAtStage = 5;
  UIBoostsButton* button = Make<UIBoostsButton>(kBoostsButtonAddress);
  Frame();
  EXPECT_EQ(button->m_stageText->Text(), "") << "nothing to show before play";
  StartPlaying();
  EXPECT_EQ(button->m_stageText->Text(), "Stage 5");
  EXPECT_TRUE(button->m_lockObject->ActiveSelf()) << "a new game starts at stage 0";
}

}  // namespace
}  // namespace game
