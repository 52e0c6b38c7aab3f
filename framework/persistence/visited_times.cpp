/*
 * Counts visits per hour of the day, finds the busiest hour and converts the counters to and from
 * JSON. Reading checks the whole array before it touches the target.
 */
#include "framework/persistence/visited_times.h"

#include <limits>
#include <string>

#include "framework/json/json_fields.h"

namespace Ferrule {

void VisitedTimesWrapper::Count(int a_hour) {
  // An hour outside 0 to 23 is ignored, which also keeps the array index in range.
  if (a_hour < 0 || a_hour >= kHours) return;
  std::int32_t& counter = visitedTimes[static_cast<std::size_t>(a_hour)];
  // Stops at the maximum, because overflowing a signed int is undefined.
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

int VisitedTimesWrapper::MostVisitedHour() const {
  int best = 0;
  for (int hour = 1; hour < kHours; ++hour) {
    // The strict comparison keeps the earlier hour on a tie: with 5 visits at both 9 and 20, the
    // result is 9.
    if (visitedTimes[static_cast<std::size_t>(hour)] > visitedTimes[static_cast<std::size_t>(best)]) best = hour;
  }
  return best;
}

void to_json(Json& o_json, const VisitedTimesWrapper& a_times) {
  o_json = Json::object();
  o_json["visitedTimes"] = a_times.visitedTimes;
}

void from_json(const Json& a_json, VisitedTimesWrapper& o_times) {
  RequireObject(a_json, "VisitedTimesWrapper");
  const Json* counters = FindField(a_json, "visitedTimes");
  if (!counters || !counters->is_array() || counters->size() != VisitedTimesWrapper::kHours) {
    throw JsonFormatError("visitedTimes: expected an array of 24 counters");
  }
  // Filled separately and assigned only at the end, so a bad counter at hour 23 leaves o_times
  // unchanged.
  VisitedTimesWrapper read;
  for (std::size_t hour = 0; hour < read.visitedTimes.size(); ++hour) {
    const std::int32_t count = ReadInt32((*counters)[hour], "visitedTimes");
    if (count < 0) throw JsonFormatError("visitedTimes: a counter is negative");
    read.visitedTimes[hour] = count;
  }
  o_times = read;
}

}  // namespace Ferrule
