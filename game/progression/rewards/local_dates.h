#pragma once
// LocalDates: the stored local dates of the calendar resets (daily reward, ad caps, weekly
// rewards, bundle ends). Each is an enciphered record under its key holding the local
// date-time as ISO 8601 text with its offset, read back in the local time of the clock.
//
// Rules callers rely on:
// - A date never stored reads as none. A stored text that is not a date is logged, kept
//   aside under the key + "_unreadable", and reads as none too, so the reset it guards
//   runs again instead of never.
// - "Due" is the calendar test of every daily reset: unset, or earlier than today's local
//   midnight. A stored date later than now (the clock was set back) is not due.

#include <optional>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace game {

class LocalDates {
 public:
  // The local date-time stored under a_key, or none.
  static std::optional<engine::DateTime> Load(std::string_view a_key);
  // Stores a_local (read as a local value whatever its kind) under a_key; true once
  // committed, or set for the commit of an open save batch.
  static bool Save(std::string_view a_key, const engine::DateTime& a_local);
  // Whether a stored date is due: none, or earlier than today's local midnight.
  static bool IsDue(const std::optional<engine::DateTime>& a_stored);
};

}  // namespace game
