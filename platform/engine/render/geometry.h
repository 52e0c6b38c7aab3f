#pragma once
// Axis-aligned rectangles and the four corners of a drawn quad, shared by drawing, text and UI.

#include <algorithm>
#include <array>

#include "platform/engine/core/math.h"

namespace engine {

// A rectangle from its lower-left corner (x, y) with a width and a height, in a y-up space
// unless a caller says otherwise.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vec2 a_p) const { return a_p.x >= x && a_p.x <= x + width && a_p.y >= y && a_p.y <= y + height; }
  static constexpr Rect FromMinMax(Vec2 a_min, Vec2 a_max) { return {a_min.x, a_min.y, a_max.x - a_min.x, a_max.y - a_min.y}; }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  static Rect Intersect(const Rect& a_a, const Rect& a_b) {
    const float x0 = std::max(a_a.x, a_b.x);
    const float y0 = std::max(a_a.y, a_b.y);
    const float x1 = std::min(a_a.x + a_a.width, a_b.x + a_b.width);
    const float y1 = std::min(a_a.y + a_a.height, a_b.y + a_b.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The corners of a picture as drawn: bottom-left, bottom-right, top-right, top-left of the
// picture, in whatever space the caller works in.
using Quad = std::array<Vec2, 4>;

inline Quad TransformRect(const Affine2& a_m, const Rect& a_r) {
  return {a_m.Apply({a_r.x, a_r.y}), a_m.Apply({a_r.x + a_r.width, a_r.y}),
          a_m.Apply({a_r.x + a_r.width, a_r.y + a_r.height}), a_m.Apply({a_r.x, a_r.y + a_r.height})};
}

// The smallest axis-aligned rectangle holding a quad.
inline Rect Bounds(const Quad& a_q) {
  Vec2 lo = a_q[0];
  Vec2 hi = a_q[0];
  for (const Vec2& p : a_q) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace engine
