// The main screen as the player sees it: the main scene on its own, headless, at the smallest
// and the largest supported screen, with each menu panel open, with the settings popup, and
// with a toast and flying icons; driven by the pointer, checked pixel by pixel and written as
// PNG files for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/scenes/main_screen.h"
#include "app/scenes/scenes.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/testing/stored_values_scope.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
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
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "platform/services/testing/services_scope.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class MainScreenTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  MainScreenTest()
      : m_width(GetParam().width),
        m_height(GetParam().height),
        m_savedWidth(engine::Screen::Width()),
        m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(m_width, m_height);
    m_runtime = std::make_unique<engine::Runtime>();
    m_target = std::make_unique<engine::OffscreenTarget>(m_width, m_height);
    m_events = std::make_unique<engine::UiDispatcher>(*m_runtime);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
  }
  ~MainScreenTest() override {
    m_renderer.reset();
    m_events.reset();
    m_runtime.reset();
    m_target.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  // The main scene, up to the moment the transition screen has faded out.
  void StartMainScene() {
    app::RegisterScenes();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
    game::RegisterBattleTemplates();
    // The locale the loading scene keeps for the whole run, so texts are ready when the main
    // screen starts.
    engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
    engine::KeepAcrossLoads(kept);
    bool localeReady = false;
    kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
    ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kMainScene));
    game::testing::QuietOfferPopups();
    ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 10.0));
    RunFor(1.0);
    ASSERT_TRUE(UIMain::Exist());
    m_ui = UIMain::I();
  }
  void Frame() {
    m_clock.AdvanceSeconds(kFrame);
    m_runtime->RunFrame(kFrame);
  }
  void RunFor(double a_seconds) {
    for (double run = 0.0; run < a_seconds; run += kFrame) Frame();
  }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    for (double run = 0.0; !a_done(); run += kFrame) {
      if (run >= a_maxSeconds) return false;
      Frame();
    }
    return true;
  }
  void Click(const engine::Component* a_component) {
    ASSERT_NE(a_component, nullptr);
    const engine::Vec2 at = ScreenRect(a_component->Owner()).Center();
    m_events->Queue().Down(at);
    Frame();
    m_events->Queue().Up(at);
    Frame();
  }

  // Draws the frame and writes it for a person to look at.
  void Shot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, m_width, m_height)));
  }
  static engine::Rect ScreenRect(const engine::SceneObject& a_object) {
    return engine::Bounds(a_object.GetComponent<engine::UiRect>()->WorldCorners());
  }
  engine::Color PixelAt(engine::Vec2 a_at) const {
    return m_target->PixelAt(static_cast<int>(std::floor(a_at.x)), m_height - 1 - static_cast<int>(std::floor(a_at.y)));
  }
  // The share of an object's on-screen rectangle drawn near a colour.
  float ShareOf(const engine::SceneObject& a_object, engine::Color a_color, float a_tolerance = 0.06f) const {
    const engine::Rect rect = ScreenRect(a_object);
    int inside = 0;
    int matching = 0;
    for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 1.0f) {
      for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 1.0f) {
        ++inside;
        const engine::Color c = PixelAt({x, y});
        if (std::fabs(c.r - a_color.r) <= a_tolerance && std::fabs(c.g - a_color.g) <= a_tolerance &&
            std::fabs(c.b - a_color.b) <= a_tolerance) {
          ++matching;
        }
      }
    }
    return inside > 0 ? static_cast<float>(matching) / static_cast<float>(inside) : 0.0f;
  }
  // A point of the 1080x1920 reference canvas on the screen.
  engine::Vec2 At(float a_x, float a_y) const { return {a_x * m_width / 1080.0f, a_y * m_height / 1920.0f}; }
  game::UIMenuButton* MenuButton(EMenuPanelTypes a_type) const { return m_ui->m_menu->GetMenuButtonByType(a_type); }

  int m_width;
  int m_height;
  int m_savedWidth;
  int m_savedHeight;
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  services::testing::ServicesScope m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  UIMain* m_ui = nullptr;
};

