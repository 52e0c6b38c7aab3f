/*
 * Tests the press animation, the click hooks, the double-click window and the drag rotation by
 * sending pointer events to elements on a canvas. Frames run with lengths chosen by the test, so
 * an expected scale can be tied to an exact moment. Down and Up serve the timed tests; Click is
 * for those where only the order of press and release matters.
 */
#include <gtest/gtest.h>

#include "framework/ui/click_listeners.h"
#include "framework/ui/drag_rotate_tag.h"
#include "framework/ui/ui_button_animation.h"
#include "framework/ui/ui_button_click.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/time/time.h"

namespace Ferrule {
namespace {

// Counts calls of the hook, so a listener added twice would show as two clicks for one press.
class CountingButton : public UIButtonClick {
 public:
  int clicks = 0;

 protected:
  void OnButtonClick() override { ++clicks; }
};

class ButtonsTest : public engine::testing::UiTest {
 protected:
  ButtonsTest() { m_canvas = MakeCanvas(); }

  UIButtonAnimation* MakeAnimated() {
    engine::Image* image = MakeImage(m_canvas, "button", {0, 0, 100, 50});
    return image->Owner().AddComponent<UIButtonAnimation>();
  }
  engine::Button* MakeButton() {
    return MakeImage(m_canvas, "button", {0, 0, 100, 50})->Owner().AddComponent<engine::Button>();
  }
  // The frame that handles the press has the length a_delta, and the animation already advances in
  // it: Down with 0.05 and three frames of 0.05 make 0.2 s.
  void Down(engine::Vec2 a_at, double a_delta) {
    events().Queue().Down(a_at);
    Frame(a_delta);
  }
  void Up(engine::Vec2 a_at, double a_delta) {
    events().Queue().Up(a_at);
    Frame(a_delta);
  }
  void Click(engine::Vec2 a_at) {
    Press(a_at);
    Release(a_at);
  }
  static float ScaleOf(const engine::Component* a_component) { return a_component->GetTransform().LocalScale().x; }

