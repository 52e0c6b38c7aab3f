/*
 * Checks the stored text both ways: a time with a fraction of a second must survive writing and
 * reading, and each text in a table must give the expected UTC time or none. The table runs under
 * a manual clock two hours ahead of UTC, so a mix-up of local time and UTC shows as wrong ticks.
 */
#include "framework/rateus/last_show_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"

namespace Ferrule {
namespace {

engine::DateTime Utc(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second) {
  // The optional is dereferenced unchecked, so the parts must form a real date and time.
  return *engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second, engine::DateKind::Utc);
}

TEST(LastShowTextTest, WrittenTextReadsBackToTheTick) {
  // 1234567 ticks fill all seven fraction digits with different values, so a dropped or rounded
  // digit shows.
  const engine::DateTime time = Utc(2024, 12, 31, 23, 59, 58).AddTicks(1234567);
  const std::string text = ToLastShowText(time);
  EXPECT_EQ(text, "2024-12-31T23:59:58.1234567Z");
  const std::optional<engine::DateTime> read = ParseLastShowText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Ticks(), time.Ticks());
  EXPECT_EQ(read->Kind(), engine::DateKind::Utc);
}

TEST(LastShowTextTest, ReadsTheFormsThatWereWritten) {
  // Local time two hours ahead of UTC, for the text with an offset.
  engine::ManualClock clock(Utc(2024, 6, 1, 0, 0, 0), engine::Duration::FromHours(2));
  engine::ScopedClock installed(clock);
  struct Case {
    const char* text;
    std::optional<engine::DateTime> expected;
  };
  // The offset row reads 14:00 at +02:00 and must come back as 12:00. The rows without a result
  // fail for separate reasons, among them month 13, 30 February, a two-digit year, hour 13 or 0
  // beside AM/PM, and trailing text.
  const Case cases[] = {
      {"2024-03-01T12:00:00Z", Utc(2024, 3, 1, 12, 0, 0)},
      {"2024-03-01T14:00:00+02:00", Utc(2024, 3, 1, 12, 0, 0)},
      {"2024-03-01T12:00:00", Utc(2024, 3, 1, 12, 0, 0)},
      {"03/01/2024 12:00:00", Utc(2024, 3, 1, 12, 0, 0)},
      {"03/01/2024 12:00", Utc(2024, 3, 1, 12, 0, 0)},
      {"3/1/2024 9:05:07", Utc(2024, 3, 1, 9, 5, 7)},
      {"3/1/2024 12:00:00 PM", Utc(2024, 3, 1, 12, 0, 0)},
      {"3/1/2024 12:30:00 AM", Utc(2024, 3, 1, 0, 30, 0)},
      {"3/1/2024 1:15:00 pm", Utc(2024, 3, 1, 13, 15, 0)},
      {"  3/1/2024 11:59:59 PM ", Utc(2024, 3, 1, 23, 59, 59)},
      {"3/1/2024", Utc(2024, 3, 1, 0, 0, 0)},
      {"", std::nullopt},
      {"next tuesday", std::nullopt},
      {"13/01/2024 10:00:00", std::nullopt},
      {"2/30/2024 10:00:00", std::nullopt},
      {"3/1/24 10:00:00", std::nullopt},
      {"3/1/2024 13:00:00 PM", std::nullopt},
      {"3/1/2024 0:10:00 AM", std::nullopt},
      {"3/1/2024 24:00:00", std::nullopt},
      {"3/1/2024 10:00:00 XM", std::nullopt},
      {"3/1/2024 10:00:00 PM extra", std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    const std::optional<engine::DateTime> read = ParseLastShowText(test.text);
    // A mismatch ends the test here, so past the next line both optionals hold a value.
    ASSERT_EQ(read.has_value(), test.expected.has_value());
    if (!read) continue;
    EXPECT_EQ(read->Ticks(), test.expected->Ticks());
    EXPECT_EQ(read->Kind(), engine::DateKind::Utc);
  }
}

}  // namespace
}  // namespace Ferrule
