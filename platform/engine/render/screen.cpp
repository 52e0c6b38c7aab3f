#include "platform/engine/render/screen.h"

#include <algorithm>

#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/desktop/display.h"

namespace engine {

// The display facts hold the one size of the program; drawing reads it from there.
int Screen::Width() { return Display::Width(); }
int Screen::Height() { return Display::Height(); }

namespace {

float s_coveredBottom = 0.0f;
float s_coveredTop = 0.0f;

}  // namespace

void Screen::SetSize(int a_width, int a_height) { Display::SetSize(std::max(a_width, 1), std::max(a_height, 1)); }

Rect Screen::SafeArea() {
  const Vec2 size = Size();
  const float bottom = std::min(s_coveredBottom, size.y - 1.0f);
  const float top = std::min(s_coveredTop, size.y - 1.0f - bottom);
  return {0.0f, bottom, size.x, size.y - bottom - top};
}

void Screen::SetCoveredEdges(float a_bottom, float a_top) {
  s_coveredBottom = a_bottom > 0.0f ? a_bottom : 0.0f;
  s_coveredTop = a_top > 0.0f ? a_top : 0.0f;
  LayoutStamp::Raise();  // the safe area moves
}

float Screen::CoveredBottom() { return s_coveredBottom; }
float Screen::CoveredTop() { return s_coveredTop; }

}  // namespace engine
