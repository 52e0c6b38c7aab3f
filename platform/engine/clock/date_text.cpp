/*
 * Writes DateTime values as ISO 8601 or month-first text and reads both back. The parsers check
 * digits and separators through ReadDigits and IsAt, then leave the range of the date and time
 * fields to DateTime::FromParts, so a failure at either stage gives none. Local values depend on
 * Clock::Current(): writing asks it for the offset, and parsing text with an offset goes to UTC
 * first and from there to the clock's local time. The other kinds are written and read without a
 * clock.
 */
#include "platform/engine/clock/date_text.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

#include "platform/engine/clock/clock.h"

namespace engine {
namespace {

// Reads exactly a_count ASCII digits at a_at; false when any is missing or not a digit.
bool ReadDigits(std::string_view a_text, std::size_t a_at, std::size_t a_count, int& o_value) {
  if (a_at + a_count > a_text.size()) return false;
  int value = 0;
  for (std::size_t i = a_at; i < a_at + a_count; ++i) {
    const char c = a_text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // Written only on success, so a failed read leaves the caller's value as it was.
  o_value = value;
  return true;
}

bool IsAt(std::string_view a_text, std::size_t a_at, char a_char) { return a_at < a_text.size() && a_text[a_at] == a_char; }

// Padding to seven digits keeps the place value: 625000 ticks become "0625000", which Trimmed
// shortens to ".0625". Zero ticks lose every digit when trimmed, and the point goes with them.
std::string FractionText(int a_subSecondTicks, IsoFraction a_fraction) {
  std::string digits = fmt::format("{:07}", a_subSecondTicks);
  if (a_fraction == IsoFraction::Trimmed) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return {};
  }
  return "." + digits;
}

std::string OffsetText(Duration a_offset) {
  // Offsets are written to the minute.
  const std::int64_t minutes = a_offset.Ticks() / Duration::kTicksPerMinute;
  // The sign is written separately, so the split works on the magnitude: -570 minutes gives 9 and
  // 30, hence "-09:30".
  const std::int64_t magnitude = std::llabs(minutes);
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

}  // namespace

std::string ToIsoText(const DateTime& a_date, IsoFraction a_fraction) {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", a_date.Year(), a_date.Month(), a_date.Day(),
                                 a_date.Hour(), a_date.Minute(), a_date.Second());
  text += FractionText(a_date.SubSecondTicks(), a_fraction);
  switch (a_date.Kind()) {
    case DateKind::Utc: text += 'Z'; break;
    case DateKind::Local: text += OffsetText(Clock::Current().UtcOffsetAtLocal(a_date)); break;
    case DateKind::Unspecified: break;
  }
  return text;
}

std::optional<DateTime> ParseIsoText(std::string_view a_text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(a_text, 0, 4, year) || !IsAt(a_text, 4, '-') || !ReadDigits(a_text, 5, 2, month) ||
      !IsAt(a_text, 7, '-') || !ReadDigits(a_text, 8, 2, day) || !IsAt(a_text, 10, 'T') ||
      !ReadDigits(a_text, 11, 2, hour) || !IsAt(a_text, 13, ':') || !ReadDigits(a_text, 14, 2, minute) ||
      !IsAt(a_text, 16, ':') || !ReadDigits(a_text, 17, 2, second)) {
    return std::nullopt;
  }
  std::optional<DateTime> date = DateTime::FromParts(year, month, day, hour, minute, second);
  if (!date) return std::nullopt;

  // The 19 characters checked above end here; from now on the position depends on how many
  // fraction digits follow.
  std::size_t at = 19;
  if (IsAt(a_text, at, '.')) {
    ++at;
    std::int64_t fraction = 0;
    int digits = 0;
    while (at < a_text.size() && a_text[at] >= '0' && a_text[at] <= '9') {
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (a_text[at] - '0');
      ++at;
    }
    if (digits == 0) return std::nullopt;
    // Scales the digits read to ticks: ".25" gives 25 from two digits, and five more factors of
    // ten make 2500000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
    date = date->AddTicks(fraction);  // below one second: stays within the same day
  }

  if (at == a_text.size()) return date->WithKind(DateKind::Unspecified);
  if (a_text[at] == 'Z') {
    if (at + 1 != a_text.size()) return std::nullopt;
    return date->WithKind(DateKind::Utc);
  }
  if (a_text[at] != '+' && a_text[at] != '-') return std::nullopt;
  int offsetHours = 0, offsetMinutes = 0;
  if (!ReadDigits(a_text, at + 1, 2, offsetHours) || !IsAt(a_text, at + 3, ':') ||
      !ReadDigits(a_text, at + 4, 2, offsetMinutes) || at + 6 != a_text.size()) {
    return std::nullopt;
  }
  // The limit of 14:00 is inclusive and holds for both signs: +14:00 is 840 minutes and passes,
  // +14:01 is 841 and fails.
  if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
  std::int64_t offsetTicks = (offsetHours * 60 + offsetMinutes) * Duration::kTicksPerMinute;
  if (a_text[at] == '-') offsetTicks = -offsetTicks;

  // The written time minus its offset is the moment in UTC; it must exist.
  const std::optional<DateTime> utc = DateTime::FromTicks(date->Ticks() - offsetTicks, DateKind::Utc);
  if (!utc) return std::nullopt;
  // The moment is kept, not the written offset: 12:00+05:00 is 07:00 UTC, which a clock at +02:00
  // returns as 09:00 Local.
  return utc->ToLocalTime();
}

std::string ToInvariantText(const DateTime& a_date, InvariantDateForm a_form) {
  std::string text = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", a_date.Month(), a_date.Day(), a_date.Year(),
                                 a_date.Hour(), a_date.Minute());
  if (a_form == InvariantDateForm::Seconds) text += fmt::format(":{:02}", a_date.Second());
  return text;
}

std::optional<DateTime> ParseInvariantText(std::string_view a_text, InvariantDateForm a_form) {
  const std::size_t length = a_form == InvariantDateForm::Seconds ? 19 : 16;
  // The exact length rules out trailing text here, so the field checks below need no end test.
  if (a_text.size() != length) return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(a_text, 0, 2, month) || !IsAt(a_text, 2, '/') || !ReadDigits(a_text, 3, 2, day) ||
      !IsAt(a_text, 5, '/') || !ReadDigits(a_text, 6, 4, year) || !IsAt(a_text, 10, ' ') ||
      !ReadDigits(a_text, 11, 2, hour) || !IsAt(a_text, 13, ':') || !ReadDigits(a_text, 14, 2, minute)) {
    return std::nullopt;
  }
  // In the Minutes form this is skipped and second stays 0.
  if (a_form == InvariantDateForm::Seconds && (!IsAt(a_text, 16, ':') || !ReadDigits(a_text, 17, 2, second))) {
    return std::nullopt;
  }
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace engine
