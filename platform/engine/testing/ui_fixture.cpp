/*
 * Surrounds the test runtime with a fixed-size off-screen target, a UI dispatcher and a renderer,
 * so UI tests need no window. Scene builders place objects in pixels, pointer helpers queue an
 * event and run one frame to have it handled, and DrawnPixel draws on request before reading the
 * target.
 */
#include "platform/engine/testing/ui_fixture.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/render/screen.h"

namespace engine::testing {

// The size is shared state outside the fixture, so it is saved here before SetSize replaces it,
// and the destructor puts it back.
UiTest::UiTest() : m_savedWidth(Screen::Width()), m_savedHeight(Screen::Height()) {
  Screen::SetSize(kWidth, kHeight);
  m_target = std::make_unique<OffscreenTarget>(kWidth, kHeight);
  m_events = std::make_unique<UiDispatcher>(runtime());
  m_renderer = std::make_unique<FrameRenderer>(runtime(), m_target->GetPainter());
  m_renderer->SetDrawEveryFrame(false);
}

UiTest::~UiTest() {
  // The renderer was given the target's painter, so it goes first; m_target is released later,
  // with the members.
  m_renderer.reset();
  m_events.reset();
  Screen::SetSize(m_savedWidth, m_savedHeight);
}

SceneObject* UiTest::MakeCanvas(const std::string& a_name, int a_sortOrder) {
  SceneObject* object = SceneObject::Create(a_name);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetReferenceResolution({static_cast<float>(kWidth), static_cast<float>(kHeight)});
  canvas->SetSortOrder(a_sortOrder);
  canvas->Fit();
  return object;
}

SceneObject* UiTest::MakeRect(SceneObject* a_parent, const std::string& a_name, const Rect& a_rect) {
  SceneObject* object = SceneObject::Create(a_name, a_parent);
  UiRect* rect = object->AddComponent<UiRect>();
  // With anchors and pivot at the lower-left corner, offsets are plain coordinates: a rectangle at
  // (10, 20) sized 30 by 40 gets position (10, 20) and size (30, 40).
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetSizeOffset(a_rect.Size());
  rect->SetAnchoredPosition(a_rect.Min());
  return object;
}

Image* UiTest::MakeImage(SceneObject* a_parent, const std::string& a_name, const Rect& a_rect, Color a_color) {
  Image* image = MakeRect(a_parent, a_name, a_rect)->AddComponent<Image>();
  image->SetColor(a_color);
  return image;
}

void UiTest::MoveTo(Vec2 a_position) {
  m_events->Queue().Move(a_position);
  Frame();
}

void UiTest::Press(Vec2 a_position) {
  m_events->Queue().Down(a_position);
  Frame();
}

void UiTest::Release(Vec2 a_position) {
  m_events->Queue().Up(a_position);
  Frame();
}

void UiTest::DragAndDrop(Vec2 a_from, Vec2 a_to, int a_steps) {
  Press(a_from);
  // Counting from 1 makes the last move land on a_to: from x 0 to 100 in 4 steps gives 25, 50, 75,
  // 100. With the press and release that is six frames.
  for (int i = 1; i <= a_steps; ++i) MoveTo(Vec2::Lerp(a_from, a_to, static_cast<float>(i) / static_cast<float>(a_steps)));
  Release(a_to);
}

Color UiTest::DrawnPixel(int a_x, int a_y) {
  m_renderer->Draw();
  return m_target->PixelAt(a_x, a_y);
}

::testing::AssertionResult ColorNear(const Color& a_actual, const Color& a_expected, float a_tolerance) {
  // Each channel must pass separately. At 0.02, two 8-bit values 5 steps apart pass (5/255 is
  // 0.0196) and 6 apart fail (0.0235).
  const bool near = std::fabs(a_actual.r - a_expected.r) <= a_tolerance && std::fabs(a_actual.g - a_expected.g) <= a_tolerance &&
                    std::fabs(a_actual.b - a_expected.b) <= a_tolerance && std::fabs(a_actual.a - a_expected.a) <= a_tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fmt::format("colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}), expected ({:.3f}, {:.3f}, {:.3f}, {:.3f})",
                                                      a_actual.r, a_actual.g, a_actual.b, a_actual.a, a_expected.r,
                                                      a_expected.g, a_expected.b, a_expected.a);
}

}  // namespace engine::testing
