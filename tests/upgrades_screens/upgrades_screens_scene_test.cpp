// The upgrades and artifacts window in the main screen's skills panel, the bubbles of the
// menu buttons and the stat-gain popup, as the player sees them at the smallest and the
// largest supported screen: driven by the pointer, checked where their parts should be, and
// written as PNG files for a person to look at.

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

#include "app/scenes/upgrades_wiring.h"
#include "game/progression/bubbles/ui_notification_bubble.h"
#include "game/progression/upgrades/ui_artifacts.h"
#include "game/progression/upgrades/ui_reset_upgrades.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"
#include "game/progression/upgrades/ui_upgrade_popup_message.h"
#include "game/progression/upgrades/ui_upgrade_popups.h"
#include "game/progression/upgrades/ui_upgrades.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class UpgradesScreensTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  UpgradesScreensTest()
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
  ~UpgradesScreensTest() override {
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


namespace Id = game::Constants::Item::Id;
namespace Type = game::Constants::Item::Type;

game::UIUpgradesAndArtifacts* Window(const UIMain& a_ui) {
  const engine::SceneObject* panel = app::MenuPanel(a_ui, EMenuPanelTypes::SKILLS);
  return panel ? panel->GetComponentInChildren<game::UIUpgradesAndArtifacts>(true) : nullptr;
}

// Whether the badge of a button's bubbles shows.
bool BadgeShown(const engine::SceneObject& a_button) {
  for (const engine::SceneObject* child : a_button.Children()) {
    if (child->GetComponent<game::UINotificationBubble>() && child->ActiveSelf()) return true;
  }
  return false;
}

TEST_P(UpgradesScreensTest, TheSkillsPanelListsTheUpgradesAndBuysALevel) {
  StartMainScene();
  ASSERT_TRUE(Window(*m_ui));
  engine::SceneObject& skillsButton = MenuButton(EMenuPanelTypes::SKILLS)->Owner();
  EXPECT_FALSE(BadgeShown(skillsButton)) << "no upgrade points at the start";
  game::MainGameMode::Add(Ferrule::BigNum(Id::UPGRADE, 12), true);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 4), true);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "INCOME_MF_SOFT", 2), true);
  EXPECT_TRUE(BadgeShown(skillsButton)) << "points to spend";

  Click(MenuButton(EMenuPanelTypes::SKILLS));
  RunFor(0.5);
  game::UIUpgradesAndArtifacts* window = Window(*m_ui);
  ASSERT_TRUE(window->Owner().ActiveInHierarchy());
  game::UIUpgrades* upgrades = window->m_upgrades.Get();
  ASSERT_EQ(upgrades->Entries().size(), 6u);
  Shot("upgrades_tab");

  const engine::Rect panel = ScreenRect(*app::MenuPanel(*m_ui, EMenuPanelTypes::SKILLS));
  const engine::Rect first = ScreenRect(upgrades->Entries()[0]->Owner());
  EXPECT_GE(first.x, panel.x) << "the rows fit the panel";
  EXPECT_LE(first.x + first.width, panel.x + panel.width + 0.5f);
  EXPECT_LT(first.y + first.height, ScreenRect(*window->m_tabsParent).y) << "under the tabs";
  EXPECT_GT(ShareOf(upgrades->Entries()[0]->Owner(), {0.275f, 0.322f, 0.478f, 1.0f}, 0.04f), 0.3f) << "a row is drawn";

  // Buying through the pointer: the level rises (or the roll is lost) and the points go down.
  Click(upgrades->Entries()[0]->m_upgradeButton.Get());
  RunFor(0.3);
  EXPECT_LT(game::MainGameMode::GetBigNumAmount(Id::UPGRADE), 12);
  Shot("upgrades_after_buying");
}

TEST_P(UpgradesScreensTest, TheArtifactsTabAndAnUnavailableReset) {
  StartMainScene();
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 3), true);
  Click(MenuButton(EMenuPanelTypes::SKILLS));
  RunFor(0.5);
  game::UIUpgradesAndArtifacts* window = Window(*m_ui);
  game::UIResetUpgrades* reset = window->m_upgrades->Owner().GetComponentInChildren<game::UIResetUpgrades>();
  ASSERT_TRUE(reset);
  Click(reset->m_resetUpgradesButton.Get());
  RunFor(1.2);
  EXPECT_TRUE(reset->m_resetUnavailableParent->ActiveSelf());
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::UPGRADE), 4) << "1 + 1 + 2 for three damage levels";
  Shot("upgrades_reset_used");

  Click(window->Tabs()[1].Get());
  RunFor(0.3);
  EXPECT_TRUE(window->m_artifacts->Owner().ActiveSelf());
  EXPECT_EQ(window->m_artifacts->Entries().size(), 2u);
  Shot("artifacts_tab");
}

TEST_P(UpgradesScreensTest, AStatGainShowsAPopupOverTheBattle) {
  StartMainScene();
  game::UIUpgradePopups* popups = m_ui->Owner().GetComponentInChildren<game::UIUpgradePopups>();
  ASSERT_TRUE(popups);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 1), true);
  RunFor(0.5);
  ASSERT_EQ(popups->Panels().size(), 1u);
  const game::UIUpgradePopupMessage* popup = popups->Panels().front().Get();
  EXPECT_EQ(popup->m_nameText->Text(), "Damage");
  Shot("upgrade_stat_popup");
  const engine::Rect shown = ScreenRect(popup->Owner());
  EXPECT_GT(shown.y, At(0.0f, app::kPanelsTop).y) << "over the battle, above the panels";
  EXPECT_LT(shown.y + shown.height, At(0.0f, app::kUpperPanelBottom).y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UpgradesScreensTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return std::to_string(a_info.param.width) + "x" + std::to_string(a_info.param.height);
                         });

}  // namespace
