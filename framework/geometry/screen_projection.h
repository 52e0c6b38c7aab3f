#pragma once
// ScreenProjection: what the on-screen test needs of a camera: where a world position lands
// on the screen, in pixels from the bottom-left corner, and the screen's size in pixels.

#include "platform/engine/core/math.h"

namespace Ferrule {

class ScreenProjection {
 public:
  virtual ~ScreenProjection() = default;
  virtual engine::Vec3 WorldToScreenPoint(const engine::Vec3& a_world) const = 0;
  virtual engine::Vec2 ScreenSize() const = 0;

 protected:
  ScreenProjection() = default;
  ScreenProjection(const ScreenProjection&) = default;
  ScreenProjection& operator=(const ScreenProjection&) = default;
};

}  // namespace Ferrule
