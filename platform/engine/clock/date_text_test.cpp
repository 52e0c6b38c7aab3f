/*
 * Checks both text forms of DateTime in both directions, mostly through tables of cases fed to
 * parameterized tests. Tests that parse an offset or write a Local value first put a ManualClock
 * in place with a ScopedClock, because the result depends on the current clock's offset. Texts
 * ending in "Z" or without a zone need no such setup. Kinds are checked separately from the date,
 * since DateTime equality compares ticks only.
 */
#include "platform/engine/clock/date_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/clock/manual_clock.h"

namespace engine {
namespace {

// The parts must name a date that exists, because the optional is dereferenced unchecked.
DateTime Utc(int a_y, int a_mo, int a_d, int a_h = 0, int a_mi = 0, int a_s = 0) {
  return *DateTime::FromParts(a_y, a_mo, a_d, a_h, a_mi, a_s, DateKind::Utc);
}

// One text with the fields it must parse to. The text has to be in the full seven-digit form,
// since the test expects ToIsoText to give it back unchanged.
struct RoundTripCase {
  const char* text;
  int offsetMinutes;  // of the injected local zone
  DateKind kind;
  int year, month, day, hour, minute, second, subSecondTicks;
};
// GoogleTest finds this overload by argument type and shows the text in place of the raw bytes of
// the struct.
void PrintTo(const RoundTripCase& a_case, std::ostream* o_out) { *o_out << a_case.text; }

class IsoRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(IsoRoundTrip, ParsesToItsKindAndFieldsAndWritesTheSameText) {
  const RoundTripCase& c = GetParam();
  // For a text with an offset, the clock must have that same offset. With another one the parser
  // would still keep the moment, but the fields and the rewritten text would differ.
  ManualClock clock(Utc(2024, 1, 1), Duration::FromMinutes(c.offsetMinutes));
  ScopedClock use(clock);

