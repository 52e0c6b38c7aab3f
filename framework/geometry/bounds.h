#pragma once
// Bounds: an axis-aligned box given by its centre and half-extents, and ColliderBounds, the
// one thing the samplers need of a 2D collider: its world-space bounding box.

#include "platform/engine/core/math.h"

namespace Ferrule {

struct Bounds {
  engine::Vec3 center;
  engine::Vec3 extents;  // half the size on each axis

  constexpr engine::Vec3 Min() const { return center - extents; }
  constexpr engine::Vec3 Max() const { return center + extents; }
  constexpr engine::Vec3 Size() const { return extents * 2.0f; }
  // Inside or on the surface.
  constexpr bool Contains(const engine::Vec3& a_point) const {
    const engine::Vec3 low = Min();
    const engine::Vec3 high = Max();
    return low.x <= a_point.x && a_point.x <= high.x && low.y <= a_point.y && a_point.y <= high.y &&
           low.z <= a_point.z && a_point.z <= high.z;
  }
};

class ColliderBounds {
 public:
  virtual ~ColliderBounds() = default;
  // The collider's axis-aligned bounding box in world space.
  virtual Bounds WorldBounds() const = 0;

 protected:
  ColliderBounds() = default;
  ColliderBounds(const ColliderBounds&) = default;
  ColliderBounds& operator=(const ColliderBounds&) = default;
};

}  // namespace Ferrule
