/*
 * Converts the play-time record to and from JSON and to one line of text. Dates are written as ISO
 * text and brought to UTC through AsUtc when read, so that later arithmetic works on one kind of
 * date. Reading checks the values and throws JsonFormatError for a play time or install date it
 * cannot use.
 */
#include "publisher/playtime/playtime_data.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/json/json_fields.h"
#include "platform/engine/clock/date_text.h"

namespace publisher {

std::string PlaytimeData::ToString() const {
  return fmt::format("rewards={}, inters={}, prevValue={}, tut={}, installDate = {}", rewardsCounter, intersCounter,
                     prevSessionsPlaytime, tutorialComplete ? "True" : "False", engine::ToIsoText(installDate, engine::IsoFraction::Trimmed));
}

// A value that is UTC already leaves the switch and is returned unchanged.
engine::DateTime AsUtc(const engine::DateTime& a_date) {
  switch (a_date.Kind()) {
    case engine::DateKind::Local:
      return a_date.ToUniversalTime();
    case engine::DateKind::Unspecified:
      return a_date.WithKind(engine::DateKind::Utc);
    case engine::DateKind::Utc:
      break;
  }
  return a_date;
}

void to_json(Ferrule::Json& o_json, const PlaytimeData& a_data) {
  o_json = Ferrule::Json::object();
  o_json["rewardsCounter"] = a_data.rewardsCounter;
  o_json["intersCounter"] = a_data.intersCounter;
  o_json["prevSessionsPlaytime"] = a_data.prevSessionsPlaytime;
  o_json["tutorialComplete"] = a_data.tutorialComplete;
  o_json["installDate"] = engine::ToIsoText(a_data.installDate, engine::IsoFraction::Trimmed);
}

void from_json(const Ferrule::Json& a_json, PlaytimeData& o_data) {
  const Ferrule::Json& object = Ferrule::RequireObject(a_json, "PlaytimeData");
  // Built separately and assigned at the end, so an exception part of the way leaves o_data
  // untouched.
  PlaytimeData data;
  Ferrule::ReadField(object, "rewardsCounter", data.rewardsCounter);
  Ferrule::ReadField(object, "intersCounter", data.intersCounter);
  if (const Ferrule::Json* played = Ferrule::FindField(object, "prevSessionsPlaytime"); played && !played->is_null()) {
    // A NaN would make every milestone comparison false and so end the milestones, and a negative
    // time would take away from the total. A missing or null field keeps 0.0.
    if (!played->is_number() || !std::isfinite(played->get<double>()) || played->get<double>() < 0.0) {
      throw Ferrule::JsonFormatError("prevSessionsPlaytime must be a number of seconds");
    }
    data.prevSessionsPlaytime = played->get<double>();
  }
  Ferrule::ReadField(object, "tutorialComplete", data.tutorialComplete);
  std::string date;
  Ferrule::ReadField(object, "installDate", date);
  // An empty text leaves the zero date-time, while a text that is present but unreadable refuses
  // the whole record.
  if (!date.empty()) {
    const std::optional<engine::DateTime> parsed = engine::ParseIsoText(date);
    if (!parsed) throw Ferrule::JsonFormatError("installDate is not a date-time");
    data.installDate = AsUtc(*parsed);
  }
  o_data = data;
}

}  // namespace publisher
