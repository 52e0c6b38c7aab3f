/*
 * Reads an enciphered text record as a local date-time and writes one back, so that callers can
 * compare stored moments with the clock without handling zones. A UTC text is converted; one
 * without a zone keeps its clock reading and is only relabelled.
 */
#include "game/progression/rewards/local_dates.h"

#include <string>

#include "framework/persistence/persistence.h"
#include "platform/engine/clock/date_text.h"

namespace game {

std::optional<engine::DateTime> LocalDates::Load(std::string_view a_key) {
  std::string text;
  // An empty record leaves here as none, before the parser could have it kept aside as unreadable.
  if (Ferrule::Persistence::ReadEncrypted(a_key, text) != Ferrule::StoredRead::Loaded || text.empty()) return std::nullopt;
  const std::optional<engine::DateTime> parsed = engine::ParseIsoText(text);
  if (!parsed) {
    Ferrule::Persistence::KeepUnreadable(a_key, text, "not an ISO 8601 date-time");
    return std::nullopt;
  }
  switch (parsed->Kind()) {
    case engine::DateKind::Utc:
      return parsed->ToLocalTime();
    case engine::DateKind::Local:
      return parsed;  // already converted into the clock's current zone
    case engine::DateKind::Unspecified:
      break;
  }
  // Written without a zone: taken as the local time it was written in.
  return parsed->WithKind(engine::DateKind::Local);
}

bool LocalDates::Save(std::string_view a_key, const engine::DateTime& a_local) {
  return Ferrule::Persistence::SaveEncrypted(
      a_key, engine::ToIsoText(a_local.WithKind(engine::DateKind::Local), engine::IsoFraction::Trimmed));
}

bool LocalDates::IsDue(const std::optional<engine::DateTime>& a_stored) {
  // At any time on 6 March, a date of 5 March 23:59 is due and one of 6 March 00:00 is not.
  return !a_stored || *a_stored < engine::DateTime::Today();
}

}  // namespace game
