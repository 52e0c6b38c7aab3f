/*
 * Computes the punch offset by finding the half swing that holds a_t and scaling one sine arch by
 * its decayed, signed amplitude.
 */
#include "platform/engine/tween/punch.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PunchShape(float a_t, int a_vibrato, float a_elasticity) {
  if (!(a_t > 0.0f) || a_t >= 1.0f) return 0.0f;  // also catches NaN
  const int halves = 2 * std::clamp(a_vibrato, 1, 1000);
  const float elasticity = std::clamp(a_elasticity, 0.0f, 1.0f);
  const float x = a_t * static_cast<float>(halves);
  // The limit keeps k on the last half swing if rounding lifts x to halves.
  const int k = std::min(static_cast<int>(x), halves - 1);
  const float u = x - static_cast<float>(k);
  float amplitude = 1.0f - static_cast<float>(k) / static_cast<float>(halves);
  if (k % 2 == 1) amplitude *= -elasticity;
  return amplitude * std::sin(3.14159265358979323846f * u);
}

}  // namespace engine
