/*
 * Plays the demo scene on an off-screen target and checks it by the colours of single pixels. The
 * fixture sets the screen size, builds the target, dispatcher and renderer, and registers the
 * templates before the test builds anything. Time moves in fixed steps while nothing is drawn, so
 * a test must call Draw before it reads pixels or captures a frame. One picture is taken with
 * everything on show, another after the popup has closed and the icons have landed.
 */
#include "tests/ui_base/ui_base_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/ui_dispatcher.h"

namespace Ferrule::demo {
namespace {

// Equal to the canvas's reference resolution, so positions from the scene builder can be used as
// pixels unchanged.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The scene on a 540x960 off-screen target, drawn only when asked.
class UiBaseSceneTest : public engine::testing::RuntimeTest {
 protected:
  UiBaseSceneTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(kWidth, kHeight);
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_events = std::make_unique<engine::UiDispatcher>(runtime());
    m_renderer = std::make_unique<engine::FrameRenderer>(runtime(), m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
    RegisterUiBaseTemplates();
  }
  // The renderer goes first because it paints through the target, which is released later with the
  // other members. The saved size is put back for whatever runs next.
  ~UiBaseSceneTest() override {
    m_renderer.reset();
    m_events.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }
  // Takes a point on the clock, not a duration: RunUntil(3.0) after RunUntil(0.7) adds about 2.3
  // seconds. The tiny margin keeps rounding in the summed steps from costing an extra frame.
  void RunUntil(double a_seconds) {
    while (engine::Time::UnscaledTimeD() + 1e-9 < a_seconds) Frame(1.0 / 60.0);
  }
  // A pixel of the last drawn frame, with y measured up from the bottom as the canvas does.
  engine::Color At(int a_x, int a_y) const { return m_target->PixelAt(a_x, kHeight - 1 - a_y); }
  // Looks at every second pixel both ways, so one hit stands for about four pixels.
  int CountPixels(engine::Color a_color) const {
    int count = 0;
    for (int y = 0; y < kHeight; y += 2) {
      for (int x = 0; x < kWidth; x += 2) {
        if (engine::testing::ColorNear(m_target->PixelAt(x, y), a_color, 0.03f)) ++count;
      }
    }
    return count;
  }
  // What a colour becomes under black of the given opacity: at 0.82 it keeps 0.18, so the
  // counter's green of 0.80 turns into 0.144.
  static engine::Color Dimmed(engine::Color a_color, float a_dimAlpha = 0.82f) {
    const float keep = 1.0f - a_dimAlpha;
    return {a_color.r * keep, a_color.g * keep, a_color.b * keep, 1.0f};
  }

  int m_savedWidth;
  int m_savedHeight;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

TEST_F(UiBaseSceneTest, EveryPartShowsOnScreen) {
  UiBaseScene scene = BuildUiBaseScene();
  PlayUiBaseScene(scene);
  RunUntil(0.7);
  m_renderer->Draw();
  const engine::SurfacePtr frame = m_renderer->Capture();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/ui_base_scene.png"));

  // Near the window's upper left corner, clear of the label in its middle.
  EXPECT_TRUE(engine::testing::ColorNear(At(150, 640), kWindow)) << "the popup's window, at rest after its punch";
  EXPECT_TRUE(engine::testing::ColorNear(At(60, 380), Dimmed(kBigPanel))) << "the big panel, under the dimming";
  EXPECT_TRUE(engine::testing::ColorNear(At(10, 290), Dimmed(kBanner))) << "the banner slid in from the left";
  EXPECT_TRUE(engine::testing::ColorNear(At(470, 920), Dimmed(kCounter)));
  EXPECT_TRUE(engine::testing::ColorNear(At(10, 30), kLoader)) << "the transition screen faded in";
  for (int row : {224, 166, 108}) {
    EXPECT_TRUE(engine::testing::ColorNear(At(80, row), kToast)) << "toast at " << row;
  }
  EXPECT_GT(CountPixels(kIcon), 5 * 100) << "at least five coins in flight, their sprites loaded";
  ASSERT_EQ(scene.toasts->InfoPanels().size(), 3u);

  // Later the icons have landed and taken their group with them, and the popup closes.
  scene.popup->Close();
  RunUntil(3.0);
  // The reference turns empty once its object is destroyed.
  EXPECT_FALSE(scene.icons);
  EXPECT_FALSE(scene.popup->Owner().ActiveSelf());
  m_renderer->Draw();
  EXPECT_TRUE(engine::testing::ColorNear(At(60, 380), kBigPanel)) << "no dimming once the popup is gone";
  EXPECT_EQ(CountPixels(kIcon), 0);
}

}  // namespace
}  // namespace Ferrule::demo
