#pragma once
// A runtime with an off-screen target, a screen of known size, a UI dispatcher and a frame
// renderer, plus builders for small UI scenes and pointer helpers. The screen canvas made
// by Canvas() maps one canvas unit to one pixel, so positions in tests are screen pixels.

#include <memory>
#include <string>

#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_rect.h"

namespace engine::testing {

class UiTest : public RuntimeTest {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 400;

  UiTest();
  ~UiTest() override;

  // A screen canvas at one unit a pixel.
  SceneObject* MakeCanvas(const std::string& a_name = "Canvas", int a_sortOrder = 0);
  // An element with a UiRect; a_rect is its lower-left corner and size in the parent's
  // rectangle measured from the parent's lower-left corner.
  SceneObject* MakeRect(SceneObject* a_parent, const std::string& a_name, const Rect& a_rect);
  // The same with an image of a colour.
  Image* MakeImage(SceneObject* a_parent, const std::string& a_name, const Rect& a_rect, Color a_color = Color::White());

  // Pointer input, each followed by a frame.
  void MoveTo(Vec2 a_position);
  void Press(Vec2 a_position);
  void Release(Vec2 a_position);
  // Press at a_from, move in a_steps steps to a_to, release there.
  void DragAndDrop(Vec2 a_from, Vec2 a_to, int a_steps = 4);

  UiDispatcher& events() { return *m_events; }
  OffscreenTarget& target() { return *m_target; }
  FrameRenderer& renderer() { return *m_renderer; }
  // Draws a frame and reads a pixel (x, y from the top-left).
  Color DrawnPixel(int a_x, int a_y);

 private:
  int m_savedWidth;
  int m_savedHeight;
  std::unique_ptr<OffscreenTarget> m_target;
  std::unique_ptr<UiDispatcher> m_events;
  std::unique_ptr<FrameRenderer> m_renderer;
};

// Colours compared channel by channel within a tolerance of a few steps in 255.
::testing::AssertionResult ColorNear(const Color& a_actual, const Color& a_expected, float a_tolerance = 0.02f);

}  // namespace engine::testing
