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
  // The area free of cut-outs and of covered edges, in screen pixels from the lower-left
  // corner; never less than one pixel high.
  static Rect SafeArea();
  // Pixels along the bottom and the top edge that an overlay of the program covers (a banner),
  // which the game keeps its screens clear of. Negative values are taken as 0.
  static void SetCoveredEdges(float a_bottom, float a_top);
  static float CoveredBottom();
  static float CoveredTop();

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
};

}  // namespace engine
