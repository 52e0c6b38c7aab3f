#pragma once
// PlaytimeData: the stored play-time record: ads shown over all runs, the play time of the
// earlier runs, the tutorial flag and the install date (UTC).

#include <cstdint>
#include <string>

#include "framework/json/json.h"
#include "platform/engine/clock/date_time.h"

namespace publisher {

struct PlaytimeData {
  std::int32_t rewardsCounter = 0;
  std::int32_t intersCounter = 0;
  double prevSessionsPlaytime = 0.0;  // seconds, as of the last store
  bool tutorialComplete = false;
  engine::DateTime installDate;  // the zero date-time: unknown, counted as long ago

  void UpdateInstallDate(const engine::DateTime& a_date) { installDate = a_date; }
  std::string ToString() const;
};

void to_json(Ferrule::Json& o_json, const PlaytimeData& a_data);
void from_json(const Ferrule::Json& a_json, PlaytimeData& o_data);

// A date-time as UTC: local values are converted, unspecified ones are taken as UTC.
engine::DateTime AsUtc(const engine::DateTime& a_date);

}  // namespace publisher