TEST_P(MainScreenTest, EachMenuPanelOpensFromItsButton) {
  StartMainScene();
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
    RunFor(0.5);
    EXPECT_EQ(m_ui->m_menu->CurrentType(), c.type);
    Shot(c.shot);

    const engine::SceneObject* panel = app::MenuPanel(*m_ui, c.type);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    const engine::SceneObject* title = panel->FindChild("Title");
    EXPECT_EQ(title->GetComponent<engine::Label>()->Text(), c.title);
    EXPECT_GT(ShareOf(*title, app::style::kPaper), 0.008f) << "the panel's title is drawn";
    // The frame on its own, without the screen that a panel may hold.
    engine::SceneObject* content = panel->FindChild("Content");
    if (content) content->SetActive(false);
    m_renderer->Draw();
    EXPECT_GT(ShareOf(*panel->FindChild("Frame"), app::style::kUiPanel, 0.03f), 0.5f) << "its frame fills the panel";
    if (content) content->SetActive(true);
    m_renderer->Draw();
    for (const engine::Ref<game::UIMenuButton>& button : m_ui->m_menu->Buttons()) {
      const float paper = ShareOf(button->Owner(), app::style::kPaper, 0.04f);
      if (button->panelType == c.type) {
        EXPECT_GT(paper, 0.2f) << "the highlight of the open panel's button";
        EXPECT_GT(ShareOf(*button->Owner().FindChild("Title"), app::style::kInk, 0.08f), 0.03f) << "and its title";
      } else {
        EXPECT_LT(paper, 0.01f) << "no highlight on " << game::NameOf(button->panelType);
      }
    }
    for (const engine::Ref<game::UIMenuPanel>& other : m_ui->m_menu->Panels()) {
      if (other->panelType != c.type) {
        EXPECT_FALSE(other->Owner().ActiveSelf()) << game::NameOf(other->panelType);
      }
    }
  }
  // The same frame with the open panel hidden: the battle area looks just the same.
  m_renderer->Draw();
  const engine::Color withPanel = PixelAt(At(540.0f, 1400.0f));
  engine::SceneObject& open = *app::MenuPanel(*m_ui, cases[std::size(cases) - 1].type);
  open.SetActive(false);
  m_renderer->Draw();
  EXPECT_TRUE(engine::testing::ColorNear(withPanel, PixelAt(At(540.0f, 1400.0f)))) << "the battle area stays clear";
  open.SetActive(true);
}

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
  EXPECT_EQ(Ferrule::Audio::SFXVolume(), 0.0f) << "the sound effects are off";
  Shot("main_settings");

  const float keep = 1.0f - app::style::kDim.a;
  // Against the same frame drawn without the settings.
  const engine::Color dimmed = PixelAt(At(540.0f, 1450.0f));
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
  EXPECT_EQ(soundToggle->m_icon->GetSprite(), soundToggle->m_offIcons[1]) << "the sound icon shows off";

  Click(window->FindChild("CloseButton")->GetComponent<engine::Button>());
  EXPECT_FALSE(settings->Owner().ActiveSelf());
  m_ui->m_settings->Toggle(true);
  Frame();
  EXPECT_EQ(soundToggle->m_icon->GetSprite(), soundToggle->m_offIcons[1]) << "and still does when shown again";
}

