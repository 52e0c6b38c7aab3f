#pragma once
// Camera: an orthographic view of the 2D world. The camera looks along +z from its
// transform's position; its orthographic size is half the visible height in world units.
// Screen points are pixels from the lower-left corner of the screen (y up); viewport points
// run from 0 to 1 across the screen. The z of a converted point is its distance from the
// camera's plane, as the conversions of the game expect.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class Camera : public Component {
 public:
  // The first live camera marked main (in the order they came alive), or null.
  static Camera* Main();

  float OrthographicSize() const { return m_orthographicSize; }
  // Sizes that are not positive are refused (kept as they were).
  void SetOrthographicSize(float a_size);
  Color Background() const { return m_background; }
  void SetBackground(Color a_color) { m_background = a_color; }
  bool IsMain() const { return m_main; }
  void SetMain(bool a_main) {
    if (a_main != m_main) LayoutStamp::Raise();
    m_main = a_main;
  }

  // Screen pixels per world unit at the current screen size.
  float PixelsPerUnit() const;
  // The visible world rectangle.
  Rect WorldView() const;

  Vec3 ToScreen(const Vec3& a_world) const;
  Vec3 ToViewport(const Vec3& a_world) const;
  Vec3 ScreenToWorld(const Vec3& a_screen) const;
  Vec3 ViewportToWorld(const Vec3& a_viewport) const;
  // World to screen pixels (y up) as one map.
  Affine2 WorldToScreenMap() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // World canvases are laid out only while a main camera maps them to the screen.
  bool ShapesLayout() const override { return true; }

 private:
  float m_orthographicSize = 9.6f;  // 100 screen pixels a unit on a 1920-pixel-high screen
  Color m_background{0.094f, 0.102f, 0.149f, 1.0f};
  bool m_main = true;
};

}  // namespace engine
