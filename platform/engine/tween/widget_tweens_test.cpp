/*
 * Runs widget and sprite tweens on real scene objects, in frames of 0.05 s. A table of cases, each
 * starting one linear tween of one second, feeds two tests: one compares the value half way and at
 * the end, the other destroys the object part way through. The cases of a loop share one runtime,
 * so the active count must return to zero before the next case starts. Two further tests cover
 * kills by target and a slider's clamping and change event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine {
namespace {

// Run rounds to whole frames: 0.5 s gives 10.5, cut to 10. The added half keeps a quotient that
// lands just under a whole number from losing a frame.
class WidgetTweenTest : public testing::RuntimeTest {
 protected:
  // Advances by a_seconds in frames of 0.05 s.
  void Run(double a_seconds) { Frames(static_cast<int>(a_seconds / 0.05 + 0.5), 0.05); }
};

// A widget on a fresh object with a linear tween of one second; the tweened value is read
// as a colour (positions and single values fill its first channels).
struct Started {
  Component* widget;
  // Holds a raw widget pointer, so it may be called only while the object is alive.
  std::function<Color()> read;
};

// The mid and end colours use the same channel layout as Started::read, and they are the values
// expected after 0.5 s and once the tween is over.
struct WidgetCase {
  const char* name;
  std::function<Started(SceneObject& a_object)> start;
  Color mid;
  Color end;
};

const WidgetCase kWidgetCases[] = {
    {"image fade keeps the colour",
     [](SceneObject& a_object) {
       Image* image = a_object.AddComponent<Image>();
       // An opaque red start: alpha goes from 1 to 0 while red has to stay at 1.
       image->SetColor({1, 0, 0, 1});
       Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
       return Started{image, [image] { return image->GetColor(); }};
     },
     {1, 0, 0, 0.5f}, {1, 0, 0, 0}},
    {"label colour",
     [](SceneObject& a_object) {
       Label* label = a_object.AddComponent<Label>();
       // From white to blue only red and green move, so blue is 1 at both checks.
       label->SetColor(Color::White());
       Tweens::ColorTo(label, {0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
       return Started{label, [label] { return label->GetColor(); }};
     },
     {0.5f, 0.5f, 1, 1}, {0, 0, 1, 1}},
    {"label fade",
     [](SceneObject& a_object) {
       Label* label = a_object.AddComponent<Label>();
       // Starts invisible, which shows that the green survives a fade that begins at alpha 0.
       label->SetColor({0, 1, 0, 0});
       Tweens::Fade(label, 1.0f, 1.0f).SetEase(Ease::Linear);
       return Started{label, [label] { return label->GetColor(); }};
     },
     {0, 1, 0, 0.5f}, {0, 1, 0, 1}},
    {"sprite colour",
     [](SceneObject& a_object) {
       WorldSprite* sprite = a_object.AddComponent<WorldSprite>();
       // No colour is set first: the expected 0.5 in every channel relies on a new sprite being
       // opaque white.
       Tweens::ColorTo(sprite, {0, 0, 0, 0}, 1.0f).SetEase(Ease::Linear);
       return Started{sprite, [sprite] { return sprite->GetColor(); }};
     },
     {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0}},
    {"group fade",
     [](SceneObject& a_object) {
       UiGroup* group = a_object.AddComponent<UiGroup>();
       // A new group starts at alpha 1, so half way is 1 + (0.2 - 1) * 0.5 = 0.6.
       Tweens::Fade(group, 0.2f, 1.0f).SetEase(Ease::Linear);
       return Started{group, [group] { return Color{group->Alpha(), 0, 0, 0}; }};
     },
     {0.6f, 0, 0, 0}, {0.2f, 0, 0, 0}},
    {"anchored position",
     [](SceneObject& a_object) {
       UiRect* rect = a_object.AddComponent<UiRect>();
       rect->SetAnchoredPosition({10, 20});
       // The axes move in opposite directions: half way x is 10 + 50 = 60 and y is 20 - 50 = -30.
       Tweens::AnchorPos(rect, {110, -80}, 1.0f).SetEase(Ease::Linear);
       return Started{rect, [rect] { return Color{rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0, 0}; }};
     },
     {60, -30, 0, 0}, {110, -80, 0, 0}},
    {"slider value",
     [](SceneObject& a_object) {
       Slider* slider = a_object.AddComponent<Slider>();
       // Widen the range first; with the default maximum of 1 the slider would never reach 4 or 8.
       slider->SetRange(0, 10);
       Tweens::Value(slider, 8.0f, 1.0f).SetEase(Ease::Linear);
       return Started{slider, [slider] { return Color{slider->Value(), 0, 0, 0}; }};
     },
     {4, 0, 0, 0}, {8, 0, 0, 0}},
};

void ExpectColor(const Color& a_actual, const Color& a_expected, const char* a_when) {
  EXPECT_NEAR(a_actual.r, a_expected.r, 1e-3f) << a_when;
  EXPECT_NEAR(a_actual.g, a_expected.g, 1e-3f) << a_when;
  EXPECT_NEAR(a_actual.b, a_expected.b, 1e-3f) << a_when;
  EXPECT_NEAR(a_actual.a, a_expected.a, 1e-3f) << a_when;
}

TEST_F(WidgetTweenTest, WidgetValuesMoveAndEnd) {
  for (const WidgetCase& c : kWidgetCases) {
    SCOPED_TRACE(c.name);
    const Started started = c.start(*SceneObject::Create("widget"));
    Run(0.5);
    ExpectColor(started.read(), c.mid, "half way");
    // Brings the total to 1.1 s, two frames past the end, so rounding in the summed frame times
    // cannot leave the tween unfinished.
    Run(0.6);
    ExpectColor(started.read(), c.end, "at the end");
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
  }
}

TEST_F(WidgetTweenTest, WidgetDestroyedWhileTweeningEndsItsTweenQuietly) {
  for (const WidgetCase& c : kWidgetCases) {
    SCOPED_TRACE(c.name);
    SceneObject* object = SceneObject::Create("widget");
    c.start(*object);
    // Five frames in, the tween has begun and is writing to the widget when the object goes away.
    Run(0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Destroy(object, true);
    Run(1.0);  // the sanitizers catch a setter that reaches the freed widget
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
  }
  // Checked once after the loop, so an error logged by any of the cases fails the test.
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(WidgetTweenTest, KillFindsWidgetTweensByTheirTarget) {
  SceneObject* panel = SceneObject::Create("panel");
  UiRect* rect = panel->AddComponent<UiRect>();
  Image* image = panel->AddComponent<Image>();
  // The move and the scale are tied to the panel object but the fade to the image, so the kill by
  // transform below counts 2 and leaves the fade active.
  Tweens::AnchorPos(rect, {100, 0}, 1.0f);
  Tweens::Scale(panel->GetTransform(), 2.0f, 1.0f);
  Tweens::Fade(image, 0.0f, 1.0f);
  Run(0.5);
  EXPECT_EQ(Tweens::Kill(panel->GetTransform()), 2) << "the element's move and scale stop together";
  EXPECT_TRUE(Tweens::IsTweening(image));
  const Vec2 stopped = rect->AnchoredPosition();
  EXPECT_EQ(Tweens::Kill(image, true), 1);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.0f) << "killed with completion: at its end";
  Run(0.5);
  EXPECT_EQ(rect->AnchoredPosition(), stopped);
  EXPECT_FALSE(Tweens::AnchorPos(nullptr, {1, 1}, 1.0f).IsActive());
  // The cast picks the Graphic overload; a bare nullptr would fit the Graphic, WorldSprite and
  // UiGroup forms equally well and not compile.
  EXPECT_FALSE(Tweens::Fade(static_cast<Image*>(nullptr), 0.0f, 1.0f).IsActive());
}

TEST_F(WidgetTweenTest, SliderValueStaysInRangeAndRaisesItsEvent) {
  Slider* slider = SceneObject::Create("slider")->AddComponent<Slider>();
  std::vector<float> heard;
  slider->e_onValueChanged.Add(this, 1, [&](float a_value) { heard.push_back(a_value); });
  // The target lies beyond the default maximum of 1 on purpose. Each frame adds 0.25, so the value
  // meets the limit at the fourth frame.
  Tweens::Value(slider, 5.0f, 1.0f).SetEase(Ease::Linear);
  Run(1.1);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "clamped to the slider's maximum";
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.front(), 0.25f, 1e-4f) << "the first step: 0.05 s of a move to 5";
  EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

}  // namespace
}  // namespace engine
