/*
 * Turns real-number lengths of time into whole ticks and does sums on them without signed
 * overflow. The factories scale by a ticks-per-unit constant and go through SaturatingTicks; the
 * operators use checked integer arithmetic and fall back to Max or Min.
 * FromSecondsRoundedToMilliseconds instead returns nothing when the input is out of range.
 */
#include "platform/engine/clock/duration.h"

#include <cmath>

namespace engine {
namespace {

// One more than the largest 64-bit integer. That maximum has no exact double, so the range checks
// compare with this power of two, which has one.
constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t SaturatingAdd(std::int64_t a_a, std::int64_t a_b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a_a, a_b, &sum)) return sum;
  // An addition overflows only when both operands have the same sign, so the sign of one tells
  // which end was passed.
  return a_b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::int64_t SaturatingTicks(double a_ticks) {
  if (std::isnan(a_ticks)) return 0;
  if (a_ticks >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (a_ticks <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return std::llround(a_ticks);
}

Duration Duration::FromMilliseconds(double a_milliseconds) { return Duration(SaturatingTicks(a_milliseconds * kTicksPerMillisecond)); }
Duration Duration::FromSeconds(double a_seconds) { return Duration(SaturatingTicks(a_seconds * kTicksPerSecond)); }
Duration Duration::FromMinutes(double a_minutes) { return Duration(SaturatingTicks(a_minutes * kTicksPerMinute)); }
Duration Duration::FromHours(double a_hours) { return Duration(SaturatingTicks(a_hours * kTicksPerHour)); }
Duration Duration::FromDays(double a_days) { return Duration(SaturatingTicks(a_days * kTicksPerDay)); }

std::optional<Duration> Duration::FromSecondsRoundedToMilliseconds(double a_seconds) {
  if (std::isnan(a_seconds)) return std::nullopt;
  // std::round takes halves away from zero.
  const double milliseconds = std::round(a_seconds * 1000.0);
  constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
  // The limit, 922337203685477, is below 2^53 and so exact as a double; multiplying it by 10,000
  // still fits. Infinities are turned away here too.
  if (milliseconds > kLimit || milliseconds < -kLimit) return std::nullopt;
  return Duration(static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond);
}

Duration Duration::operator+(Duration a_other) const { return Duration(SaturatingAdd(m_ticks, a_other.m_ticks)); }

Duration Duration::operator-(Duration a_other) const {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(m_ticks, a_other.m_ticks, &difference)) return Duration(difference);
  // Overflow needs operands of opposite sign. Taking away a negative passes the top: Zero() -
  // Min() gives Max().
  return a_other.m_ticks < 0 ? Max() : Min();
}

Duration Duration::operator-() const {
  // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
  return m_ticks == std::numeric_limits<std::int64_t>::min() ? Max() : Duration(-m_ticks);
}

}  // namespace engine
