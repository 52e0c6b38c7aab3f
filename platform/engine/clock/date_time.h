#pragma once
// DateTime: a calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00,
// up to 9999-12-31 23:59:59.9999999, with a kind that says what the ticks are counted in:
// UTC, the local time of the injected clock, or unspecified. The default value is
// 0001-01-01 00:00 unspecified, the "empty date" of stored values that were never set.
//
// Rules callers rely on:
// - Comparisons and differences look at the ticks only; the kind plays no part, so compare
//   values of the same kind (convert first).
// - Arithmetic keeps the kind and saturates at MinValue() and MaxValue() instead of failing;
//   adding not-a-number changes nothing.
// - Conversions go through the offset of Clock::Current() at the moment converted. An
//   unspecified value is taken as local by ToUniversalTime and as UTC by ToLocalTime.
// Text forms live in date_text.h.

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/engine/clock/duration.h"

namespace engine {

enum class DateKind { Unspecified, Utc, Local };

// Days of the week, numbered from Sunday as 0.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00, the start of the system clock's count.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // None for ticks outside [0, kMaxTicks].
  static std::optional<DateTime> FromTicks(std::int64_t a_ticks, DateKind a_kind = DateKind::Unspecified);
  // None for a date that does not exist (month 13, 30 February, year 0) or a time out of range.
  static std::optional<DateTime> FromParts(int a_year, int a_month, int a_day, int a_hour = 0, int a_minute = 0,
                                           int a_second = 0, DateKind a_kind = DateKind::Unspecified);
  static constexpr DateTime MinValue(DateKind a_kind = DateKind::Unspecified) { return DateTime(0, a_kind); }
  static constexpr DateTime MaxValue(DateKind a_kind = DateKind::Unspecified) { return DateTime(kMaxTicks, a_kind); }

  // Readings of Clock::Current().
  static DateTime UtcNow();
  static DateTime Now();    // local
  static DateTime Today();  // local midnight of today
  static Duration LocalOffset();  // local time minus UTC, now

  constexpr std::int64_t Ticks() const { return m_ticks; }
  constexpr DateKind Kind() const { return m_kind; }
  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const { return static_cast<int>(m_ticks / Duration::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(m_ticks / Duration::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(m_ticks / Duration::kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(m_ticks / Duration::kTicksPerMillisecond % 1000); }
  // Ticks past the whole second, 0..9'999'999.
  int SubSecondTicks() const { return static_cast<int>(m_ticks % Duration::kTicksPerSecond); }
  Weekday DayOfWeek() const;
  int DayOfYear() const;  // 1..366

  // Midnight at the start of the same day, same kind.
  DateTime Date() const { return DateTime(m_ticks - m_ticks % Duration::kTicksPerDay, m_kind); }
  Duration TimeOfDay() const { return Duration::FromTicks(m_ticks % Duration::kTicksPerDay); }
  // The same ticks under another kind (no conversion).
  constexpr DateTime WithKind(DateKind a_kind) const { return DateTime(m_ticks, a_kind); }

  DateTime AddTicks(std::int64_t a_ticks) const;
  DateTime Add(Duration a_duration) const { return AddTicks(a_duration.Ticks()); }
  DateTime AddMilliseconds(double a_milliseconds) const { return Add(Duration::FromMilliseconds(a_milliseconds)); }
  DateTime AddSeconds(double a_seconds) const { return Add(Duration::FromSeconds(a_seconds)); }
  DateTime AddMinutes(double a_minutes) const { return Add(Duration::FromMinutes(a_minutes)); }
  DateTime AddHours(double a_hours) const { return Add(Duration::FromHours(a_hours)); }
  DateTime AddDays(double a_days) const { return Add(Duration::FromDays(a_days)); }

  DateTime operator+(Duration a_duration) const { return Add(a_duration); }
  DateTime operator-(Duration a_duration) const { return Add(-a_duration); }
  Duration operator-(const DateTime& a_other) const { return Duration::FromTicks(m_ticks - a_other.m_ticks); }

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Whole calendar days from the date of a_from to the date of a_to (23:59 to 00:01 of the
  // next day is 1); negative when a_to's date comes first. The kinds are not converted.
  static int CalendarDaysBetween(const DateTime& a_from, const DateTime& a_to);

  static bool IsLeapYear(int a_year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int a_year, int a_month);

  friend constexpr bool operator==(const DateTime& a_a, const DateTime& a_b) { return a_a.m_ticks == a_b.m_ticks; }
  friend constexpr std::strong_ordering operator<=>(const DateTime& a_a, const DateTime& a_b) { return a_a.m_ticks <=> a_b.m_ticks; }

 private:
  constexpr DateTime(std::int64_t a_ticks, DateKind a_kind) : m_ticks(a_ticks), m_kind(a_kind) {}

  std::int64_t m_ticks = 0;
  DateKind m_kind = DateKind::Unspecified;
};

}  // namespace engine
