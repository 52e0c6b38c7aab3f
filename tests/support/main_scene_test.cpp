/*
 * Runs the game one manual frame at a time for a test and lets it act as the player. BeginRun
 * builds the services, runtime, target, pointer queue and renderer; Launch prepares the game and
 * loads a scene on them; EndRun takes them down. Waiting and clicking both go through Frame, which
 * keeps the clock and the runtime in step. Pixels are read from the off-screen target, which is
 * not redrawn each frame.
 */
#include "tests/support/main_scene_test.h"

#include <cmath>

#include <fmt/format.h>

#include "app/scenes/game_setup.h"
#include "app/scenes/scenes.h"
#include "framework/locale/locale.h"
#include "game/core/testing/quiet_offer_popups.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/tutorial/first_tutorial_done.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/bubbles/ui_notification_bubble.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/ui_rect.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace app::testing {

const std::vector<ScreenSize>& SupportedScreens() {
  static const std::vector<ScreenSize> sizes{{540, 960}, {1080, 1920}};
  return sizes;
}

std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& a_info) {
  // GoogleTest takes only letters, digits and underscores in a parameter name, so an "x" joins the
  // two numbers.
  return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
}

ScreenSize MainSceneTest::DefaultScreen() { return {engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight}; }

MainSceneTest::MainSceneTest(ScreenSize a_size)
    : m_width(a_size.width),
      m_height(a_size.height),
      m_savedWidth(engine::Screen::Width()),
      m_savedHeight(engine::Screen::Height()) {
  // The old size was read in the initialisers above, before this changes it for the whole process.
  engine::Screen::SetSize(m_width, m_height);
  BeginRun();
}

MainSceneTest::~MainSceneTest() {
  EndRun();
  // Launch sets this outside the fixture's own members, so it is put back for the next test.
  game::SetNewGamesPastFirstTutorial(false);
  engine::Screen::SetSize(m_savedWidth, m_savedHeight);
}

void MainSceneTest::BeginRun() {
  publisher::PlaytimeDataSaver::SetPlayClock(0.0);
  m_services = std::make_unique<services::testing::ServicesScope>();
  m_runtime = std::make_unique<engine::Runtime>();
  m_target = std::make_unique<engine::OffscreenTarget>(m_width, m_height);
  m_events = std::make_unique<engine::UiDispatcher>(*m_runtime);
  // The renderer holds on to both the runtime and the target's painter, so it is built after them.
  m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
  m_renderer->SetDrawEveryFrame(false);
}

void MainSceneTest::EndRun() {
  m_ui = nullptr;
  // Teardown starts with what was built on the runtime and the target; the services go last, so
  // they are still there while the scene is destroyed.
  m_renderer.reset();
  m_events.reset();
  m_runtime.reset();
  m_target.reset();
  m_services.reset();
  m_launched = false;
}

void MainSceneTest::Launch() {
  // The first launch uses the run the constructor built; a second one, or one after Quit has left
  // no runtime, starts from a new run.
  if (m_launched || !m_runtime) {
    EndRun();
    BeginRun();
  }
  m_launched = true;
  std::string reason;
  ASSERT_TRUE(PrepareGame(nullptr, reason)) << reason;
  game::SetNewGamesPastFirstTutorial(m_options.firstTutorialDone);
  if (m_options.beforeScene) m_options.beforeScene();
  if (m_options.throughLoadingScene) {
    ASSERT_TRUE(m_runtime->Scenes().Load(kLoadingScene));
    return;
  }
  // The locale the loading scene keeps for the whole run, so texts are ready when the main
  // screen starts.
  engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
  engine::KeepAcrossLoads(kept);
  bool localeReady = false;
  kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
  ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
  ASSERT_TRUE(m_runtime->Scenes().Load(kMainScene));
  // Done before another frame runs, so the popups are shut ahead of any wait.
  if (m_options.firstTutorialDone) game::testing::QuietOfferPopups();
}

void MainSceneTest::StartMainScene() {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  if (m_options.whenPlaying) m_options.whenPlaying();
  RunFor(1.0);
  ASSERT_TRUE(game::UIMain::Exist());
  m_ui = game::UIMain::I();
}

