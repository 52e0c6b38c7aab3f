/*
 * Implements DateTime on a single tick count, kept within 0 and kMaxTicks. Year, Month and Day
 * turn the count into a civil date through std::chrono, and FromParts goes the other way after
 * checking each part. The Add methods and both zone conversions end in AddTicks, which saturates
 * at the ends of the calendar. Readings of the time and zone offsets come from Clock::Current().
 */
#include "platform/engine/clock/date_time.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/clock/clock.h"

namespace engine {
namespace {

// Days from 1970-01-01 back to 0001-01-01.
constexpr std::int64_t kEpochDays = DateTime::kUnixEpochTicks / Duration::kTicksPerDay;

// Shifts the day count from year 1 to 1970, where sys_days starts. Tick 0 gives day -719162, which
// is 0001-01-01. Ticks are not negative, so the division drops the time of day by rounding down.
std::chrono::year_month_day CivilDate(std::int64_t a_ticks) {
  const std::int64_t days = a_ticks / Duration::kTicksPerDay - kEpochDays;
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

std::int64_t Clamp(std::int64_t a_ticks) { return std::clamp<std::int64_t>(a_ticks, 0, DateTime::kMaxTicks); }

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t a_ticks, DateKind a_kind) {
  if (a_ticks < 0 || a_ticks > kMaxTicks) return std::nullopt;
  return DateTime(a_ticks, a_kind);
}

std::optional<DateTime> DateTime::FromParts(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                            int a_second, DateKind a_kind) {
  if (a_year < 1 || a_year > 9999 || a_month < 1 || a_month > 12) return std::nullopt;
  // Must come before the sys_days conversion below, which would not refuse a day such as 30
  // February.
  if (a_day < 1 || a_day > DaysInMonth(a_year, a_month)) return std::nullopt;
  if (a_hour < 0 || a_hour > 23 || a_minute < 0 || a_minute > 59 || a_second < 0 || a_second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{a_year}, std::chrono::month{static_cast<unsigned>(a_month)},
                                         std::chrono::day{static_cast<unsigned>(a_day)}};
  const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + kEpochDays;
  const std::int64_t ticks = days * Duration::kTicksPerDay + a_hour * Duration::kTicksPerHour +
                             a_minute * Duration::kTicksPerMinute + a_second * Duration::kTicksPerSecond;
  return DateTime(ticks, a_kind);
}

// The kind is set here because ToLocalTime, used by Now, returns a value already marked Local
// unshifted.
DateTime DateTime::UtcNow() { return Clock::Current().UtcNow().WithKind(DateKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }
Duration DateTime::LocalOffset() { return Clock::Current().UtcOffsetAt(UtcNow()); }

int DateTime::Year() const { return static_cast<int>(CivilDate(m_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).day())); }

Weekday DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Weekday>((m_ticks / Duration::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  // 1 January exists for every year a DateTime can hold, so the optional has a value.
  const std::optional<DateTime> newYear = FromParts(Year(), 1, 1);
  return static_cast<int>((m_ticks - newYear->m_ticks) / Duration::kTicksPerDay) + 1;
}

DateTime DateTime::AddTicks(std::int64_t a_ticks) const {
  std::int64_t sum = 0;
  // The largest count added to MaxValue() overflows and lands on kMaxTicks. The smallest added to
  // MinValue() still fits in 64 bits and is brought to 0 by Clamp.
  if (__builtin_add_overflow(m_ticks, a_ticks, &sum)) sum = a_ticks > 0 ? kMaxTicks : 0;
  return DateTime(Clamp(sum), m_kind);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateKind::Utc) return *this;
  // The kind is changed first because AddTicks keeps it. The offset is looked up by local time,
  // since that is what the ticks hold here.
  return DateTime(m_ticks, DateKind::Utc).AddTicks(-Clock::Current().UtcOffsetAtLocal(*this).Ticks());
}

DateTime DateTime::ToLocalTime() const {
  if (m_kind == DateKind::Local) return *this;
  // Here the offset is looked up by the UTC moment. A result past the end of the calendar
  // saturates, so converting it back need not return the original ticks.
  return DateTime(m_ticks, DateKind::Local).AddTicks(Clock::Current().UtcOffsetAt(WithKind(DateKind::Utc)).Ticks());
}

int DateTime::CalendarDaysBetween(const DateTime& a_from, const DateTime& a_to) {
  // Each side is divided before subtracting, which removes both times of day. Dividing the
  // difference instead would count elapsed days.
  return static_cast<int>(a_to.m_ticks / Duration::kTicksPerDay - a_from.m_ticks / Duration::kTicksPerDay);
}

bool DateTime::IsLeapYear(int a_year) { return (a_year % 4 == 0 && a_year % 100 != 0) || a_year % 400 == 0; }

int DateTime::DaysInMonth(int a_year, int a_month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index below.
  if (a_month < 1 || a_month > 12) return 0;
  return a_month == 2 && IsLeapYear(a_year) ? 29 : kDays[a_month - 1];
}

}  // namespace engine
