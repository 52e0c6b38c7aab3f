#pragma once
// Duration: a signed length of time in ticks of 100 ns, the unit of DateTime. The difference
// of two date-times is exact; conversions from real numbers round to the nearest tick and
// saturate at the range of the tick count instead of overflowing (not-a-number gives zero).

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

class Duration {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr Duration() = default;
  static constexpr Duration FromTicks(std::int64_t a_ticks) { return Duration(a_ticks); }
  static constexpr Duration Zero() { return Duration(0); }
  static constexpr Duration Max() { return Duration(std::numeric_limits<std::int64_t>::max()); }
  static constexpr Duration Min() { return Duration(std::numeric_limits<std::int64_t>::min()); }

  static Duration FromMilliseconds(double a_milliseconds);
  static Duration FromSeconds(double a_seconds);
  static Duration FromMinutes(double a_minutes);
  static Duration FromHours(double a_hours);
  static Duration FromDays(double a_days);
  // Seconds rounded to whole milliseconds, halves away from zero (59.9996 s is 60 s); none
  // for not-a-number or a count of milliseconds whose ticks do not fit 64 bits.
  static std::optional<Duration> FromSecondsRoundedToMilliseconds(double a_seconds);

  constexpr std::int64_t Ticks() const { return m_ticks; }
  double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }

  // Components, each truncated toward zero and carrying the sign of the whole:
  // whole days, then hours 0..23, minutes 0..59, seconds 0..59, milliseconds 0..999.
  constexpr std::int64_t Days() const { return m_ticks / kTicksPerDay; }
  constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

  // Arithmetic saturates at Min() and Max().
  Duration operator+(Duration a_other) const;
  Duration operator-(Duration a_other) const;
  Duration operator-() const;
  Duration& operator+=(Duration a_other) { return *this = *this + a_other; }
  Duration& operator-=(Duration a_other) { return *this = *this - a_other; }
  constexpr auto operator<=>(const Duration&) const = default;

 private:
  constexpr explicit Duration(std::int64_t a_ticks) : m_ticks(a_ticks) {}
  std::int64_t m_ticks = 0;
};

// Rounds a real number of ticks to the nearest tick, saturating at the 64-bit range;
// not-a-number gives 0.
std::int64_t SaturatingTicks(double a_ticks);

}  // namespace engine
