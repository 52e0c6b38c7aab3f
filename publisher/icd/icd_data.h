#pragma once
// ICDData: one set of interstitial cooldowns (a general delay before the first interstitial
// ever, a delay after the start of each run, a gap between two ads) with where it came
// from, and the show test that the ads facade applies. ICDVariants holds at most one set
// per source; ICDWrapper is the shape of a remotely configured set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json.h"
#include "platform/engine/clock/date_time.h"

namespace publisher {

class PlaytimeDataSaver;

// Where a set came from; a higher value wins.
enum class ICDSource : std::int32_t { LOCAL = 0, REMOTE = 1, NON_ORGANIC = 2 };
const char* ToText(ICDSource a_source);

struct ICDData {
  std::int32_t cooldownGeneral = 0;   // 2 to 3599: total play time; otherwise time since install
  std::int32_t cooldownSession = 30;  // seconds of this run's play clock
  std::int32_t cooldownBetween = 30;  // seconds after the last finished ad
  bool tutorialRequired = false;
  ICDSource icdSource = ICDSource::LOCAL;

  // Whether an interstitial may show now. a_lastInterShowTime is the play-clock time of the
  // last finished ad, 0 when none finished in this run. Without the play-time component only
  // the gap is tested (with an error).
  bool IsShowConditionsMet(double a_lastInterShowTime, const PlaytimeDataSaver* a_playtimeDataSaver) const;
  bool IsSessionCooldownElapsed() const;
  static bool IsGeneralCooldownPlaytime(std::int32_t a_value) { return a_value >= 2 && a_value < 3600; }

  // "ICD_<general>_<session>_<between>" (negative session or between left out), or "Error"
  // with a log for a negative general value. The install time is not used.
  std::string GetCampaignString(std::string_view a_icdPrefix, const engine::DateTime& a_installTime = {}) const;
  std::string ToString() const;

  friend bool operator==(const ICDData&, const ICDData&) = default;
};

struct ICDVariants {
  std::vector<ICDData> datasList;
};

struct ICDWrapper {
  std::optional<ICDData> icd_remote;
};

void to_json(Ferrule::Json& o_json, const ICDData& a_data);
void from_json(const Ferrule::Json& a_json, ICDData& o_data);
void to_json(Ferrule::Json& o_json, const ICDVariants& a_variants);
void from_json(const Ferrule::Json& a_json, ICDVariants& o_variants);
void from_json(const Ferrule::Json& a_json, ICDWrapper& o_wrapper);

}  // namespace publisher