TEST_P(MainScreenTest, ToastsAndFlyingIconsShowAboveTheScreen) {
  StartMainScene();
  // The first start's daily reward flies from the middle of the screen to its counters.
  EXPECT_FALSE(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty()) << "the daily reward flies";
  ASSERT_TRUE(RunUntil([] { return engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty(); }, 3.0));
  Click(m_ui->m_upperPanel->m_openShopButton.Get());
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::SHOP) << "the upper panel's shop button";
  UIMain::ShowMessagePopup(game::Constants::SID::NO_FREE_SLOTS, 1.2f);
  const engine::Vec2 from = At(540.0f, 600.0f);
  UIMain::ShowResVFXUI(Ferrule::BigNum(game::Constants::Item::Id::SOFT, mpz_class(5)), {from.x, from.y, 0.0f}, 1.0f);
  RunFor(0.4);
  Shot("main_toast_and_icons");

  const std::deque<engine::Ref<Ferrule::UIPopupMessage>>& toasts = m_ui->m_popUps->InfoPanels();
  ASSERT_EQ(toasts.size(), 1u);
  const engine::SceneObject& toast = toasts.front()->Owner();
  EXPECT_EQ(toast.FindChild("Text")->GetComponent<engine::Label>()->Text(), "No free cells");
  EXPECT_GT(ShareOf(toast, app::style::kUiDark, 0.03f), 0.4f) << "the toast is drawn over the battle area";
  EXPECT_EQ(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).size(), 5u) << "five coins fly";

  RunFor(2.0);
  EXPECT_TRUE(engine::FindObjectsOfType<Ferrule::UIResVFXAsync>(true).empty()) << "and land";
  EXPECT_FALSE(toast.ActiveSelf()) << "the toast has gone after 1.2 s";
}

TEST_P(MainScreenTest, TheMissionsPanelOpensWithARowPerMissionAndClosesAgain) {
  StartMainScene();
  const game::UIMissionsButton* button = m_ui->Owner().GetComponentInChildren<game::UIMissionsButton>();
  game::UIMissions* panel = m_ui->m_missions.As<game::UIMissions>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Owner().ActiveSelf());
  Click(button);
  RunFor(0.5);
  ASSERT_TRUE(panel->Owner().ActiveSelf());
  Shot("main_missions");
  const std::vector<game::UIMissionEntry*> rows = panel->Entries();
  ASSERT_EQ(rows.size(), game::OrvaneConfigs::I()->general.initialMissions.size()) << "the shipped initial missions";
  EXPECT_EQ(rows[0]->m_title->Text(), "Defeat enemies") << "titles come localized";
  EXPECT_EQ(rows[0]->m_level->Text(), "1");

  Click(panel->m_closeButton.Get());
  EXPECT_FALSE(panel->Owner().ActiveSelf());
}

TEST_P(MainScreenTest, TheBoostButtonsOpenTheirPopupsOverTheBattleAndTheLevelShows) {
  StartMainScene();
  const auto* level = engine::FindObjectOfType<game::UIPlayerLevelCounter>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->m_leveCounter->Text(), "Lv. 1");
  EXPECT_EQ(level->m_xpProgress->Text(), "0 / 38");

  auto* boostsButton = engine::FindObjectOfType<game::UIBoostsButton>();
  auto* boosts = engine::FindObjectOfType<game::UIBoosts>(true);
  ASSERT_NE(boostsButton, nullptr);
  ASSERT_NE(boosts, nullptr);
  Click(boostsButton);
  EXPECT_FALSE(boosts->Owner().ActiveSelf()) << "locked below its stage";
  game::MainGameMode::Add(Ferrule::Item(game::Constants::Item::Type::STAGE, game::Constants::Item::Id::COMMON, 4), true);
  Click(boostsButton);
  RunFor(0.6);
  Shot("main_boosts");
  EXPECT_TRUE(boosts->IsShown()) << "opened through the interface root";
  EXPECT_EQ(boosts->Entries().size(), 3u);
  EXPECT_FALSE(engine::testing::ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kBackdrop)) << "the battle is covered";
  Click(boosts->m_closeButton.Get());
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
  EXPECT_EQ(special->BoostId(), specialButton->m_boostId);
  Click(special->m_closeButton.Get());
  RunFor(0.6);
  EXPECT_FALSE(special->Owner().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
