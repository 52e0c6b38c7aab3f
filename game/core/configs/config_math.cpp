/*
 * Narrows wide values to 32 bits by clamping at the limits, and turns doubles into big integers
 * without that limit.
 */
#include "game/core/configs/config_math.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// Both limits are exact in a double, so the comparisons in Saturate have no rounding error.
constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());

std::int32_t Saturate(double a_whole) {
  // Not-a-number fails every comparison, so without this test it would reach the cast, which is
  // undefined for it.
  if (std::isnan(a_whole)) return 0;
  if (a_whole <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (a_whole >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(a_whole);
}

std::int32_t Clamp(std::int64_t a_value) {
  if (a_value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (a_value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(a_value);
}

}  // namespace

// Rounding comes before the clamp and follows the current rounding mode; by default 2.5 gives 2
// and 3.5 gives 4.
std::int32_t RoundToInt32(double a_value) { return Saturate(std::nearbyint(a_value)); }

std::int32_t TruncateToInt32(double a_value) { return Saturate(std::trunc(a_value)); }

mpz_class TruncateToBigInteger(double a_value) {
  if (!std::isfinite(a_value)) return 0;
  return mpz_class(std::trunc(a_value));
}

std::int32_t AddSaturated(std::int32_t a_a, std::int32_t a_b) {
  return Clamp(static_cast<std::int64_t>(a_a) + static_cast<std::int64_t>(a_b));
}

// The 64-bit product cannot overflow, as its magnitude is at most 2^62.
std::int32_t MultiplySaturated(std::int32_t a_a, std::int32_t a_b) {
  return Clamp(static_cast<std::int64_t>(a_a) * static_cast<std::int64_t>(a_b));
}

}  // namespace game
