#pragma once
// VisitedTimesWrapper: how often the player came back in each hour of the day, the record
// behind Persistence::AddVisitedTime and GetMostVisitedTime. Stored as plain JSON under
// "VISITED_TIME": {"visitedTimes":[24 counters in hour order]}.

#include <array>
#include <cstdint>

#include "framework/json/json.h"

namespace Ferrule {

struct VisitedTimesWrapper {
  static constexpr int kHours = 24;
  std::array<std::int32_t, kHours> visitedTimes{};

  // One more visit in a_hour (0..23); a counter at its maximum stays there.
  void Count(int a_hour);
  // The hour with the largest counter, the earliest on a tie (0 when all are 0).
  int MostVisitedHour() const;
};

void to_json(Json& o_json, const VisitedTimesWrapper& a_times);
// Throws JsonFormatError unless "visitedTimes" holds exactly 24 counters of 0 or more.
void from_json(const Json& a_json, VisitedTimesWrapper& o_times);

}  // namespace Ferrule
