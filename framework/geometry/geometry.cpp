/*
 * Implements the helpers as stateless functions: the camera, box or random source comes in as an
 * argument, and the only lasting effect is advancing that source.
 */
#include "framework/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Ferrule {

bool Geometry::IsOnScreen(const ScreenProjection& a_camera, const engine::Vec3& a_world, float a_widthOffset,
                          float a_heightOffset) {
  const engine::Vec3 p = a_camera.WorldToScreenPoint(a_world);
  const engine::Vec2 screen = a_camera.ScreenSize();
  // The offsets widen the screen on both sides; a negative offset would shrink it instead.
  return -a_widthOffset < p.x && p.x < screen.x + a_widthOffset && -a_heightOffset < p.y &&
         p.y < screen.y + a_heightOffset;
}

engine::Vec2 Geometry::Rotate(engine::Vec2 a_vector, float a_degrees) {
  const float theta = a_degrees * 0.017453292f;
  const float cosine = std::cos(theta);
  const float sine = std::sin(theta);
  return {a_vector.x * cosine - a_vector.y * sine, a_vector.x * sine + a_vector.y * cosine};
}

float Geometry::Angle(engine::Vec2 a_vector) {
  // Passing x before y measures from +y clockwise instead of from +x counter-clockwise. atan2
  // gives -90 for (-1, 0), which the next line turns into 270.
  const float degrees = std::atan2(a_vector.x, a_vector.y) * 57.29578f;
  return a_vector.x < 0.0f ? degrees + 360.0f : degrees;
}

int Geometry::RandomNear(RandomSource& a_random, int a_value, int a_delta) {
  // Widened, so that ends near the int limits neither overflow nor wrap.
  const std::int64_t value = a_value;
  const std::int64_t delta = a_delta;
  const auto clampToInt = [](std::int64_t a_v) {
    return static_cast<int>(std::clamp<std::int64_t>(a_v, INT32_MIN, INT32_MAX));
  };
  const int low = clampToInt(std::max<std::int64_t>(1, value - delta));
  const int high = clampToInt(std::max<std::int64_t>(2, value + delta));
  // A negative delta can cross the ends: value 10 with delta -5 gives low 15 and high 5, so 15 is
  // returned and nothing is drawn.
  if (high <= low) return low;
  return a_random.RangeInt(low, high);
}

engine::Vec3 Geometry::NearInCircleRadius(RandomSource& a_random, const engine::Vec3& a_initial, float a_radius) {
  const engine::Vec2 offset = a_random.InsideUnitCircle() * a_radius;
  return {a_initial.x + offset.x, a_initial.y + offset.y, a_initial.z};
}

engine::Vec2 Geometry::RandomPointInBoundsXY(RandomSource& a_random, const Bounds& a_bounds) {
  const engine::Vec3 low = a_bounds.Min();
  const engine::Vec3 high = a_bounds.Max();
  // Separate statements fix the order of the draws, which scripted sources depend on.
  const float x = a_random.RangeFloat(low.x, high.x);
  const float y = a_random.RangeFloat(low.y, high.y);
  return {x, y};
}

engine::Vec2 Geometry::RandomPointInsideCollider(RandomSource& a_random, const ColliderBounds& a_collider) {
  return RandomPointInBoundsXY(a_random, a_collider.WorldBounds());
}

}  // namespace Ferrule
