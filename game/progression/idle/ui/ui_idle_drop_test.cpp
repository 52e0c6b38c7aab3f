// The idle-drop window and its button: what the window shows before and after the minimum
// time and past the maximum, its rows kept one per reward, collecting plainly and with the
// doubling ad (granted at once without ads), a late or failed ad, the idle-bundle badge,
// the window without a controller, and the button's stage lock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/core/ui/widgets/ui_item_count.h"
#include "game/progression/idle/ui/idle_drop_screens.h"
#include "game/progression/idle/ui/ui_idle_drop.h"
#include "game/progression/idle/ui/ui_idle_drop_button.h"
#include "game/progression/testing/pet_idle_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Long enough for a collection: in the step table below 1800 s is too short and 3600 s is enough.
constexpr double kHour = 3600.0;

class UIIdleDropTest : public testing::PetIdleTest {
 protected:
  // Plays, collects once so the count starts now, and builds the window into the interface.
  void StartWithWindow() {
    Start();
    m_idle->CollectDrop(1.0f);
    engine::SceneObject* root = &m_ui->Owner();
    m_window = BuildIdleDropWindow(*root);
    // UIMain opens and closes the window through this reference, so Open and the closing after a
    // collection depend on it.
    m_ui->m_idleDrop = InterfaceRef<IToggleScreen>(m_window.Get());
  }
  // Runs a frame after opening, since the title is written by the tick and not by OnEnable.
  void Open() {
    UIMain::ToggleIdleDrop(true);
    Frame(1.05);
  }
  // Asks for the state in the hierarchy, so a child of a closed window counts as hidden. A path
  // that matches nothing also gives false; a renamed object would therefore let an EXPECT_FALSE
  // pass unnoticed.
  bool Shown(const char* a_child) const {
    const engine::SceneObject* object = m_window->Owner().FindChild(a_child);
    return object && object->ActiveInHierarchy();
  }
  std::string Title() const { return m_window->m_title->Text(); }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (const engine::Ref<UIItemCount>& row : m_window->m_entries) texts.push_back(row->m_counter->Text());
    return texts;
  }
  // Looks at the window's own flag, which is the one Toggle sets.
  bool IsOpen() const { return m_window->Owner().ActiveSelf(); }

  engine::Ref<UIIdleDrop> m_window;
};

// Keeps one window open over growing idle times and checks buttons, wait text and title at each.
TEST_F(UIIdleDropTest, ButtonsShowOnlyOnceACollectionIsPossible) {
  StartWithWindow();
  struct Step {
    double after;
    bool canCollect;
    const char* title;
  };
  const Step steps[] = {
      {1800.0, false, "SID_IDLE_DROP_TITLE 00h 30m 00s"},
      {3600.0, true, "SID_IDLE_DROP_TITLE 01h 00m 00s"},
      {28800.0, true, "SID_IDLE_DROP_TITLE 08h 00m 00s"},
      {36000.0, true, "SID_IDLE_DROP_TITLE SID_IDLE_DROP_MAX_TIME"},
  };
  Open();
  double passed = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.after);
    // The table holds times since the start, while Pass takes the difference: 1800, 1800, 25200
    // and 7200 s.
    Pass(step.after - passed);
    passed = step.after;
    EXPECT_EQ(Shown("Window/CollectButton"), step.canCollect);
    EXPECT_EQ(Shown("Window/DoubleButton"), step.canCollect);
    EXPECT_EQ(Shown("Window/WaitText"), !step.canCollect);
    EXPECT_EQ(Title(), step.title);
  }
  // The ten hours pay like eight: the other tests earn 120 soft in one hour, and 8 x 120 = 960.
  // The zero row stays in the list, and three entries after many ticks show that rows are found
  // again by key.
  EXPECT_THAT(RowTexts(), ElementsAre("<sprite name=BIGNUM_SOFT>960", "<sprite name=BIGNUM_HARD>0", "<sprite name=BIGNUM_PARTS>500"))
      << "one row per reward, reused on every tick";
}

