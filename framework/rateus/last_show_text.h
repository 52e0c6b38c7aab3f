#pragma once
// The stored text of the last time the player turned the rate-us prompt down.
//
// It is written as ISO 8601 UTC text ("2024-05-06T07:08:09.0000000Z"), which reads back the
// same on every machine. Texts of the earlier form, the default date-and-time text without
// a zone, are still read: month/day/year, then hours and minutes with optional seconds,
// 24-hour or 12-hour with AM/PM ("05/06/2024 07:08:09", "5/6/2024 7:08:09 AM"); fields may
// drop their leading zeros and blanks around the text are ignored. Those texts hold a UTC
// time, so they are read as UTC.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace Ferrule {

std::string ToLastShowText(const engine::DateTime& a_utc);
// The time as UTC, or none for text of neither form (or a date that does not exist).
std::optional<engine::DateTime> ParseLastShowText(std::string_view a_text);

}  // namespace Ferrule
