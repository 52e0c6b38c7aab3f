// The rate-us prompt as the player sees it: spawned by its controller over a screen, with
// English texts, drawn off screen and checked where its parts should be.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/locale/locale.h"
#include "framework/rateus/rate_us_controller.h"
#include "framework/rateus/rate_us_prompt.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"

namespace Ferrule {
namespace {

// The same size as the canvas's reference resolution below, so one canvas unit is one pixel and
// the window's width can be compared with its constant directly.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr engine::Color kBackdrop{0.55f, 0.70f, 0.45f, 1.0f};

class RateUsPromptSceneTest : public engine::testing::RuntimeTest {
 protected:
  // The screen size is shared by the whole process, so the old one is kept here and put back by
  // the destructor for the tests that follow.
  RateUsPromptSceneTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(kWidth, kHeight);
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_events = std::make_unique<engine::UiDispatcher>(runtime());
    m_renderer = std::make_unique<engine::FrameRenderer>(runtime(), m_target->GetPainter());
    // Nothing is painted while frames run. The test calls Draw itself once the prompt has settled.
    m_renderer->SetDrawEveryFrame(false);
    // The template has to be registered before the controller is asked to show the prompt it
    // spawns.
    RegisterRateUsPromptTemplate();
  }
  ~RateUsPromptSceneTest() override {
    // The renderer paints through the target's painter, so it goes first, while the target still
    // exists.
    m_renderer.reset();
    m_events.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }
  void RunFor(double a_seconds) {
    // Runs fixed steps of a sixtieth of a second: 0.1 seconds takes 6 frames and 0.8 takes 48. The
    // tiny margin in the loop keeps rounding from adding another frame.
    const double end = engine::Time::UnscaledTimeD() + a_seconds;
    while (engine::Time::UnscaledTimeD() + 1e-9 < end) Frame(1.0 / 60.0);
  }
  // A pixel of the last drawn frame, from the top-left.
  engine::Color At(int a_x, int a_y) const { return m_target->PixelAt(a_x, a_y); }
  static engine::Color Dimmed(engine::Color a_color) {
    // A dark cover of 0.82 opacity leaves 0.18 of each channel, so the backdrop's green of 0.70
    // becomes 0.126.
    const float keep = 1.0f - 0.82f;
    return {a_color.r * keep, a_color.g * keep, a_color.b * keep, 1.0f};
  }
  // The screen rectangle of an element, from the top-left.
  static engine::Rect ScreenRect(const engine::SceneObject& a_object) {
    // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards. Pixels are
    // read from the top, so y is flipped: a top edge at 700 becomes 960 - 700 = 260. The object
    // must have a UiRect.
    const engine::Quad corners = a_object.GetComponent<engine::UiRect>()->WorldCorners();
    const float left = corners[0].x;
    const float bottom = corners[0].y;
    const float right = corners[2].x;
    const float top = corners[2].y;
    return {left, static_cast<float>(kHeight) - top, right - left, top - bottom};
  }

  engine::testing::MemoryPrefsScope m_prefs;
  int m_savedWidth;
  int m_savedHeight;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

TEST_F(RateUsPromptSceneTest, ThePromptShowsOverTheScreen) {
  Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Locale>();
  bool loaded = false;
  // The texts have to be loaded before the prompt is made, or its labels would show ids. The
  // callback writes to a local variable, so it has to arrive while the test is still running.
  locale->Init([&loaded](bool a_loaded) { loaded = a_loaded; }, Constants::ELang::EN);
  RunFor(0.1);
  ASSERT_TRUE(loaded);

  engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
  engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution({540.0f, 960.0f});
  canvas->Fit();
  engine::SceneObject* backdrop = engine::SceneObject::Create("Backdrop", canvasObject);
  engine::UiRect* backdropRect = backdrop->AddComponent<engine::UiRect>();
  // Anchors from 0 to 1 with no size offset stretch the element over its whole parent.
  backdropRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  backdropRect->SetSizeOffset({0.0f, 0.0f});
  backdrop->AddComponent<engine::Image>()->SetColor(kBackdrop);
  // Created after the backdrop under the same canvas, so the prompt placed in it is drawn on top.
  engine::SceneObject* popups = engine::SceneObject::Create("Popups", canvasObject);
  engine::UiRect* popupsRect = popups->AddComponent<engine::UiRect>();
  popupsRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  popupsRect->SetSizeOffset({0.0f, 0.0f});

  RateUsController* controller = engine::SceneObject::Create("RateUs")->AddComponent<RateUsController>();
  // The parent has to be set before ShowRateUs, as the prompt is placed under it.
  controller->RateUsPanelParent = popups;
  controller->ShowRateUs(0, false, 0.0f);
  RunFor(0.8);
  UIRateUs* prompt = controller->UIRateUsInstance.Get();
  ASSERT_TRUE(prompt);
  // Shown and no longer showing means that the opening has finished. During it, the window's
  // measured width could still differ from its final one.
  ASSERT_TRUE(prompt->IsShown());
  ASSERT_FALSE(prompt->IsShowing());

  m_renderer->Draw();
  const engine::SurfacePtr frame = m_renderer->Capture();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/rate_us_prompt.png"));

  const engine::Rect window = ScreenRect(prompt->ScalableRect->Owner());
  EXPECT_NEAR(window.width, kRateUsWindowWidth, 0.5f);
  EXPECT_NEAR(window.x + window.width * 0.5f, kWidth * 0.5f, 0.5f) << "centred";
  EXPECT_NEAR(window.y + window.height * 0.5f, kHeight * 0.5f, 0.5f);
  EXPECT_TRUE(engine::testing::ColorNear(At(20, 20), Dimmed(kBackdrop))) << "the screen is dimmed";
  // Samples eight pixels in from the lower left corner. The rectangle counts y from the top, so y
  // plus height is the bottom edge.
  EXPECT_TRUE(engine::testing::ColorNear(At(static_cast<int>(window.x) + 8, static_cast<int>(window.y + window.height) - 8),
                                         engine::Color{0.17f, 0.21f, 0.28f, 1.0f}))
      << "the window's corner";
  for (const engine::Ref<engine::Button>& button : {prompt->YesButton, prompt->NoButton, prompt->CloseButton}) {
    SCOPED_TRACE(button->Owner().Name());
    const engine::Rect rect = ScreenRect(button->Owner());
    // Both rectangles are upright, so two opposite corners inside the window mean the whole button
    // is inside.
    EXPECT_TRUE(window.Contains({rect.x, rect.y}) && window.Contains({rect.x + rect.width, rect.y + rect.height}))
        << "inside the window";
    // The expected colour comes from the button's own image, so a new style needs no change here.
    // The sample lies four pixels in from the corner, away from a centred caption.
    const engine::Color colour = button->GetComponent<engine::Image>()->GetColor();
    EXPECT_TRUE(engine::testing::ColorNear(At(static_cast<int>(rect.x) + 4, static_cast<int>(rect.y) + 4), colour));
  }
  for (engine::Label* label : prompt->Owner().GetComponentsInChildren<engine::Label>()) {
    // Text ids start with SID_, so a label that still begins that way has not been given its
    // translation.
    EXPECT_FALSE(label->Text().starts_with("SID_")) << label->Text() << " shows its id, not its text";
  }
}

}  // namespace
}  // namespace Ferrule
