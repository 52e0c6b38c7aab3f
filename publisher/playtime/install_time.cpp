/*
 * Reads an install time in two attempts: first as ISO text, then by fixed character positions in
 * the service's own form. Text that fits neither gives no value instead of an error, and both ways
 * end in UTC.
 */
#include "publisher/playtime/install_time.h"

#include "platform/engine/clock/date_text.h"
#include "publisher/playtime/playtime_data.h"

namespace publisher {
namespace {

// Exactly a_count decimal digits at a_at, or -1.
int Digits(std::string_view a_text, std::size_t a_at, std::size_t a_count) {
  // The callers pass at most 7 digits, so the value stays below 10,000,000 and fits an int.
  if (a_at + a_count > a_text.size()) return -1;
  int value = 0;
  for (std::size_t i = a_at; i < a_at + a_count; ++i) {
    const char c = a_text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<engine::DateTime> ParseInstallTime(std::string_view a_text) {
  if (a_text.empty()) return std::nullopt;
  if (const std::optional<engine::DateTime> iso = engine::ParseIsoText(a_text)) return AsUtc(*iso);
  // yyyy-MM-dd HH:mm:ss, then an optional fraction of 1 to 7 digits.
  if (a_text.size() < 19 || a_text[4] != '-' || a_text[7] != '-' || a_text[10] != ' ' || a_text[13] != ':' || a_text[16] != ':') {
    return std::nullopt;
  }
  const int year = Digits(a_text, 0, 4);
  const int month = Digits(a_text, 5, 2);
  const int day = Digits(a_text, 8, 2);
  const int hour = Digits(a_text, 11, 2);
  const int minute = Digits(a_text, 14, 2);
  const int second = Digits(a_text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  std::int64_t fractionTicks = 0;
  if (a_text.size() > 19) {
    // The size is at least 20 here, so this cannot wrap; a dot with nothing after it gives 0 and
    // is refused.
    const std::size_t digits = a_text.size() - 20;
    if (a_text[19] != '.' || digits < 1 || digits > 7) return std::nullopt;
    const int fraction = Digits(a_text, 20, digits);
    if (fraction < 0) return std::nullopt;
    fractionTicks = fraction;
    // Pads the fraction to seven places, the unit of a tick: ".5" becomes 5,000,000 ticks, half a
    // second.
    for (std::size_t i = digits; i < 7; ++i) fractionTicks *= 10;
  }
  // Digits has checked the characters but not the ranges, so a month of 13 gets this far and is
  // left to FromParts.
  const std::optional<engine::DateTime> date = engine::DateTime::FromParts(year, month, day, hour, minute, second, engine::DateKind::Utc);
  if (!date) return std::nullopt;
  return date->AddTicks(fractionTicks);
}

}  // namespace publisher