void MainSceneTest::Quit() {
  // The scene must still exist to hear of the quit, and the stored values restart only once
  // teardown can write no more.
  if (m_runtime) m_runtime->NotifyQuit();
  EndRun();
  m_stored.Restart();
}

bool MainSceneTest::RunUntilPlaying() {
  // The loading scene waits for the stand-in services before it moves on.
  const double limit = m_options.throughLoadingScene ? 30.0 : 10.0;
  if (!RunUntil([] { return game::MainGameMode::Initialized(); }, limit)) return false;
  // Through the loading scene the main scene comes on its own: its offers are shut here.
  if (m_options.firstTutorialDone) game::testing::QuietOfferPopups();
  return true;
}

void MainSceneTest::Frame() {
  // The clock moves first, so code that reads it during the frame sees the new time.
  m_clock.AdvanceSeconds(kFrame);
  m_runtime->RunFrame(kFrame);
}

void MainSceneTest::RunFor(double a_seconds) {
  // Whole frames only, rounded up: 0.05 s runs two frames of 1/30 s, and zero runs none.
  for (double run = 0.0; run < a_seconds; run += kFrame) Frame();
}

bool MainSceneTest::RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
  // The condition is tested before the limit, so one already met costs no frame and one met by the
  // last frame still counts.
  for (double run = 0.0; !a_done(); run += kFrame) {
    if (run >= a_maxSeconds) return false;
    Frame();
  }
  return true;
}

void MainSceneTest::Click(const engine::Component* a_component) {
  ASSERT_NE(a_component, nullptr);
  Click(a_component->Owner());
}

void MainSceneTest::Click(const engine::SceneObject& a_object) {
  // Taken once, so the release lands where the press did even if the object moves in between.
  const engine::Vec2 at = Centre(a_object);
  m_events->Queue().Down(at);
  Frame();
  m_events->Queue().Up(at);
  Frame();
}

void MainSceneTest::Shot(const std::string& a_name) {
  m_renderer->Draw();
  const engine::SurfacePtr frame = m_renderer->Capture();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(engine::SavePng(*frame, fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, m_width, m_height)));
}

engine::Rect MainSceneTest::ScreenRect(const engine::SceneObject& a_object) {
  return engine::Bounds(a_object.GetComponent<engine::UiRect>()->WorldCorners());
}

engine::Color MainSceneTest::PixelAt(engine::Vec2 a_at) const {
  // The target counts rows from the top: at height 960, y 0.5 reads row 959 and y 959.5 reads row
  // 0.
  return m_target->PixelAt(static_cast<int>(std::floor(a_at.x)), m_height - 1 - static_cast<int>(std::floor(a_at.y)));
}

float MainSceneTest::ShareOf(const engine::SceneObject& a_object, engine::Color a_color, float a_tolerance) const {
  const engine::Rect rect = ScreenRect(a_object);
  int inside = 0;
  int matching = 0;
  // Samples sit half a pixel in: a rectangle from 10 to 13 is read at 10.5, 11.5 and 12.5.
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
  // A rectangle too thin to hold a sample gives 0 instead of a division by zero.
  return inside > 0 ? static_cast<float>(matching) / static_cast<float>(inside) : 0.0f;
}

engine::Vec2 MainSceneTest::At(float a_x, float a_y) const {
  // Each axis scales on its own: (540, 960) becomes (270, 480) on a 540x960 screen.
  return {a_x * static_cast<float>(m_width) / 1080.0f, a_y * static_cast<float>(m_height) / 1920.0f};
}

game::UIMenuButton* MainSceneTest::MenuButton(game::EMenuPanelTypes a_type) const {
  return m_ui->m_menu->GetMenuButtonByType(a_type);
}

bool MainSceneTest::BadgeShown(const engine::SceneObject& a_button) {
  for (const engine::SceneObject* child : a_button.Children()) {
    // Looks at direct children and their own active flag, so a badge counts even while the button
    // itself is hidden.
    if (child->GetComponent<game::UINotificationBubble>() && child->ActiveSelf()) return true;
  }
  return false;
}

}  // namespace app::testing
