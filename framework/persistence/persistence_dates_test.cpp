/*
 * Tests the date texts, the visit window and the hour histogram of Persistence against a clock set
 * by hand. The fixture installs that clock, a scope for stored values and a log capture, so each
 * test can set the local time, look at the raw preference texts and check what was logged. Most
 * checks are tables whose rows share one fixture, which is why the loops clear the log or the
 * preferences themselves. The last test exercises VisitedTimesWrapper directly and needs no
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/visited_times.h"
#include "framework/testing/stored_values_scope.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule {
namespace {

using engine::DateTime;
using engine::Prefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Dereferences the result unchecked, so the parts must form a real date.
DateTime At(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second = 0) {
  return *DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second);
}

// Builds the expected text with the same ToJsonText that the code under test uses, so the tests
// don't depend on its spacing. Hours that are not listed keep their initial counter; a listed hour
// is used as an index and must be within the array.
std::string Histogram(std::vector<std::pair<int, int>> a_counts) {
  VisitedTimesWrapper times;
  for (const auto& [hour, count] : a_counts) times.visitedTimes[static_cast<std::size_t>(hour)] = count;
  return ToJsonText(times);
}

class PersistenceDatesTest : public ::testing::Test {
 protected:
  // Local time runs two hours ahead of UTC, so a UTC reading would show in the hours.
  PersistenceDatesTest() : m_clock(At(2025, 1, 31, 8, 0).WithKind(engine::DateKind::Utc), engine::Duration::FromHours(2)) {}

  // Passes the clock's own time on, so the hour counted and the window checked belong to the same
  // moment.
  void VisitAt(const DateTime& a_local) {
    m_clock.SetLocalNow(a_local);
    Persistence::AddVisitedTime(DateTime::Now());
  }

  // Declared before m_installed, which refers to it: members are destroyed in reverse order, so
  // the clock outlives its installation.
  engine::ManualClock m_clock;
  engine::ScopedClock m_installed{m_clock};
  testing::StoredValuesScope m_stored;
  engine::LogCapture m_log;
};

// Each form must refuse the other's text: a missing seconds part fails with seconds asked for, and
// an extra one fails without. Unpadded numbers and year-first dates fail too, while empty text
// gives the empty date without a log entry.
TEST_F(PersistenceDatesTest, ReadsDateTextsInTheChosenFormOnly) {
  const struct {
    const char* text;
    bool seconds;
    DateTime expected;
    bool logged;
  } cases[] = {
      {"01/31/2025 07:05", false, At(2025, 1, 31, 7, 5), false},
      {"01/31/2025 07:05:09", true, At(2025, 1, 31, 7, 5, 9), false},
      {"01/31/2025 07:05", true, DateTime{}, true},
      {"01/31/2025 07:05:09", false, DateTime{}, true},
      {"2025-01-31 07:05", false, DateTime{}, true},
      {"1/31/2025 7:05", false, DateTime{}, true},
      {"", false, DateTime{}, false},
      {"", true, DateTime{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" seconds=" << c.seconds);
    // Entries of the row before would otherwise fail the exact log checks below.
    m_log.Clear();
    const DateTime read = Persistence::GetTimeFromPersist(c.text, c.seconds);
    EXPECT_EQ(read.Ticks(), c.expected.Ticks());
    EXPECT_EQ(read.Kind(), engine::DateKind::Unspecified);
    if (c.logged) {
      EXPECT_THAT(m_log.Texts(engine::LogLevel::Message), ElementsAre("Error parsing Time!"));
    } else {
      EXPECT_THAT(m_log.Entries(), IsEmpty());
    }
  }
}

TEST_F(PersistenceDatesTest, SavesDateTextsInBothFormsAndCommitsThem) {
  // The seconds are not zero, so the two forms give different results: the minutes form drops the
  // 9 and reads back as 17:08:00.
  const DateTime date = At(2025, 3, 4, 17, 8, 9);
  Persistence::SaveTimeToPersist("MINUTES", date);
  Persistence::SaveTimeToPersist("SECONDS", date, true);
  m_stored.Restart();
  EXPECT_EQ(Prefs::GetString("MINUTES"), "03/04/2025 17:08");
  EXPECT_EQ(Prefs::GetString("SECONDS"), "03/04/2025 17:08:09");
  EXPECT_EQ(Persistence::GetTimeFromPersistByKey("MINUTES"), At(2025, 3, 4, 17, 8));
  EXPECT_EQ(Persistence::GetTimeFromPersistByKey("SECONDS", true), date);
  EXPECT_EQ(Persistence::GetTimeFromPersistByKey("NEVER_SET"), DateTime{});
}

// The third row has visits 29 minutes 20 seconds apart, yet both count, because the first is
// stored as 10:00 and the second comes 30 minutes 10 seconds after that. In the last row 10:20 is
// refused and 10:35 is measured from 10:00, giving 35 minutes and a second count; measured from
// 10:20 it would be 15 and refused.
TEST_F(PersistenceDatesTest, VisitsWithinHalfAnHourOfTheLastCountedOneCountOnce) {
  const struct {
    const char* label;
    std::vector<DateTime> visits;  // local times
    std::vector<std::pair<int, int>> counts;
  } cases[] = {
      {"20 minutes apart", {At(2025, 2, 1, 10, 5), At(2025, 2, 1, 10, 25)}, {{10, 1}}},
      {"40 minutes apart", {At(2025, 2, 1, 10, 50), At(2025, 2, 1, 11, 30)}, {{10, 1}, {11, 1}}},
      {"the window starts at the stored minute",
       {At(2025, 2, 1, 10, 0, 50), At(2025, 2, 1, 10, 30, 10)}, {{10, 2}}},
      {"one second short of the window", {At(2025, 2, 1, 10, 0), At(2025, 2, 1, 10, 29, 59)}, {{10, 1}}},
      {"a refused visit does not move the window",
       {At(2025, 2, 1, 10, 0), At(2025, 2, 1, 10, 20), At(2025, 2, 1, 10, 35)}, {{10, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Removes the last active time too, so the first visit of each row meets no window.
    Prefs::DeleteAll();
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    for (const DateTime& visit : c.visits) VisitAt(visit);
    EXPECT_FALSE(Persistence::IsFirstTimePlaying());
    m_stored.Restart();
    EXPECT_EQ(Prefs::GetString("VISITED_TIME"), Histogram(c.counts));
  }
  EXPECT_THAT(m_log.Entries(), IsEmpty());
}

TEST_F(PersistenceDatesTest, CountedVisitStoresTheLocalMinuteAsLastActiveTime) {
  EXPECT_EQ(Persistence::GetLastActiveTime(), DateTime{});
  // The seconds are cut, not rounded, or this visit would be stored as midnight of the next day.
  VisitAt(At(2025, 2, 1, 23, 59, 30));
  EXPECT_EQ(Prefs::GetString("LAST_ACTIVE_TIME"), "02/01/2025 23:59");
  EXPECT_EQ(Persistence::GetLastActiveTime(), At(2025, 2, 1, 23, 59));
  EXPECT_EQ(Prefs::GetString("VISITED_TIME"), Histogram({{23, 1}}));
}

// Hours 9 and 20 both hold 4, so the earlier one wins. A histogram of zeros is usable and gives
// hour 0, unlike the rows where nothing loads, which give 11. Only a text that is present but
// refused is kept aside and logged; a missing or empty one stays silent.
TEST_F(PersistenceDatesTest, MostVisitedHourIsTheEarliestLargestCounter) {
  const struct {
    const char* label;
    std::optional<std::string> stored;
    int hour;
    bool kept;
  } cases[] = {
      {"nothing stored", std::nullopt, 11, false},
      {"empty text", "", 11, false},
      {"a tie between 9 and 20", Histogram({{9, 4}, {14, 2}, {20, 4}}), 9, false},
      {"all zero", Histogram({}), 0, false},
      {"23 counters", R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5]})", 11, true},
      {"not JSON", "visits", 11, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Prefs::DeleteAll();
    m_log.Clear();
    // Keeps the first two rows apart: one leaves the key unset, the other sets it to an empty
    // text.
    if (c.stored) Prefs::SetString("VISITED_TIME", *c.stored);

    EXPECT_EQ(Persistence::GetMostVisitedTime(), c.hour);
    if (c.kept) {
      EXPECT_EQ(Prefs::GetString("VISITED_TIME_unreadable"), *c.stored);
      EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("\"VISITED_TIME\"")));
    } else {
      EXPECT_THAT(m_log.Entries(), IsEmpty());
    }
  }
}

// Three counters are too few to load, so the visit counts into a new histogram. The old text must
// have been copied before the save replaced it.
TEST_F(PersistenceDatesTest, VisitOverAnUnusableHistogramStartsAfreshAndKeepsTheOldText) {
  Prefs::SetString("VISITED_TIME", R"({"visitedTimes":[1,2,3]})");
  VisitAt(At(2025, 2, 1, 6, 0));
  m_stored.Restart();
  EXPECT_EQ(Prefs::GetString("VISITED_TIME"), Histogram({{6, 1}}));
  EXPECT_EQ(Prefs::GetString("VISITED_TIME_unreadable"), R"({"visitedTimes":[1,2,3]})");
}

TEST(VisitedTimesWrapperTest, CountersSaturateAndNegativeCountersAreRefused) {
  VisitedTimesWrapper times;
  times.visitedTimes[3] = std::numeric_limits<std::int32_t>::max();
  // One more visit on a full counter must leave it at the maximum rather than overflow.
  times.Count(3);
  times.Count(24);  // not an hour: ignored
  times.Count(-1);
  EXPECT_EQ(times.visitedTimes[3], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(times.MostVisitedHour(), 3);

  std::string text = Histogram({{2, 1}});
  // The only 1 in this text is the counter of hour 2, so the replacement makes just that counter
  // negative and leaves the JSON well formed.
  text.replace(text.find("1"), 1, "-1");
  VisitedTimesWrapper read;
  std::string error;
  EXPECT_FALSE(FromJsonText(text, read, &error));
  EXPECT_THAT(error, HasSubstr("negative"));
}

}  // namespace
}  // namespace Ferrule