  const std::optional<DateTime> parsed = ParseIsoText(c.text);
  // Stops the test here on a failed parse, before the optional is dereferenced below.
  ASSERT_TRUE(parsed) << c.text;
  EXPECT_EQ(parsed->Kind(), c.kind);
  EXPECT_EQ(parsed->Year(), c.year);
  EXPECT_EQ(parsed->Month(), c.month);
  EXPECT_EQ(parsed->Day(), c.day);
  EXPECT_EQ(parsed->Hour(), c.hour);
  EXPECT_EQ(parsed->Minute(), c.minute);
  EXPECT_EQ(parsed->Second(), c.second);
  EXPECT_EQ(parsed->SubSecondTicks(), c.subSecondTicks);
  EXPECT_EQ(ToIsoText(*parsed), c.text);
}

// Covers the three kinds, both signs of offset and the first and last values of the calendar. An
// offset of -05:30 is given as -330 minutes. The "Z" case under a 120-minute clock shows that UTC
// text is not shifted.
INSTANTIATE_TEST_SUITE_P(EachKind, IsoRoundTrip, ::testing::Values(
    RoundTripCase{"2024-03-05T07:08:09.1234567Z", 120, DateKind::Utc, 2024, 3, 5, 7, 8, 9, 1234567},
    RoundTripCase{"2024-03-05T07:08:09.1234567+02:00", 120, DateKind::Local, 2024, 3, 5, 7, 8, 9, 1234567},
    RoundTripCase{"1999-12-31T23:59:59.9999999-05:30", -330, DateKind::Local, 1999, 12, 31, 23, 59, 59, 9999999},
    RoundTripCase{"2024-03-05T07:08:09.0000000+00:00", 0, DateKind::Local, 2024, 3, 5, 7, 8, 9, 0},
    RoundTripCase{"2024-03-05T07:08:09.0000001", 120, DateKind::Unspecified, 2024, 3, 5, 7, 8, 9, 1},
    RoundTripCase{"0001-01-01T00:00:00.0000000", 0, DateKind::Unspecified, 1, 1, 1, 0, 0, 0, 0},
    RoundTripCase{"9999-12-31T23:59:59.9999999Z", 0, DateKind::Utc, 9999, 12, 31, 23, 59, 59, 9999999}));

// A fraction as written, its value in ticks of 100 ns, and the shortest text for the same value.
struct FractionCase {
  const char* fraction;  // between the seconds and the "Z"
  int subSecondTicks;
  const char* trimmed;   // as the JSON form writes it back
};
void PrintTo(const FractionCase& a_case, std::ostream* o_out) { *o_out << '"' << a_case.fraction << '"'; }

class IsoFractionDigits : public ::testing::TestWithParam<FractionCase> {};

TEST_P(IsoFractionDigits, ScaleToTicksAndWriteBackFullOrTrimmed) {
  const FractionCase& c = GetParam();
  const std::string text = std::string("2024-06-15T10:20:30") + c.fraction + "Z";
  const std::optional<DateTime> parsed = ParseIsoText(text);
  ASSERT_TRUE(parsed) << text;
  EXPECT_EQ(parsed->SubSecondTicks(), c.subSecondTicks);
  EXPECT_EQ(parsed->Second(), 30);
  EXPECT_EQ(ToIsoText(*parsed, IsoFraction::Trimmed), std::string("2024-06-15T10:20:30") + c.trimmed + "Z");
  const std::string full = ToIsoText(*parsed, IsoFraction::Full);
  // The full form has the same length whatever the input: 19 characters, the point, seven digits
  // and the "Z", 28 in all.
  EXPECT_EQ(full.size(), std::string("2024-06-15T10:20:30.0000000Z").size());
  // However few digits the input had, the full form must lead back to the same ticks.
  EXPECT_EQ(ParseIsoText(full)->Ticks(), parsed->Ticks());
}

// The digits count from the left: ".0625" is 625 times 1000, or 625000 ticks, and ".00001" is 1
// times 100. The last two cases show trimming: ".1000000" shrinks to ".1", and ".0000000"
// disappears together with its point.
INSTANTIATE_TEST_SUITE_P(ZeroToSeven, IsoFractionDigits, ::testing::Values(
    FractionCase{"", 0, ""},
    FractionCase{".5", 5000000, ".5"},
    FractionCase{".25", 2500000, ".25"},
    FractionCase{".125", 1250000, ".125"},
    FractionCase{".0625", 625000, ".0625"},
    FractionCase{".00001", 100, ".00001"},
    FractionCase{".123456", 1234560, ".123456"},
    FractionCase{".1234567", 1234567, ".1234567"},
    FractionCase{".1000000", 1000000, ".1"},
    FractionCase{".0000000", 0, ""}));

// A text whose written offset need not match the clock's, so that the conversion between them
// shows.
struct OffsetCase {
  const char* text;
  int clockOffsetMinutes;
  const char* expectedLocal;  // the same moment in the clock's zone, written unspecified
};
void PrintTo(const OffsetCase& a_case, std::ostream* o_out) { *o_out << a_case.text << " at " << a_case.clockOffsetMinutes << " min"; }

class IsoOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(IsoOffsets, AreConvertedToTheClocksLocalTime) {
  const OffsetCase& c = GetParam();
  ManualClock clock(Utc(2024, 1, 1), Duration::FromMinutes(c.clockOffsetMinutes));
  ScopedClock use(clock);
  const std::optional<DateTime> parsed = ParseIsoText(c.text);
  ASSERT_TRUE(parsed) << c.text;
  EXPECT_EQ(parsed->Kind(), DateKind::Local);
  // Changing the kind to Unspecified keeps the ticks but drops the offset from the output, so the
  // expected text holds just the converted date and time.
  EXPECT_EQ(ToIsoText(parsed->WithKind(DateKind::Unspecified), IsoFraction::Trimmed), c.expectedLocal);
}

// Each expectation is the written time minus its offset plus the clock's. For "+14:00" at -720
// minutes, 12:00 on 1 June is 22:00 UTC on 31 May, and twelve hours less is 10:00 that day. Other
// cases cross the year end and reach 29 February; "-00:00" counts as a zero offset.
INSTANTIATE_TEST_SUITE_P(Zones, IsoOffsets, ::testing::Values(
    OffsetCase{"2024-06-01T12:00:00+05:00", 120, "2024-06-01T09:00:00"},
    OffsetCase{"2024-06-01T12:00:00-03:00", 120, "2024-06-01T17:00:00"},
    OffsetCase{"2024-01-01T01:00:00+05:00", 0, "2023-12-31T20:00:00"},
    OffsetCase{"2024-02-28T23:30:00-01:00", 60, "2024-02-29T01:30:00"},
    OffsetCase{"2024-06-01T12:00:00+14:00", -720, "2024-05-31T10:00:00"},
    OffsetCase{"2024-06-01T12:00:00-00:00", 0, "2024-06-01T12:00:00"}));

class IsoMalformed : public ::testing::TestWithParam<const char*> {};

// A refused text returns before the conversion to local time, so no clock is set up, even for
// texts with an offset.
TEST_P(IsoMalformed, GivesNone) { EXPECT_FALSE(ParseIsoText(GetParam())) << GetParam(); }

// Covers missing or short fields, wrong separators and letter case, dates and times that do not
// exist, bad fractions, text around the value and bad offsets. The texts at both ends of the
// calendar are well formed, but their UTC moments fall outside it: one hour before 0001-01-01
// 00:00, and past the end of 9999.
INSTANTIATE_TEST_SUITE_P(Texts, IsoMalformed, ::testing::Values(
    "", "2024", "2024-01-01", "2024-01-01T00:00", "2024-01-01T00:00:0Z",
    "2024-1-01T00:00:00Z", "24-01-01T00:00:00Z", "+2024-01-01T00:00:00Z",
    "2024-01-01 00:00:00Z", "2024/01/01T00:00:00Z", "2024-01-01t00:00:00Z",
    "0000-01-01T00:00:00Z", "2024-00-10T00:00:00Z", "2024-13-01T00:00:00Z", "2024-04-31T00:00:00Z",
    "2023-02-29T00:00:00Z", "1900-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:60:00Z",
    "2024-01-01T00:00:60Z", "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00.12345678Z",
    "2024-01-01T00:00:00.1a", "2024-01-01T00:00:00,5Z", "2024-01-01T00:00:00z", "2024-01-01T00:00:00ZZ",
    "2024-01-01T00:00:00Z ", " 2024-01-01T00:00:00Z", "2024-01-01T00:00:00+2:00", "2024-01-01T00:00:00+0200",
    "2024-01-01T00:00:00+02", "2024-01-01T00:00:00+02:00:00", "2024-01-01T00:00:00+15:00",
    "2024-01-01T00:00:00+14:01", "2024-01-01T00:00:00+02:60", "2024-01-01T00:00:00*02:00",
    "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "\xef\xbc\x92\xef\xbc\x90\x32\x34-01-01T00:00:00Z"));

TEST(IsoText, EveryTruncationOfAValidTextParsesOnlyAtAWholeField) {
  const std::string full = "2024-03-05T07:08:09.1234567+02:00";
  ManualClock clock(Utc(2024, 1, 1), Duration::FromHours(2));
  ScopedClock use(clock);
  // The bound is inclusive, so the last pass parses the complete text.
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const bool parses = ParseIsoText(std::string_view(full).substr(0, length)).has_value();
    // Length 19 ends after the seconds, 21 to 27 after one to seven fraction digits, and the full
    // length of 33 after the offset. Length 20 leaves a bare point, and 28 to 32 an unfinished
    // offset.
    const bool wholeField = length == 19 || (length >= 21 && length <= 27) || length == full.size();
    EXPECT_EQ(parses, wholeField) << full.substr(0, length);
  }
}

TEST(IsoText, LocalValuesWriteTheOffsetOfTheInjectedClock) {
  // An offset of -570 minutes is nine and a half hours behind, so 12:00 UTC becomes 02:30 local.
  ManualClock clock(Utc(2024, 7, 1, 12), Duration::FromMinutes(-570));
  ScopedClock use(clock);
  EXPECT_EQ(ToIsoText(DateTime::Now()), "2024-07-01T02:30:00.0000000-09:30");
  EXPECT_EQ(ToIsoText(DateTime::UtcNow()), "2024-07-01T12:00:00.0000000Z");
}

// The form is part of the case because the parser does not detect it: each form accepts one exact
// length.
struct InvariantCase {
  InvariantDateForm form;
  const char* text;
  int year, month, day, hour, minute, second;
};
void PrintTo(const InvariantCase& a_case, std::ostream* o_out) { *o_out << a_case.text; }

class InvariantForms : public ::testing::TestWithParam<InvariantCase> {};

TEST_P(InvariantForms, RoundTripAsUnspecified) {
  const InvariantCase& c = GetParam();
  const std::optional<DateTime> parsed = ParseInvariantText(c.text, c.form);
  ASSERT_TRUE(parsed) << c.text;
  EXPECT_EQ(parsed->Kind(), DateKind::Unspecified);
  // Equality ignores the kind, which is why the line above checks it by itself.
  EXPECT_EQ(*parsed, *DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second));
  EXPECT_EQ(ToInvariantText(*parsed, c.form), c.text);
}

// "01/05/2024" is 5 January, so swapping month and day would show. The year 1 case needs its
// zeros, "0001", to come back as written.
INSTANTIATE_TEST_SUITE_P(Texts, InvariantForms, ::testing::Values(
    InvariantCase{InvariantDateForm::Minutes, "01/05/2024 07:08", 2024, 1, 5, 7, 8, 0},
    InvariantCase{InvariantDateForm::Minutes, "12/31/9999 23:59", 9999, 12, 31, 23, 59, 0},
    InvariantCase{InvariantDateForm::Minutes, "02/29/2024 00:00", 2024, 2, 29, 0, 0, 0},
    InvariantCase{InvariantDateForm::Seconds, "01/05/2024 07:08:09", 2024, 1, 5, 7, 8, 9},
    InvariantCase{InvariantDateForm::Seconds, "01/01/0001 00:00:00", 1, 1, 1, 0, 0, 0}));

TEST(InvariantText, WritesNoZoneAndDropsWhatTheFormLacks) {
  // 21:04:59.999 is one millisecond short of the next minute, so rounding in either form would
  // change the text; both must cut off instead.
  const DateTime utc = Utc(2024, 11, 3, 21, 4, 59).AddMilliseconds(999);
  EXPECT_EQ(ToInvariantText(utc, InvariantDateForm::Minutes), "11/03/2024 21:04");
  EXPECT_EQ(ToInvariantText(utc, InvariantDateForm::Seconds), "11/03/2024 21:04:59");
}

// Some texts fail on length alone, as "1/05/2024 07:08" with 15 characters. Others have the right
// length and fail later: "01-05-2024 07:08" on its separators, "13/01/2024 00:00" and "02/30/2024
// 00:00" in FromParts.
TEST(InvariantText, TextsThatDoNotMatchTheFormExactlyGiveNone) {
  const struct {
    InvariantDateForm form;
    const char* text;
  } cases[] = {
      {InvariantDateForm::Minutes, ""},
      {InvariantDateForm::Minutes, "1/05/2024 07:08"},
      {InvariantDateForm::Minutes, "01/05/2024 7:08"},
      {InvariantDateForm::Minutes, "01/05/24 07:08"},
      {InvariantDateForm::Minutes, "01-05-2024 07:08"},
      {InvariantDateForm::Minutes, "13/01/2024 00:00"},
      {InvariantDateForm::Minutes, "02/30/2024 00:00"},
      {InvariantDateForm::Minutes, "01/05/2024 24:00"},
      {InvariantDateForm::Minutes, "01/05/2024 07:08:09"},
      {InvariantDateForm::Minutes, "01/05/2024 07:08 "},
      {InvariantDateForm::Minutes, "2024-01-05T07:08:00"},
      {InvariantDateForm::Seconds, "01/05/2024 07:08"},
      {InvariantDateForm::Seconds, "01/05/2024 07:08:60"},
      {InvariantDateForm::Seconds, "01/05/2024 07:08.09"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseInvariantText(c.text, c.form)) << c.text;
}

}  // namespace
}  // namespace engine
