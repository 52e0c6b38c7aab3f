#pragma once
// MainSceneTest: the game's main scene run headless for an end-to-end suite, made ready the
// way the program makes it (app::PrepareGame), drawn into an off-screen target of the size
// the suite asks for, on a manual clock, with fresh stand-in services and store, stored
// values in memory and the log captured. It drives the pointer, reads pixels and writes
// screenshots for a person to look at.
//
// Rules callers must follow: change Options() before Launch or StartMainScene; the hooks run
// on every run, so a suite that quits and launches again gets them again. Helpers that assert
// stop only themselves: wrap them in ASSERT_NO_FATAL_FAILURE where the rest depends on them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/testing/stored_values_scope.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/core/math.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/services/purchases/in_app_store.h"
#include "platform/services/testing/services_scope.h"

namespace game {
class UIMain;
class UIMenuButton;
}  // namespace game

namespace app::testing {

struct ScreenSize {
  int width;
  int height;
};

// The smallest and the largest supported screen, for ::testing::ValuesIn in
// INSTANTIATE_TEST_SUITE_P, and the parameter names ("540x960") that go with them.
const std::vector<ScreenSize>& SupportedScreens();
std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& a_info);

struct MainSceneOptions {
  // Through the loading scene, as the program starts; otherwise straight into the main scene
  // with the texts made ready first.
  bool throughLoadingScene = false;
  // After the tables are read and before the first scene loads: seed stored values, change
  // the tables.
  std::function<void()> beforeScene;
  // As soon as the main game mode has begun play, before the transition has faded out.
  std::function<void()> whenPlaying;
  // A new game already past the first tutorial, with the offer popups shut as they are while
  // it runs: what every suite that tests another screen wants. The tutorial's own suite
  // turns it off to meet the tutorial as a new player does.
  bool firstTutorialDone = true;
};

class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  explicit MainSceneTest(ScreenSize a_size = DefaultScreen());
  ~MainSceneTest() override;

  static ScreenSize DefaultScreen();
  MainSceneOptions& Options() { return m_options; }

  // Makes the game ready and loads its first scene; a launch after an earlier one ends that
  // run first.
  void Launch();
  // Launches, waits until play has begun and the transition screen has faded out, and sets
  // m_ui.
  void StartMainScene();
  // Ends the run as closing the window does; only what was committed survives.
  void Quit();
  bool RunUntilPlaying();

  void Frame();
  void RunFor(double a_seconds);
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds);
  // A press and a release at the centre of an object's rectangle, a frame each.
  void Click(const engine::Component* a_component);
  void Click(const engine::SceneObject& a_object);

  // Draws the frame and writes it as <name>_<width>x<height>.png.
  void Shot(const std::string& a_name);
  static engine::Rect ScreenRect(const engine::SceneObject& a_object);
  static engine::Vec2 Centre(const engine::SceneObject& a_object) { return ScreenRect(a_object).Center(); }
  // The drawn colour at a screen point, y up from the bottom.
  engine::Color PixelAt(engine::Vec2 a_at) const;
  // The share of an object's on-screen rectangle drawn near a colour.
  float ShareOf(const engine::SceneObject& a_object, engine::Color a_color, float a_tolerance = 0.06f) const;
  // A point of the 1080x1920 reference canvas on the screen.
  engine::Vec2 At(float a_x, float a_y) const;
  game::UIMenuButton* MenuButton(game::EMenuPanelTypes a_type) const;
  // Whether the badge of one of a button's notification bubbles shows.
  static bool BadgeShown(const engine::SceneObject& a_button);

  const int m_width;
  const int m_height;

 private:
  void BeginRun();
  void EndRun();

  int m_savedWidth;
  int m_savedHeight;
  MainSceneOptions m_options;
  bool m_launched = false;

 protected:
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  std::shared_ptr<services::InAppStore> m_store = std::make_shared<services::InAppStore>();
  services::ScopedInAppStore m_storeScope{m_store};
  std::unique_ptr<services::testing::ServicesScope> m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  game::UIMain* m_ui = nullptr;
};

// The suites that run at each supported screen.
class MainSceneSizesTest : public MainSceneTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  MainSceneSizesTest() : MainSceneTest(GetParam()) {}
};

// The suites of the program's own start: at its own screen, through the loading scene.
class ProgramStartTest : public MainSceneTest {
 protected:
  ProgramStartTest() { Options().throughLoadingScene = true; }
};

}  // namespace app::testing
