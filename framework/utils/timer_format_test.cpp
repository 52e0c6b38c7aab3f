/*
 * Pins down the exact text of each shape for ordinary, rounded, negative and unshowable durations,
 * and then the handling of postfixes. Most cases are table rows that ExpectShapes runs through all
 * five shapes. The postfixes are shared by the whole process, so the tests run in a fixture that
 * resets them.
 */
#include "framework/utils/timer_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

const std::vector<std::string> kDefaults{"d", "h", "m", "s"};

// Resets the postfixes both before and after a test, so a test that changes them affects neither
// the next one here nor other tests in the same program.
class TimerFormatTest : public ::testing::Test {
 protected:
  TimerFormatTest() { TimerFormat::SetTimePostfixes(kDefaults); }
  ~TimerFormatTest() override { TimerFormat::SetTimePostfixes(kDefaults); }
};

// One duration and its expected text in each shape; the rows below fill the fields by position, so
// their order matters.
struct Shapes {
  double seconds;
  const char* oneDigit;
  const char* zeroesFree;
  const char* shortTime;
  const char* longTime;
  const char* colons;
};

// Calls the five overloads that take seconds, and each converts the duration once. The error count
// in the test of unshowable durations relies on that.
void ExpectShapes(const Shapes& a_case) {
  SCOPED_TRACE(a_case.seconds);
  EXPECT_EQ(TimerFormat::OneDigitTime(a_case.seconds), a_case.oneDigit);
  EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(a_case.seconds), a_case.zeroesFree);
  EXPECT_EQ(TimerFormat::ShortTime(a_case.seconds), a_case.shortTime);
  EXPECT_EQ(TimerFormat::LongTime(a_case.seconds), a_case.longTime);
  EXPECT_EQ(TimerFormat::TimeWithoutLocale(a_case.seconds), a_case.colons);
}

TEST_F(TimerFormatTest, AllShapes) {
  // The rows sit on both sides of the unit changes: 86399 s is the last second shown in hours and
  // 86400 s the first shown as a day. The 100-day row shows that two digits are a minimum, not a
  // cap.
  const Shapes cases[] = {
      {3725, "1h", "1h 2m", "01h 02m", "01h 02m 05s", "01:02:05"},
      {59, "59s", "0m 59s", "00m 59s", "00h 00m 59s", "00:59"},
      {90061, "1d", "1d 1h", "01d 01h", "01d 01h 01m 01s", "01:01:01:01"},
      {0, "0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"},
      {7, "7s", "0m 7s", "00m 07s", "00h 00m 07s", "00:07"},
      {125, "2m", "2m 5s", "02m 05s", "00h 02m 05s", "02:05"},
      {3600, "1h", "1h 0m", "01h 00m", "01h 00m 00s", "01:00:00"},
      {86399, "23h", "23h 59m", "23h 59m", "23h 59m 59s", "23:59:59"},
      {86400, "1d", "1d 0h", "01d 00h", "01d 00h 00m 00s", "01:00:00:00"},
      {14 * 86400, "14d", "14d 0h", "14d 00h", "14d 00h 00m 00s", "14:00:00:00"},
      {100 * 86400, "100d", "100d 0h", "100d 00h", "100d 00h 00m 00s", "100:00:00:00"},
  };
  for (const Shapes& c : cases) ExpectShapes(c);
}

TEST_F(TimerFormatTest, RoundsToWholeMillisecondsHalvesAwayFromZero) {
  // 59.9996 s rounds to 60000 ms and moves up to a minute, while 59.4 s stays at 59400 ms and its
  // fraction is dropped when it is split.
  const Shapes cases[] = {
      {59.9996, "1m", "1m 0s", "01m 00s", "00h 01m 00s", "01:00"},
      {59.4, "59s", "0m 59s", "00m 59s", "00h 00m 59s", "00:59"},
      {-59.9996, "-1m", "-1m 0s", "-01m 00s", "00h -01m 00s", "-01:00"},
  };
  for (const Shapes& c : cases) ExpectShapes(c);
}

