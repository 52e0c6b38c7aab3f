#pragma once
// Draw order by height in the battle: lower objects draw in front of higher ones, so an
// order is minus the world height rounded to the nearest whole number, ties to even.
//
// Rules: heights beyond the 32-bit range saturate instead of overflowing; a NaN height
// counts as 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// The nearest whole number to a_value, ties to even, held inside the 32-bit range.
inline std::int32_t RoundToInt32(float a_value) {
  if (std::isnan(a_value)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(a_value));
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// -(a_offset + a_y rounded), saturated.
inline std::int32_t SortingOrderAtHeight(float a_y, std::int32_t a_offset = 0) {
  const std::int64_t order = -(static_cast<std::int64_t>(a_offset) + RoundToInt32(a_y));
  if (order < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (order > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(order);
}

}  // namespace game
