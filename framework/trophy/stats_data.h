#pragma once
// StatsData: named float and text values of a player, kept in one stored record
// (trophy_json.h gives its form). Either map may be absent until its first value is set.
//
// Date-times are kept as text in the form "MM/dd/yyyy HH:mm:ss" (StatsDateText) and read
// back leniently (ParseStatsDate).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace Ferrule {

struct StatsData {
  std::optional<std::map<std::string, float, std::less<>>> fData;
  std::optional<std::map<std::string, std::string, std::less<>>> sData;

  // A record holding "Placeholder" = 123 and "DateTime_Created" = the current UTC time.
  static StatsData New();

  // Sets the value (adding the entry, and the map when missing) and returns the stored
  // value. An empty id changes nothing and gives 0 or the empty text.
  float SetFloatStat(std::string_view a_id, float a_newValue);
  std::string SetStringStat(std::string_view a_id, std::string a_newValue);
  // 0 or the empty text for an empty id, a missing map or a missing entry.
  float GetFloat(std::string_view a_id) const;
  std::string GetString(std::string_view a_id) const;
  // SetFloatStat(a_id, GetFloat(a_id) + a_delta).
  float DeltaStat(std::string_view a_id, float a_delta);
};

// "MM/dd/yyyy HH:mm:ss", culture-free.
std::string StatsDateText(const engine::DateTime& a_time);
// Text of StatsDateText, without seconds, or ISO 8601; none for empty or other text.
std::optional<engine::DateTime> ParseStatsDate(std::string_view a_text);

}  // namespace Ferrule
