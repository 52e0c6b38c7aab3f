/*
 * Stores dates as text preferences and counts visits per hour in a histogram stored as JSON.
 * Reading and writing share FormOf, so a date must be read with the same a_saveSeconds it was
 * saved with. A visit passes the time window first, then updates the histogram and the last active
 * time, and one commit covers both. Loading the histogram can itself write: a text that does not
 * parse is set aside through KeepUnreadable, even when the caller only asks for the most visited
 * hour.
 */
#include <optional>
#include <string>

#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "framework/persistence/visited_times.h"
#include "platform/engine/clock/date_text.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule {
namespace {

namespace Keys = Constants::SaveKeys;

// Visits closer than this to the last counted one are the same visit.
constexpr double kVisitWindowMinutes = 30.0;

engine::InvariantDateForm FormOf(bool a_saveSeconds) {
  return a_saveSeconds ? engine::InvariantDateForm::Seconds : engine::InvariantDateForm::Minutes;
}

// The stored histogram, or none when nothing usable is stored (an unusable text is kept).
std::optional<VisitedTimesWrapper> LoadVisitedTimes() {
  const std::string text = engine::Prefs::GetString(Keys::VISITED_TIME);
  if (text.empty()) return std::nullopt;
  VisitedTimesWrapper times;
  std::string error;
  if (FromJsonText(text, times, &error)) return times;
  Persistence::KeepUnreadable(Keys::VISITED_TIME, text, error);
  return std::nullopt;
}

}  // namespace

engine::DateTime Persistence::GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds) {
  if (a_dtString.empty()) return {};
  if (const std::optional<engine::DateTime> date = engine::ParseInvariantText(a_dtString, FormOf(a_saveSeconds))) {
    return *date;
  }
  engine::Log::Message("Error parsing Time!");
  return {};
}

engine::DateTime Persistence::GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds) {
  return GetTimeFromPersist(engine::Prefs::GetString(a_key), a_saveSeconds);
}

// Inside a SaveBatch the true result means only that the text is set, since Commit then leaves the
// saving to the batch.
bool Persistence::SaveTimeToPersist(std::string_view a_key, const engine::DateTime& a_dt, bool a_saveSeconds) {
  engine::Prefs::SetString(a_key, engine::ToInvariantText(a_dt, FormOf(a_saveSeconds)));
  return Commit();
}

engine::DateTime Persistence::GetLastActiveTime() { return GetTimeFromPersistByKey(Keys::LAST_ACTIVE_TIME); }

// Does not commit; AddVisitedTime does that after calling it.
void Persistence::SetLastActiveTime() {
  engine::Prefs::SetString(Keys::LAST_ACTIVE_TIME,
                           engine::ToInvariantText(engine::DateTime::Now(), engine::InvariantDateForm::Minutes));
}

// Looks only at whether the key exists, so a stored text that no longer parses still counts as
// having played.
bool Persistence::IsFirstTimePlaying() { return !engine::Prefs::HasKey(Keys::LAST_ACTIVE_TIME); }

void Persistence::AddVisitedTime(const engine::DateTime& a_time) {
  const engine::DateTime last = GetLastActiveTime();
  // The last time is stored without seconds, so a visit at 10:00:50 opens its window at 10:00 and
  // one at 10:30:10 is counted. An empty date, from a first visit or an unreadable text, skips the
  // check.
  if (last != engine::DateTime{} && (engine::DateTime::Now() - last).TotalMinutes() < kVisitWindowMinutes) return;
  VisitedTimesWrapper times = LoadVisitedTimes().value_or(VisitedTimesWrapper{});
  // The hour comes from a_time, while the window above and the stored last active time use the
  // current clock.
  times.Count(a_time.Hour());
  engine::Prefs::SetString(Keys::VISITED_TIME, ToJsonText(times));
  SetLastActiveTime();
  Commit();
}

int Persistence::GetMostVisitedTime() {
  constexpr int kHourWhenUnknown = 11;
  const std::optional<VisitedTimesWrapper> times = LoadVisitedTimes();
  // 11 stands in only when no histogram loads; one that loads gives its own answer, even with all
  // counters at zero.
  return times ? times->MostVisitedHour() : kHourWhenUnknown;
}

}  // namespace Ferrule