TEST_F(TimerFormatTest, NegativeDurationsSignEveryNonZeroPart) {
  // A part that is zero carries no sign, so -5 s gives "00m -05s": the minus stands at the
  // seconds, not at the front of the text.
  const Shapes cases[] = {
      {-65, "-1m", "-1m -5s", "-01m -05s", "00h -01m -05s", "-01:-05"},
      {-5, "-5s", "0m -5s", "00m -05s", "00h 00m -05s", "00:-05"},
      {-90061, "-1d", "-1d -1h", "-01d -01h", "-01d -01h -01m -01s", "-01:-01:-01:-01"},
  };
  for (const Shapes& c : cases) ExpectShapes(c);
}

TEST_F(TimerFormatTest, UnshowableDurationsAreRefusedWithAnError) {
  const double inf = std::numeric_limits<double>::infinity();
  // The limit of 922337203685477 ms is 10675199 days plus 10085 s, which is 2 h 48 min 5 s; the
  // remaining 477 ms are not shown.
  const Shapes cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"},
      {inf, "10675199d", "10675199d 2h", "10675199d 02h", "10675199d 02h 48m 05s", "10675199:02:48:05"},
      {1e300, "10675199d", "10675199d 2h", "10675199d 02h", "10675199d 02h 48m 05s", "10675199:02:48:05"},
      {-inf, "-10675199d", "-10675199d -2h", "-10675199d -02h", "-10675199d -02h -48m -05s", "-10675199:-02:-48:-05"},
  };
  for (const Shapes& c : cases) {
    // A new capture for each row keeps the count of five to that row's calls.
    engine::LogCapture log;
    ExpectShapes(c);
    EXPECT_EQ(log.Errors().size(), 5u) << "one error per refused duration";
  }
  engine::LogCapture log;
  // In milliseconds this is 922337203685000, 477 below the limit.
  TimerFormat::LongTime(922337203685.0);  // just inside the limit
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TimerFormatTest, SetTimePostfixesNeedsFourEntries) {
  // The vector is a temporary that ends with this statement, so later texts depend on the
  // postfixes being copied.
  TimerFormat::SetTimePostfixes(std::vector<std::string>{"x", "y", "z"});
  TimerFormat::SetTimePostfixes({});
  EXPECT_EQ(TimerFormat::LongTime(90061), "01d 01h 01m 01s") << "three or no entries change nothing";

  TimerFormat::SetTimePostfixes(std::vector<std::string>{"д", "ч", "м", "с", "unused"});
  EXPECT_EQ(TimerFormat::LongTime(90061), "01д 01ч 01м 01с");
  EXPECT_EQ(TimerFormat::ShortTime(3725), "01ч 02м");
  EXPECT_EQ(TimerFormat::OneDigitTime(59), "59с");
  EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(125), "2м 5с");
  EXPECT_EQ(TimerFormat::TimeIds()[3], "с");
}

TEST_F(TimerFormatTest, GivenPostfixes) {
  // The words bring their own leading blank, because the shapes put nothing between a number and
  // its postfix.
  const std::vector<std::string> words{" days", " hours", " min", " sec"};
  const TimerFormat::Span span = TimerFormat::ToSpan(90061);
  EXPECT_EQ(TimerFormat::LongTime(span, words), "01 days 01 hours 01 min 01 sec");
  EXPECT_EQ(TimerFormat::ShortTime(span, words), "01 days 01 hours");
  // A list of two is dropped as a whole; its "a" and "b" are not combined with the current
  // postfixes.
  EXPECT_EQ(TimerFormat::ShortTime(span, std::vector<std::string>{"a", "b"}), "01d 01h")
      << "too few postfixes give way to the current ones";
}

}  // namespace
}  // namespace Ferrule
