// The main screen as the player sees it: the main scene on its own, headless, at the smallest
// and the largest supported screen, with each menu panel open, with the settings popup, and
// with a toast and flying icons; driven by the pointer, checked pixel by pixel and written as
// PNG files for a person to look at.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/scenes/main_screen.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/missions/missions_controller.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/progression/missions/ui/ui_mission_entry.h"
#include "game/progression/missions/ui/ui_missions.h"
#include "game/progression/missions/ui/ui_missions_button.h"
#include "game/economy/boosts/ui/ui_boost_button_special.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/economy/boosts/ui/ui_boosts_button.h"
#include "game/progression/player/ui_player_level_counter.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

// The main screen at each supported screen.
class MainScreenTest : public app::testing::MainSceneSizesTest {};

// Walks through six panels in a single scene, so each step also shows that the panel before it was
// put away. Every step checks the state of the objects first and then the picture, by the share of
// an object's area that has an expected colour.
TEST_P(MainScreenTest, EachMenuPanelOpensFromItsButton) {
  StartMainScene();
  // One step of the walk: the panel to open, the name of its screenshot, and the exact text its
  // title must show.
  struct Case {
    EMenuPanelTypes type;
    const char* shot;
    const char* title;
  };
  // Each from the one before, so that panels come in from both sides.
  const Case cases[] = {
      {EMenuPanelTypes::MERGE_OBJECTS, "main_merge_objects", "Guns"},
      {EMenuPanelTypes::SHOP, "main_shop", "Shop"},
      {EMenuPanelTypes::EQUIPMENT, "main_equipment", "Forge"},
      {EMenuPanelTypes::PET, "main_pet", "Pet"},
      {EMenuPanelTypes::SKILLS, "main_skills", "Skills"},
      {EMenuPanelTypes::PATNERS, "main_partners", "Partners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    Click(MenuButton(c.type));
    // Gives the panel time to come in and the previous one time to leave. Measured earlier, the
    // areas below could still be moving, and the old panel could still be active.
    RunFor(0.5);
    EXPECT_EQ(m_ui->m_menu->CurrentType(), c.type);
    Shot(c.shot);

    const engine::SceneObject* panel = app::MenuPanel(*m_ui, c.type);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    const engine::SceneObject* title = panel->FindChild("Title");
    EXPECT_EQ(title->GetComponent<engine::Label>()->Text(), c.title);
    // Letters cover little of the title's rectangle, so under one percent of the paper colour is
    // enough to tell a drawn title from a missing one.
    EXPECT_GT(ShareOf(*title, app::style::kPaper), 0.008f) << "the panel's title is drawn";
    // The frame on its own, without the screen that a panel may hold.
    engine::SceneObject* content = panel->FindChild("Content");
    // Content is optional, hence the null test. It is hidden because whatever it holds would cover
    // the frame and lower the share measured below.
    if (content) content->SetActive(false);
    // Pixels are read from the last drawn picture, so hiding an object has no effect on them until
    // the next Draw. Drawing alone, without running a frame, keeps the game where it was.
    m_renderer->Draw();
    EXPECT_GT(ShareOf(*panel->FindChild("Frame"), app::style::kUiPanel, 0.03f), 0.5f) << "its frame fills the panel";
    // Put back and drawn again before the menu buttons are measured, so the rest of the step and
    // the next one see the complete screen.
    if (content) content->SetActive(true);
    m_renderer->Draw();
    // The limits lie far apart on purpose: the open panel's button must be over 20 percent paper
    // and each other button under 1 percent. A highlight left on the old button, or drawn on two
    // at once, fails clearly.
    for (const engine::Ref<game::UIMenuButton>& button : m_ui->m_menu->Buttons()) {
      const float paper = ShareOf(button->Owner(), app::style::kPaper, 0.04f);
      if (button->panelType == c.type) {
        EXPECT_GT(paper, 0.2f) << "the highlight of the open panel's button";
        EXPECT_GT(ShareOf(*button->Owner().FindChild("Title"), app::style::kInk, 0.08f), 0.03f) << "and its title";
      } else {
        EXPECT_LT(paper, 0.01f) << "no highlight on " << game::NameOf(button->panelType);
      }
    }
    // Being out of sight is not enough; the other panels have to be switched off.
    for (const engine::Ref<game::UIMenuPanel>& other : m_ui->m_menu->Panels()) {
      if (other->panelType != c.type) {
        EXPECT_FALSE(other->Owner().ActiveSelf()) << game::NameOf(other->panelType);
      }
    }
  }
  // The same frame with the open panel hidden: the battle area looks just the same.
  m_renderer->Draw();
  // Taken before the panel is hidden. Only Draw is called between the two samples, so the battle
  // does not move on and a difference can come only from the panel.
  const engine::Color withPanel = PixelAt(At(540.0f, 1400.0f));
  // The loop leaves the last case open, at index 5 of the six. Taking it from the size of the
  // array keeps this right when cases are added.
  engine::SceneObject& open = *app::MenuPanel(*m_ui, cases[std::size(cases) - 1].type);
  open.SetActive(false);
  m_renderer->Draw();
  EXPECT_TRUE(engine::testing::ColorNear(withPanel, PixelAt(At(540.0f, 1400.0f)))) << "the battle area stays clear";
  open.SetActive(true);
}

// Switches one toggle and follows it through the sound volume, the icon and a reopening of the
// window, with a check of how the window and the dimmed screen are drawn in between.
TEST_P(MainScreenTest, SettingsOpenFromTheUpperPanelAndTheirTogglesWork) {
  StartMainScene();
  const engine::SceneObject* upper = &m_ui->m_upperPanel->Owner();
  Click(upper->FindChild("SettingsButton")->GetComponent<engine::Button>());
  RunFor(0.2);
  game::UISettings* settings = m_ui->m_settings.Get();
  ASSERT_TRUE(settings->Owner().ActiveInHierarchy());

  const engine::SceneObject* window = settings->Owner().FindChild("Window");
  const engine::SceneObject* sound = window->FindChild("Toggle_sound");
  Click(sound->GetComponent<engine::Button>());
  // A single click must bring the volume to zero, which also relies on the sound effects being on
  // at the start.
  EXPECT_EQ(Ferrule::Audio::SFXVolume(), 0.0f) << "the sound effects are off";
  Shot("main_settings");

  // The part of the picture that still shows through the dim layer. With an alpha of 0.75, for
  // example, a quarter is kept and a channel of 0.8 behind it becomes 0.2. The expected colour
  // below adds nothing for the layer itself, so it holds for a black one.
  const float keep = 1.0f - app::style::kDim.a;
  // Against the same frame drawn without the settings.
  const engine::Color dimmed = PixelAt(At(540.0f, 1450.0f));
  // The settings are hidden and the scene drawn again without running a frame, so both samples
  // show the same moment of the battle and differ only by the dim layer.
  settings->Owner().SetActive(false);
  m_renderer->Draw();
  const engine::Color behind = PixelAt(At(540.0f, 1450.0f));
  settings->Owner().SetActive(true);
  m_renderer->Draw();
  EXPECT_TRUE(engine::testing::ColorNear(dimmed, {behind.r * keep, behind.g * keep, behind.b * keep, 1.0f}))
      << "the screen behind is dimmed";
  EXPECT_GT(ShareOf(*window, app::style::kPaper, 0.04f), 0.4f) << "the window";
  EXPECT_GT(ShareOf(*window->FindChild("Title"), app::style::kInk, 0.1f), 0.03f) << "its title";
  for (const char* label : {"Label_sound", "Label_music", "Label_vibration"}) {
    EXPECT_GT(ShareOf(*window->FindChild(label), app::style::kInk, 0.1f), 0.03f) << label;
  }
  const auto* soundToggle = sound->GetComponent<game::UISettingsToggle>();
  // Index 1 of the pair is the icon for the off state.
  EXPECT_EQ(soundToggle->m_icon->GetSprite(), soundToggle->m_offIcons[1]) << "the sound icon shows off";

  Click(window->FindChild("CloseButton")->GetComponent<engine::Button>());
  EXPECT_FALSE(settings->Owner().ActiveSelf());
  // Opened from code this time, followed by one frame. The icon has to come from the setting as it
  // stands, not return to on each time the window is shown.
  m_ui->m_settings->Toggle(true);
  Frame();
  EXPECT_EQ(soundToggle->m_icon->GetSprite(), soundToggle->m_offIcons[1]) << "and still does when shown again";
}

TEST_P(MainScreenTest, ToastsAndFlyingIconsShowAboveTheScreen) {
  StartMainScene();
  // The first start's daily reward flies from the middle of the screen to its counters.
  EXPECT_FALSE(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty()) << "the daily reward flies";
  // The reward's icons are of the same type as the ones launched below. They must have landed
  // first, or the count of five would include them.
  ASSERT_TRUE(RunUntil([] { return engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty(); }, 3.0));
  Click(m_ui->m_upperPanel->m_openShopButton.Get());
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::SHOP) << "the upper panel's shop button";
  // The message is asked to last 1.2 s. The picture at 0.4 s falls within that time, and the check
  // after 2.0 s more falls well past it.
  UIMain::ShowMessagePopup(game::Constants::SID::NO_FREE_SLOTS, 1.2f);
  const engine::Vec2 from = At(540.0f, 600.0f);
  // An amount of 5 is expected to send out five icons, which is the number counted below.
  UIMain::ShowResVFXUI(Ferrule::BigNum(game::Constants::Item::Id::SOFT, mpz_class(5)), {from.x, from.y, 0.0f}, 1.0f);
  RunFor(0.4);
  Shot("main_toast_and_icons");

  const std::deque<engine::Ref<Ferrule::UIPopupMessage>>& toasts = m_ui->m_popUps->InfoPanels();
  // Exactly one toast, so nothing that happened before, the shop click included, may have raised a
  // message of its own.
  ASSERT_EQ(toasts.size(), 1u);
  const engine::SceneObject& toast = toasts.front()->Owner();
  EXPECT_EQ(toast.FindChild("Text")->GetComponent<engine::Label>()->Text(), "No free cells");
  EXPECT_GT(ShareOf(toast, app::style::kUiDark, 0.03f), 0.4f) << "the toast is drawn over the battle area";
  EXPECT_EQ(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).size(), 5u) << "five coins fly";

  RunFor(2.0);
  EXPECT_TRUE(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty()) << "and land";
  // The reference taken earlier is still used here: a finished toast is expected to be switched
  // off, not destroyed.
  EXPECT_FALSE(toast.ActiveSelf()) << "the toast has gone after 1.2 s";
}

