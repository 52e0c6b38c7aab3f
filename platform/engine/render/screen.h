#pragma once
// Screen: the size of the surface the game is drawn on, in pixels, and its safe area (the
// whole window on the desktop), as drawing sees it. The window host and the off-screen target
// set it; cameras and screen-space canvases read it. It is stored by Display (desktop/).

#include "platform/engine/render/geometry.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // Sizes below one pixel are taken as one.
  static void SetSize(int a_width, int a_height);
  // The area free of cut-outs, in screen pixels from the lower-left corner.
  static Rect SafeArea() { return {0.0f, 0.0f, Size().x, Size().y}; }

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
};

}  // namespace engine
