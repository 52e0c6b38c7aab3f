#pragma once
// Text forms of DateTime. Parsing never throws: text that does not match gives none.
//
// ISO 8601, as stored in saved records: "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7
// digits after a ".", then "Z" (a UTC value), "+hh:mm" or "-hh:mm" (a local value), or
// nothing (an unspecified value). Parsing decides the kind from that ending; text with an
// offset is converted to the local time of the injected clock, as it was written from one.
//
// Invariant forms, culture-free and without a zone: "MM/dd/yyyy HH:mm" and
// "MM/dd/yyyy HH:mm:ss", every field with its leading zeros; they parse as unspecified.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/clock/date_time.h"

namespace engine {

enum class IsoFraction {
  Full,     // always 7 fraction digits: the round-trip form
  Trimmed,  // trailing zeros dropped, no fraction at all for a whole second (the JSON form)
};

std::string ToIsoText(const DateTime& a_date, IsoFraction a_fraction = IsoFraction::Full);
std::optional<DateTime> ParseIsoText(std::string_view a_text);

enum class InvariantDateForm {
  Minutes,  // "MM/dd/yyyy HH:mm"
  Seconds,  // "MM/dd/yyyy HH:mm:ss"
};

std::string ToInvariantText(const DateTime& a_date, InvariantDateForm a_form);
std::optional<DateTime> ParseInvariantText(std::string_view a_text, InvariantDateForm a_form);

}  // namespace engine