TEST_P(MainScreenTest, TheMissionsPanelOpensWithARowPerMissionAndClosesAgain) {
  StartMainScene();
  const game::UIMissionsButton* button = m_ui->Owner().GetComponentInChildren<game::UIMissionsButton>();
  // The interface root holds the panel under a more general type, and As gives null if it is of
  // another kind.
  game::UIMissions* panel = m_ui->m_missions.As<game::UIMissions>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Owner().ActiveSelf());
  Click(button);
  RunFor(0.5);
  ASSERT_TRUE(panel->Owner().ActiveSelf());
  Shot("main_missions");
  const std::vector<game::UIMissionEntry*> rows = panel->Entries();
  // The expected number comes from the configuration, so adding a mission there does not break the
  // test. The texts of the first row are fixed, so putting another mission first does.
  ASSERT_EQ(rows.size(), game::OrvaneConfigs::I()->general.initialMissions.size()) << "the shipped initial missions";
  EXPECT_EQ(rows[0]->m_title->Text(), "Defeat enemies") << "titles come localized";
  EXPECT_EQ(rows[0]->m_level->Text(), "1");

  Click(panel->m_closeButton.Get());
  // Checked right after the click with no time allowed, unlike the boost popups: this panel has to
  // close at once.
  EXPECT_FALSE(panel->Owner().ActiveSelf());
}

