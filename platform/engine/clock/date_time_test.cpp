/*
 * Checks the calendar rules, arithmetic and conversions of DateTime, and with them the Duration
 * type they rest on. Most tests build values with At and compare them with tables of known dates.
 * Equality looks at ticks only, so tests that care about the kind check it separately or compare
 * ISO texts, which show it. The conversion tests share a fixture whose manual clock is two hours
 * ahead of UTC.
 */
#include "platform/engine/clock/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/manual_clock.h"

namespace engine {
namespace {

// Dereferences the result unchecked, so the parts must name a date that exists. Tests of refused
// parts call FromParts directly.
DateTime At(int a_y, int a_mo, int a_d, int a_h = 0, int a_mi = 0, int a_s = 0, DateKind a_kind = DateKind::Unspecified) {
  return *DateTime::FromParts(a_y, a_mo, a_d, a_h, a_mi, a_s, a_kind);
}

// The leap years show the whole rule: 2024 is divisible by 4, 1900 by 100 but not 400, and 2000 by
// 400. The years 0 and 10000 lie just outside the range.
TEST(DateTimeCalendar, FromPartsAcceptsExactlyTheDatesThatExist) {
  const struct {
    int year, month, day, hour, minute, second;
    bool exists;
  } cases[] = {
      {2024, 2, 29, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, false}, {2000, 2, 29, 0, 0, 0, true},
      {1900, 2, 29, 0, 0, 0, false}, {2023, 4, 31, 0, 0, 0, false}, {2023, 12, 31, 23, 59, 59, true},
      {1, 1, 1, 0, 0, 0, true},      {9999, 12, 31, 0, 0, 0, true}, {0, 12, 31, 0, 0, 0, false},
      {10000, 1, 1, 0, 0, 0, false}, {2023, 0, 1, 0, 0, 0, false},  {2023, 13, 1, 0, 0, 0, false},
      {2023, 1, 0, 0, 0, 0, false},  {2023, 1, 1, 24, 0, 0, false}, {2023, 1, 1, 0, 60, 0, false},
      {2023, 1, 1, 0, 0, 60, false}, {2023, 1, 1, -1, 0, 0, false},
  };
  for (const auto& c : cases) {
    const std::optional<DateTime> date = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_EQ(date.has_value(), c.exists) << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    // Cases that must be refused end here; there is no value to read fields from.
    if (!date) continue;
    EXPECT_EQ(date->Year(), c.year);
    EXPECT_EQ(date->Month(), c.month);
    EXPECT_EQ(date->Day(), c.day);
    EXPECT_EQ(date->Hour(), c.hour);
  }
}

TEST(DateTimeCalendar, TicksCountHundredNanosecondsFromYearOne) {
  EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(At(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  // The last second of the calendar plus 9'999'999 ticks is the highest value; one tick more would
  // be outside the range.
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999), DateTime::MaxValue());
  EXPECT_EQ(DateTime().Kind(), DateKind::Unspecified);
  EXPECT_EQ(DateTime(), DateTime::MinValue());
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
}

// Days are added first and seconds second, and either may be negative or fractional.
struct AddCase {
  DateTime start;
  double days;
  double seconds;
  DateTime expected;
};
void PrintTo(const AddCase& a_case, std::ostream* o_out) {
  *o_out << ToIsoText(a_case.start, IsoFraction::Trimmed) << " + " << a_case.days << " d " << a_case.seconds << " s";
}

class DateTimeAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(DateTimeAdd, CrossesMonthAndYearEnds) {
  const AddCase& c = GetParam();
  const DateTime result = c.start.AddDays(c.days).AddSeconds(c.seconds);
  // The texts are compared instead of the values, so a difference in kind fails too and a failure
  // shows readable dates. For a Local case both sides ask the current clock for the offset of the
  // same local time.
  EXPECT_EQ(ToIsoText(result), ToIsoText(c.expected));
  EXPECT_EQ(result.Kind(), c.start.Kind());
}

// The same step gives different dates in leap and common years: 30 days after 31 January is 1
// March in 2024 but 2 March in 2023. From 31 December 2024, 366 days reach 1 January 2026, since
// 2025 has 365. A quarter of a day after 18:00 is midnight.
INSTANTIATE_TEST_SUITE_P(Calendar, DateTimeAdd, ::testing::Values(
    AddCase{At(2023, 12, 31, 23, 59, 59, DateKind::Utc), 0, 1, At(2024, 1, 1, 0, 0, 0, DateKind::Utc)},
    AddCase{At(2024, 1, 1, 0, 0, 0, DateKind::Local), 0, -1, At(2023, 12, 31, 23, 59, 59, DateKind::Local)},
    AddCase{At(2024, 2, 28, 12), 1, 0, At(2024, 2, 29, 12)},
    AddCase{At(2023, 2, 28, 12), 1, 0, At(2023, 3, 1, 12)},
    AddCase{At(2024, 3, 1), -1, 0, At(2024, 2, 29)},
    AddCase{At(2024, 1, 31), 30, 0, At(2024, 3, 1)},
    AddCase{At(2023, 1, 31), 30, 0, At(2023, 3, 2)},
    AddCase{At(2024, 4, 30, 18), 0.25, 0, At(2024, 5, 1)},
    AddCase{At(2024, 12, 31), 366, 0, At(2026, 1, 1)},
    AddCase{At(2024, 6, 1), 0, 86400.0 * 7 + 0.5, At(2024, 6, 8).AddMilliseconds(500)}));

TEST(DateTimeArithmetic, SaturatesAtTheEndsOfTheCalendarAndIgnoresNotANumber) {
  const DateTime max = DateTime::MaxValue(DateKind::Utc);
  EXPECT_EQ(max.AddSeconds(1), max);
  EXPECT_EQ(max.AddSeconds(1).Kind(), DateKind::Utc);
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  // The duration itself saturates first, and adding it to the date then saturates at the end of
  // the calendar.
  EXPECT_EQ(At(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(At(2024, 1, 1).AddSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue());
  // A duration made from not-a-number is zero, so the date stays the same.
  EXPECT_EQ(At(2024, 1, 1).AddDays(std::nan("")), At(2024, 1, 1));
  // The two extreme tick counts take different paths in AddTicks: this sum overflows 64 bits,
  // while the one below fits and is clamped to 0.
  EXPECT_EQ(max.AddTicks(std::numeric_limits<std::int64_t>::max()), max);
  EXPECT_EQ(DateTime::MinValue().AddTicks(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
}

TEST(DateTimeArithmetic, DateIsMidnightOfTheSameDayAndKeepsTheKind) {
  const DateTime evening = At(2024, 2, 29, 23, 59, 59, DateKind::Local).AddMilliseconds(999);
  EXPECT_EQ(evening.Date(), At(2024, 2, 29, 0, 0, 0));
  EXPECT_EQ(evening.Date().Kind(), DateKind::Local);
  // 23:59:59.999 is one millisecond short of a full day.
  EXPECT_EQ(evening.TimeOfDay(), Duration::FromDays(1) - Duration::FromMilliseconds(1));
}

// Two minutes across midnight are one calendar day but no elapsed day. From noon on 1 May to 11:00
// on 31 May is 30 calendar days, but 29 days and 23 hours elapsed. Going back over midnight gives
// -1, while the elapsed minus two minutes truncate to 0.
TEST(DateTimeArithmetic, CalendarDaysCountMidnightsNotElapsedTime) {
  const struct {
    DateTime from, to;
    int calendarDays;
    std::int64_t elapsedWholeDays;
  } cases[] = {
      {At(2024, 5, 1, 23, 59), At(2024, 5, 2, 0, 1), 1, 0},
      {At(2024, 5, 1, 0, 0), At(2024, 5, 1, 23, 59), 0, 0},
      {At(2024, 5, 2, 0, 1), At(2024, 5, 1, 23, 59), -1, 0},
      {At(2024, 5, 1, 12), At(2024, 5, 31, 11), 30, 29},
      {At(2024, 2, 28), At(2024, 3, 1), 2, 2},
      {At(2023, 2, 28), At(2023, 3, 1), 1, 1},
      {At(2023, 12, 31, 22), At(2024, 1, 1, 2), 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::CalendarDaysBetween(c.from, c.to), c.calendarDays) << ToIsoText(c.from) << " to " << ToIsoText(c.to);
    EXPECT_EQ((c.to - c.from).Days(), c.elapsedWholeDays) << ToIsoText(c.from) << " to " << ToIsoText(c.to);
  }
}

// The day of the year counts from 1: 29 February 2000 is 31 + 29 = 60, and 31 December is 366 in a
// leap year and 365 otherwise.
TEST(DateTimeCalendar, WeekdaysOfKnownDates) {
  const struct {
    DateTime date;
    Weekday weekday;
    int dayOfYear;
  } cases[] = {
      {At(1, 1, 1), Weekday::Monday, 1},
      {At(1970, 1, 1), Weekday::Thursday, 1},
      {At(2000, 2, 29), Weekday::Tuesday, 60},
      {At(2023, 12, 31, 23, 59, 59), Weekday::Sunday, 365},
      {At(2024, 1, 1), Weekday::Monday, 1},
      {At(2024, 12, 31), Weekday::Tuesday, 366},
      {At(2024, 6, 15), Weekday::Saturday, 167},
      {At(9999, 12, 31), Weekday::Friday, 365},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << ToIsoText(c.date);
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << ToIsoText(c.date);
  }
}

TEST(DateTimeCalendar, ComparisonsLookAtTicksOnly) {
  const DateTime utc = At(2024, 1, 1, 12, 0, 0, DateKind::Utc);
  const DateTime local = utc.WithKind(DateKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, utc.AddTicks(1));
  // The kinds differ but no conversion takes place, so the difference is exactly the hour added.
  EXPECT_EQ((utc.AddHours(1) - local).TotalMinutes(), 60.0);
}

TEST(Duration, ComponentsTruncateTowardZeroAndCarryTheSign) {
  // 90061.5 seconds are 86400 + 3600 + 60 + 1.5, so each component is 1 and half a second remains.
  // The totals express the whole span in one unit.
  const Duration d = Duration::FromSeconds(90061.5);
  EXPECT_EQ(d.Days(), 1);
  EXPECT_EQ(d.Hours(), 1);
  EXPECT_EQ(d.Minutes(), 1);
  EXPECT_EQ(d.Seconds(), 1);
  EXPECT_EQ(d.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(d.TotalDays(), 90061.5 / 86400.0);
  EXPECT_DOUBLE_EQ(d.TotalHours(), 90061.5 / 3600.0);
  EXPECT_DOUBLE_EQ(d.TotalMinutes(), 90061.5 / 60.0);
  EXPECT_DOUBLE_EQ(d.TotalSeconds(), 90061.5);

  const Duration negative = Duration::FromSeconds(-65);
  EXPECT_EQ(negative.Days(), 0);
  EXPECT_EQ(negative.Hours(), 0);
  // -65 seconds split into -1 minute and -5 seconds; rounding down would give -2 minutes instead.
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -5);
}

// 0.0625 is exact in binary, so 62.5 milliseconds is a true half and goes to 63, or to -63 when
// negative. A tick is 100 ns, so 9.2e11 seconds are 9.2e18 ticks and still fit in 64 bits, while
// 9.3e11 seconds do not and give none.
TEST(Duration, SecondsRoundedToMillisecondsTakeHalvesAwayFromZero) {
  const struct {
    double seconds;
    std::optional<std::int64_t> milliseconds;
  } cases[] = {
      {59.9996, 60000},   {59.4, 59400},   {0.0625, 63},   {-0.0625, -63},  {-59.9996, -60000},
      {0.0, 0},           {std::nan(""), std::nullopt},     {1e300, std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
      {9.2e11, 920000000000000}, {9.3e11, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Duration> d = Duration::FromSecondsRoundedToMilliseconds(c.seconds);
    ASSERT_EQ(d.has_value(), c.milliseconds.has_value()) << c.seconds;
    if (d) {
      EXPECT_EQ(d->Ticks(), *c.milliseconds * Duration::kTicksPerMillisecond) << c.seconds;
    }
  }
}

TEST(Duration, ArithmeticSaturatesInsteadOfOverflowing) {
  const Duration tick = Duration::FromTicks(1);
  EXPECT_EQ(Duration::Max() + tick, Duration::Max());
  EXPECT_EQ(Duration::Min() - tick, Duration::Min());
  // The lowest 64-bit value has no positive counterpart, so its negation saturates one tick short.
  EXPECT_EQ(-Duration::Min(), Duration::Max());
  // The range has one more value below zero than above, so the two ends add up to minus one tick,
  // without saturating.
  EXPECT_EQ(Duration::Min() + Duration::Max(), -tick);
  EXPECT_EQ(Duration::FromSeconds(1e300), Duration::Max());
  EXPECT_EQ(Duration::FromDays(-1e300), Duration::Min());
  EXPECT_EQ(Duration::FromHours(std::nan("")), Duration::Zero());
}

class DateTimeConversions : public ::testing::Test {
 protected:
  // 2024-01-01 23:30 UTC is already 2024-01-02 in a zone two hours ahead.
  ManualClock m_clock{At(2024, 1, 1, 23, 30, 0, DateKind::Utc), Duration::FromHours(2)};
  // Declared after m_clock because it refers to it: members are built in this order and destroyed
  // in reverse, so the clock outlives its use.
  ScopedClock m_use{m_clock};
};

// Today takes the date of the local time, not of UTC: 23:30 on 1 January is 01:30 on the 2nd at
// +02:00.
TEST_F(DateTimeConversions, NowAndTodayComeFromTheInjectedClock) {
  EXPECT_EQ(ToIsoText(DateTime::UtcNow()), "2024-01-01T23:30:00.0000000Z");
  EXPECT_EQ(ToIsoText(DateTime::Now()), "2024-01-02T01:30:00.0000000+02:00");
  EXPECT_EQ(ToIsoText(DateTime::Today()), "2024-01-02T00:00:00.0000000+02:00");
  EXPECT_EQ(DateTime::LocalOffset(), Duration::FromHours(2));

  // Takes effect on the clock already in use. Five hours behind UTC it is 18:30 on 1 January, so
  // Today moves back a day.
  m_clock.SetOffset(Duration::FromHours(-5));
  EXPECT_EQ(ToIsoText(DateTime::Today()), "2024-01-01T00:00:00.0000000-05:00");
}

TEST_F(DateTimeConversions, ConvertThroughTheOffsetAndTreatUnspecifiedByDirection) {
  const DateTime utc = At(2024, 3, 10, 12, 0, 0, DateKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateKind::Local);
  EXPECT_EQ(local.Hour(), 14);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateKind::Utc);
  // Going to local time and back must restore the ticks, which holds as long as neither step
  // saturates.
  EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
  // A value already in the target kind is returned unshifted, so converting twice does no harm.
  EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());

  const DateTime unspecified = At(2024, 3, 10, 12);
  // The same 12:00 moves in opposite directions: taken as local it loses the two hours, taken as
  // UTC it gains them.
  EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 10);  // taken as local
  EXPECT_EQ(unspecified.ToLocalTime().Hour(), 14);      // taken as UTC

  // Two hours past either end of the calendar does not exist, so both conversions stop at the end
  // itself.
  EXPECT_EQ(DateTime::MaxValue(DateKind::Utc).ToLocalTime(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue(DateKind::Local).ToUniversalTime(), DateTime::MinValue());
}

}  // namespace
}  // namespace engine