TEST_F(UIIdleDropTest, CollectingPaysClosesTheWindowAndShowsTheStagesGained) {
  StartWithWindow();
  // A current stage below the maximum gives the drop stages to hand out; the collection then lifts
  // it from 30 to 40.
  Set(Type::STAGE_MAX, Id::COMMON, 40);
  Set(Type::STAGE, Id::COMMON, 30);
  Open();
  Pass(kHour);
  EXPECT_EQ(m_window->m_stageReward->Text(), "SID_IDLE_STAGE_PROGRESS_TITLE") << "the id has no {0} without a locale";
  // Compared as a difference, because StartWithWindow has already collected once and the balance
  // need not be zero.
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  m_window->m_collectButton->Click();
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT) - soft, 120);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 40);
  EXPECT_FALSE(IsOpen());
}

// With ads removed the click leads to the reward without a wait, and the coefficient of 2 turns
// the hour's 120 into 240.
TEST_F(UIIdleDropTest, WithoutAdsTheDoubleButtonCollectsTwiceAtOnce) {
  StartWithWindow();
  Set(Type::INAPP, Id::ADS_FREE, 1);
  Open();
  Pass(kHour);
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  m_window->m_doubleButton->Click();
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT) - soft, 240);
  EXPECT_FALSE(IsOpen());
}

TEST_F(UIIdleDropTest, AFailedOrLateAdPaysNothing) {
  StartWithWindow();
  Open();
  Pass(kHour);
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  // Calls the result handler directly in place of an ad. A refusal must neither pay nor close the
  // window.
  m_window->OnAdReward(false);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), soft);
  EXPECT_TRUE(IsOpen());

  // Restarts the count behind the window's back. Only 600 s pass afterwards, so the controller
  // refuses and the granted ad finds nothing to collect.
  m_idle->CollectDrop(1.0f);  // collected elsewhere while the ad ran
  const mpz_class collected = MainGameMode::GetBigNumAmount(Id::SOFT);
  Pass(600.0);
  m_window->OnAdReward(true);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), collected) << "ten minutes' worth is not a collection";
}

TEST_F(UIIdleDropTest, TheBundleBadgeShowsOnlyWithTheIdleBundle) {
  StartWithWindow();
  Open();
  EXPECT_FALSE(Shown("Window/BundleBonus"));
  // The badge is decided in OnEnable, so the window has to be closed and opened again after the
  // bundle is set.
  UIMain::ToggleIdleDrop(false);
  Set(Type::INAPP, Id::AFK, 1);
  Open();
  EXPECT_TRUE(Shown("Window/BundleBonus"));
}

TEST_F(UIIdleDropTest, BeforePlayTheWindowShowsNothingAndCollectsNothing) {
  Start(false);
  engine::SceneObject* root = &m_ui->Owner();
  m_window = BuildIdleDropWindow(*root);
  // Toggled directly, because this test does not hand the window to UIMain.
  m_window->Toggle(true);
  Frame(1.05);
  EXPECT_EQ(m_window->m_controller.Get(), nullptr);
  EXPECT_TRUE(m_window->m_entries.empty());
  EXPECT_EQ(Title(), "");
  // Returns at the missing controller, before the closing step, so the window is still open
  // afterwards.
  m_window->CollectRoutine(1.0f);
  EXPECT_TRUE(IsOpen());
}

TEST_F(UIIdleDropTest, TheButtonOpensTheWindowFromItsUnlockStage) {
  StartWithWindow();
  engine::SceneObject* root = &m_ui->Owner();
  UIIdleDropButton* button = BuildIdleDropButton(*root, 0.0f, 0.0f);
  engine::Button* click = button->MyButton.Get();
  // Stage 10 is shown as 11, below the configured 25: the click has to raise the toast and leave
  // the window closed.
  Set(Type::STAGE, Id::COMMON, 10);
  Frame();
  click->Click();
  Frames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(ToastTexts(), ElementsAre("SID_PLAY_MORE_STAGES_TO_UNLOCK"));
  EXPECT_TRUE(button->m_lockObject->ActiveSelf());

  Set(Type::STAGE, Id::COMMON, 24);  // stage 25 as shown: the configured unlock
  click->Click();
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(button->m_lockObject->ActiveSelf());
  EXPECT_THAT(button->m_stageText->Text(), HasSubstr("25"));
}

}  // namespace
}  // namespace game