TEST_P(MainScreenTest, TheMissionsButtonShowsItsBadgeOnceAMissionIsComplete) {
  StartMainScene();
  const game::UIMissionsButton* button = m_ui->Owner().GetComponentInChildren<game::UIMissionsButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(BadgeShown(button->Owner())) << "no mission is complete at the start";
  Ferrule::MissionsController* missions = game::MainGameMode::Live()->MissionsBase();
  ASSERT_NE(missions, nullptr);
  ASSERT_FALSE(missions->GetActiveMissions()->empty());
  const Ferrule::MissionData& first = *missions->GetActiveMissions()->front();
  // The y of the progress is the target. Adding the whole of it completes the mission whatever
  // progress had been made already.
  missions->UpdateMissionProgress(first.id, first.progress.y, true);
  EXPECT_TRUE(BadgeShown(button->Owner())) << "the first mission reached its target";
  Shot("main_missions_badge");
}

TEST_P(MainScreenTest, TheBoostButtonsOpenTheirPopupsOverTheBattleAndTheLevelShows) {
  StartMainScene();
  const auto* level = engine::FindObjectOfType<game::UIPlayerLevelCounter>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->m_leveCounter->Text(), "Lv. 1");
  // Both texts depend on a new game and on the shipped level table: no experience yet, and 38
  // needed for the next level.
  EXPECT_EQ(level->m_xpProgress->Text(), "0 / 38");

  auto* boostsButton = engine::FindObjectOfType<game::UIBoostsButton>();
  // The argument includes inactive objects in the search. The popup is switched off until it is
  // opened and would not be found without it.
  auto* boosts = engine::FindObjectOfType<game::UIBoosts>(true);
  ASSERT_NE(boostsButton, nullptr);
  ASSERT_NE(boosts, nullptr);
  Click(boostsButton);
  EXPECT_FALSE(boosts->Owner().ActiveSelf()) << "locked below its stage";
  // Raises the stage count from 0 to 4 while the scene runs. The same button is then clicked
  // again, so the lock has to be judged at the click and not once at the start.
  game::MainGameMode::Add(Ferrule::Item(game::Constants::Item::Type::STAGE, game::Constants::Item::Id::COMMON, 4), true);
  Click(boostsButton);
  RunFor(0.6);
  Shot("main_boosts");
  EXPECT_TRUE(boosts->IsShown()) << "opened through the interface root";
  EXPECT_EQ(boosts->Entries().size(), 3u);
  EXPECT_FALSE(engine::testing::ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kBackdrop)) << "the battle is covered";
  Click(boosts->m_closeButton.Get());
  // The popup needs time to close, so its object is checked only after the wait.
  RunFor(0.6);
  EXPECT_FALSE(boosts->Owner().ActiveSelf());

  auto* specialButton = engine::FindObjectOfType<game::UIBoostButton_Special>();
  auto* special = engine::FindObjectOfType<game::UIBoostInfo_Special>(true);
  ASSERT_NE(specialButton, nullptr);
  ASSERT_NE(special, nullptr);
  Click(specialButton);
  RunFor(0.6);
  Shot("main_boost_special");
  EXPECT_TRUE(special->IsShown());
  // The popup serves the boost of the button that opened it, so the id must have been passed along
  // with the click.
  EXPECT_EQ(special->BoostId(), specialButton->m_boostId);
  Click(special->m_closeButton.Get());
  RunFor(0.6);
  EXPECT_FALSE(special->Owner().ActiveSelf());
}

// Each test above runs once for every supported screen, with the screen's name in the name of the
// test, so a failure tells which size it belongs to.
INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
