#pragma once
// Geometry: the small geometric helpers of the framework, in single precision: the
// on-screen test, turning and measuring 2D vectors, and random integers and points near a
// value or inside a box. Every random draw comes from the RandomSource handed in, in the
// order documented, so that scripted sources give repeatable results.

#include "platform/engine/core/math.h"
#include "framework/core/random_source.h"
#include "framework/geometry/bounds.h"
#include "framework/geometry/screen_projection.h"

namespace Ferrule {

class Geometry {
 public:
  // Whether the screen position p of a_world satisfies −widthOffset < p.x < width +
  // widthOffset and −heightOffset < p.y < height + heightOffset, all strict; depth is not
  // tested, so a point on the edge is off the screen.
  static bool IsOnScreen(const ScreenProjection& a_camera, const engine::Vec3& a_world, float a_widthOffset = 0.0f,
                         float a_heightOffset = 0.0f);
  // a_vector turned counter-clockwise by a_degrees.
  static engine::Vec2 Rotate(engine::Vec2 a_vector, float a_degrees);
  // Degrees clockwise from +y, in [0, 360) for a non-zero vector: (1, 0) gives 90.
  static float Angle(engine::Vec2 a_vector);
  // An integer in [max(1, value − delta), max(2, value + delta)), the upper end excluded,
  // with the ends computed without overflow; the lower end when that range is empty.
  static int RandomNear(RandomSource& a_random, int a_value, int a_delta);
  // a_initial moved in x and y by a point of the unit disc scaled by a_radius; z unchanged.
  static engine::Vec3 NearInCircleRadius(RandomSource& a_random, const engine::Vec3& a_initial, float a_radius);
  // x, then y, each uniform between the box's min and max, both ends included.
  static engine::Vec2 RandomPointInBoundsXY(RandomSource& a_random, const Bounds& a_bounds);
  static engine::Vec2 RandomPointInsideCollider(RandomSource& a_random, const ColliderBounds& a_collider);
};

}  // namespace Ferrule
