#pragma once
// Single-precision values taken to 32-bit integers without leaving the range: beyond it the
// result saturates, and not-a-number gives 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ferrule {

// The nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
inline std::int32_t RoundToInt32(float a_value) {
  if (std::isnan(a_value)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(a_value));
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// The largest integer not above the value.
inline std::int32_t FloorToInt32(float a_value) {
  if (std::isnan(a_value)) return 0;
  const double floored = std::floor(static_cast<double>(a_value));
  if (floored <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (floored >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(floored);
}

}  // namespace Ferrule