  engine::SceneObject* m_canvas;
};

TEST_F(ButtonsTest, PressAndReleaseAnimateOnRealTime) {
  UIButtonAnimation* button = MakeAnimated();
  engine::Time::SetTimeScale(0.0f);
  Down({50, 25}, 0.05);
  Frames(3, 0.05);
  EXPECT_NEAR(ScaleOf(button), 0.95f, 1e-4f) << "95 % in 0.2 s while the game is paused";
  // The release frame counts as well: 0.06 + 2 × 0.06 = 0.18 s up to the overshoot, then two more
  // frames reach 0.30 s, where the scale must be back at 1.
  Up({50, 25}, 0.06);
  Frames(2, 0.06);
  EXPECT_NEAR(ScaleOf(button), 1.03f, 1e-3f) << "103 % after 0.18 s";
  Frames(2, 0.06);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
  EXPECT_FALSE(button->IsTweeningInProgress());
}

TEST_F(ButtonsTest, ReleaseWithoutOvershootStillReturnsToRest) {
  UIButtonAnimation* button = MakeAnimated();
  button->isScaleUp = false;
  Down({50, 25}, 0.25);
  Frame(0.25);
  ASSERT_NEAR(ScaleOf(button), 0.95f, 1e-4f);
  // Looks at the way back after 0.15 s, when the scale must lie strictly between 0.95 and 1; at
  // 0.35 s it must have arrived.
  Up({50, 25}, 0.15);
  EXPECT_LT(ScaleOf(button), 1.0f);
  EXPECT_GT(ScaleOf(button), 0.95f) << "no overshoot on the way";
  Frame(0.2);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

TEST_F(ButtonsTest, LeavingTheElementSpringsBackOnGameTime) {
  UIButtonAnimation* button = MakeAnimated();
  Down({50, 25}, 0.25);
  // Queued directly so that the frame handling the leave has a known length: 0.05 + 0.05 s make up
  // the 0.1 s checked below.
  events().Queue().Move({150, 300});
  Frame(0.05);
  EXPECT_FALSE(button->IsDown());
  Frame(0.05);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "back at rest in 0.1 s";
  Up({150, 300}, 0.05);
  Frame(0.5);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "the release after leaving does nothing";

  // At rest already: leaving changes nothing and the release still animates.
  Down({50, 25}, 0.0);
  // The press frame lasted 0 s, so the scale is still 1 when the pointer leaves and the button
  // stays down.
  MoveTo({150, 300});
  EXPECT_TRUE(button->IsDown());
}

// If disabling did not take the listener off again, each round would add one more. Three rounds
// must leave exactly one, and one click must count once.
TEST_F(ButtonsTest, OneListenerWhileEnabledNoneWhileDisabled) {
  engine::Button* button = MakeButton();
  CountingButton* counting = button->Owner().AddComponent<CountingButton>();
  for (int i = 0; i < 3; ++i) {
    counting->SetEnabled(false);
    EXPECT_EQ(button->e_onClick.Count(), 0u);
    counting->SetEnabled(true);
  }
  EXPECT_EQ(button->e_onClick.Count(), 1u);
  Click({50, 25});
  EXPECT_EQ(counting->clicks, 1);
}

TEST_F(ButtonsTest, BaseClickOnlyWarns) {
  MakeButton()->Owner().AddComponent<UIButtonClick>();
  Click({50, 25});
  // The whole list is compared, so an additional warning would fail the test too.
  EXPECT_EQ(m_log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"Implement method in inherited scripts..."}));
}

TEST_F(ButtonsTest, DoubleClickInsideTheWindowOnly) {
  DoubleClickListener* listener = MakeImage(m_canvas, "target", {0, 0, 100, 50})->Owner().AddComponent<DoubleClickListener>();
  int doubles = 0;
  listener->EventDoubleClick.Add(this, 1, [&] { ++doubles; });
  Click({50, 25});
  Frame(0.4);
  Click({50, 25});
  EXPECT_EQ(doubles, 1) << "0.4 s after the first click";
  Click({50, 25});
  Frame(0.6);
  // The count goes 1, 2 over the lapsed window of 0.5 s, so this click opens a new window without
  // raising. The next click makes it 3 with the window open, and any count from 2 up raises.
  Click({50, 25});
  EXPECT_EQ(doubles, 1) << "0.6 s later only opens a new window";
  Click({50, 25});
  EXPECT_EQ(doubles, 2) << "a third click inside that window raises it";
}

TEST_F(ButtonsTest, ClickListenerRaisesOnClick) {
  ClickListener* listener = MakeImage(m_canvas, "target", {0, 0, 100, 50})->Owner().AddComponent<ClickListener>();
  int clicks = 0;
  listener->EventOnClick.Add(this, 1, [&] { ++clicks; });
  Click({50, 25});
  // Lies outside the 100 by 50 image, so it must not reach the listener.
  Click({150, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, DragRotatesOnlyBeyondTheThreshold) {
  engine::Camera* camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(2.0f);  // 100 pixels a world unit on the 400-pixel-high screen
  engine::SceneObject* hero = engine::SceneObject::Create("hero");
  hero->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 4.0f});
  DragRotateTag* tag = MakeImage(m_canvas, "area", {0, 0, 200, 400})->Owner().AddComponent<DragRotateTag>();
  tag->SetHeroVisual(hero);
  // The default axis is y, which a 2D object does not show; about z the turn can be read from
  // Rotation().
  tag->RotationAxis = {0.0f, 0.0f, 1.0f};
  int taps = 0;
  tag->OnPointerUpEvent = [&] { ++taps; };

  Press({100, 200});
  MoveTo({150, 200});  // half a unit: within the threshold
  MoveTo({150, 200});
  Release({150, 200});
  EXPECT_EQ(taps, 1);
  EXPECT_FLOAT_EQ(hero->GetTransform().Rotation(), 0.0f);

  Press({100, 200});
  // These points lie 0.2, 0.6, 1.0 and 1.4 units from the press. The threshold of 1 is compared
  // with the squared distance, so the last one, 1.96, is clearly beyond it.
  for (float x : {120.0f, 160.0f, 200.0f, 240.0f}) MoveTo({x, 200});
  Release({240, 200});
  EXPECT_EQ(taps, 1) << "a drag is no tap";
  EXPECT_NE(hero->GetTransform().Rotation(), 0.0f);
}

}  // namespace
}  // namespace Ferrule
