#include "framework/core/random_source.h"

#include <cmath>

namespace Ferrule {

int SeededRandom::RangeInt(int a_min, int a_maxExclusive) {
  if (a_maxExclusive <= a_min) return a_min;
  return std::uniform_int_distribution<int>(a_min, a_maxExclusive - 1)(m_engine);
}

float SeededRandom::RangeFloat(float a_min, float a_max) {
  const float low = std::fmin(a_min, a_max);
  const float high = std::fmax(a_min, a_max);
  // 2^24 + 1 evenly spaced steps, so that both ends can come up.
  constexpr std::uint32_t kSteps = 1u << 24;
  const std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(m_engine);
  const float t = static_cast<float>(step) / static_cast<float>(kSteps);
  return step == kSteps ? high : low + (high - low) * t;
}

engine::Vec2 SeededRandom::InsideUnitCircle() {
  for (;;) {
    const engine::Vec2 p{RangeFloat(-1.0f, 1.0f), RangeFloat(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
}

engine::Vec3 SeededRandom::OnUnitSphere() {
  // Uniform height and angle give a uniform direction.
  const float z = RangeFloat(-1.0f, 1.0f);
  const float angle = RangeFloat(0.0f, 6.2831855f);
  const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace Ferrule
