/*
 * Checks that the program's time comes from the installed clock and that the system clock turns
 * $TZ into the right offsets. The first tests put a ManualClock in place with a ScopedClock,
 * declared after the clock it points to so that it ends first. The SystemClockTest cases install
 * nothing; those that need a certain zone set it through UseZone, and TearDown restores the old
 * one.
 */
#include "platform/engine/clock/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/manual_clock.h"

namespace engine {
namespace {

DateTime Utc(int a_y, int a_mo, int a_d, int a_h = 0, int a_mi = 0) {
  // Dereferenced without a check, so callers must pass dates that exist.
  return *DateTime::FromParts(a_y, a_mo, a_d, a_h, a_mi, 0, DateKind::Utc);
}

TEST(ManualClock, StandsStillUntilSetOrAdvanced) {
  ManualClock clock(Utc(2024, 5, 1, 8), Duration::FromHours(3));
  ScopedClock use(clock);
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 5, 1, 8));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 5, 1, 8));

  clock.AdvanceSeconds(90);
  // 08:00 UTC plus 3 hours is 11:00 local, and the 90 seconds make it 11:01:30.
  EXPECT_EQ(ToIsoText(DateTime::Now(), IsoFraction::Trimmed), "2024-05-01T11:01:30+03:00");

  clock.SetLocalNow(*DateTime::FromParts(2024, 5, 2, 0, 30));
  // Setting local time moves the UTC moment through the offset: 00:30 on May 2 less 3 hours is
  // 21:30 on May 1.
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 5, 1, 21, 30));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateKind::Utc);

  clock.Advance(Duration::FromDays(-1));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 4, 30, 21, 30));
}

TEST(ScopedClock, InstallationsNestAndPutThePreviousClockBack) {
  const Clock* system = &Clock::Current();
  ManualClock outer(Utc(2020, 1, 1));
  {
    ScopedClock useOuter(outer);
    ManualClock inner(Utc(2030, 1, 1));
    {
      ScopedClock useInner(inner);
      EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
    }
    EXPECT_EQ(DateTime::UtcNow().Year(), 2020);
  }
  EXPECT_EQ(&Clock::Current(), system);
}

// Sets $TZ for one test and puts the old value back.
class ZoneFixture : public ::testing::Test {
 protected:
  void UseZone(const char* a_zone) {
    setenv("TZ", a_zone, 1);
    tzset();
  }
  void TearDown() override {
    if (m_old) {
      setenv("TZ", m_old->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Read when the fixture is built, before a test can call UseZone, and copied because setenv may
  // invalidate what getenv returned. No value means $TZ was unset, which TearDown restores with
  // unsetenv rather than an empty string.
  std::optional<std::string> m_old = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

using SystemClockTest = ZoneFixture;

TEST_F(SystemClockTest, UtcNowFollowsTheSystemClock) {
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
  const DateTime now = Clock::System().UtcNow();
  const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t seconds = (now.Ticks() - DateTime::kUnixEpochTicks) / Duration::kTicksPerSecond;
  EXPECT_EQ(now.Kind(), DateKind::Utc);
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);
}

TEST_F(SystemClockTest, OffsetsFollowTheZoneIncludingDaylightSaving) {
  // Five hours behind UTC, four in summer (second Sunday of March 02:00 to first Sunday of
  // November 02:00); written as a rule so no zone database is needed.
  UseZone("AAA5BBB,M3.2.0,M11.1.0");
  const Clock& clock = Clock::System();
  EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 1, 15, 12)), Duration::FromHours(-5));
  EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 7, 15, 12)), Duration::FromHours(-4));
  // The change on 2024-03-10 happens at 07:00 UTC.
  EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 3, 10, 6, 59)), Duration::FromHours(-5));
  EXPECT_EQ(clock.UtcOffsetAt(Utc(2024, 3, 10, 7, 0)), Duration::FromHours(-4));
  EXPECT_EQ(clock.UtcOffsetAtLocal(*DateTime::FromParts(2024, 1, 15, 8, 0, 0, DateKind::Local)), Duration::FromHours(-5));
  EXPECT_EQ(clock.UtcOffsetAtLocal(*DateTime::FromParts(2024, 7, 15, 8, 0, 0, DateKind::Local)), Duration::FromHours(-4));
  // Just before the change and just after it, in local time.
  EXPECT_EQ(clock.UtcOffsetAtLocal(*DateTime::FromParts(2024, 3, 10, 1, 59, 0, DateKind::Local)), Duration::FromHours(-5));
  // UtcOffsetAtLocal first reads 03:00 as UTC and gets -5, which puts the guess at 08:00 UTC,
  // after the change, so the second look gives -4. For 01:59 the guess is 06:59 UTC and the answer
  // stays -5.
  EXPECT_EQ(clock.UtcOffsetAtLocal(*DateTime::FromParts(2024, 3, 10, 3, 0, 0, DateKind::Local)), Duration::FromHours(-4));
}

TEST_F(SystemClockTest, LocalTextRoundTripsOnBothSidesOfADaylightSavingChange) {
  UseZone("AAA5BBB,M3.2.0,M11.1.0");
  for (const DateTime utc : {Utc(2024, 1, 15, 12), Utc(2024, 7, 15, 12)}) {
    // No clock is installed, so the conversion uses the system clock and with it the zone set
    // above.
    const DateTime local = utc.ToLocalTime();
    const std::string text = ToIsoText(local);
    const std::optional<DateTime> back = ParseIsoText(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->Kind(), DateKind::Local);
    EXPECT_EQ(back->Ticks(), local.Ticks()) << text;
    EXPECT_EQ(back->ToUniversalTime().Ticks(), utc.Ticks()) << text;
  }
  EXPECT_EQ(ToIsoText(Utc(2024, 1, 15, 12).ToLocalTime()), "2024-01-15T07:00:00.0000000-05:00");
  EXPECT_EQ(ToIsoText(Utc(2024, 7, 15, 12).ToLocalTime()), "2024-07-15T08:00:00.0000000-04:00");
}

TEST_F(SystemClockTest, ZoneChangesWhileRunningAreSeen) {
  // In $TZ the sign counts westward: -3 is three hours ahead of UTC, as the 5 above is five
  // behind.
  UseZone("AAA-3");
  EXPECT_EQ(Clock::System().UtcOffsetAt(Utc(2024, 1, 1)), Duration::FromHours(3));
  UseZone("UTC0");
  EXPECT_EQ(Clock::System().UtcOffsetAt(Utc(2024, 1, 1)), Duration::Zero());
}

}  // namespace
}  // namespace engine
