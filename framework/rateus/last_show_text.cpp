/*
 * Turns a UTC time into ISO text and back. Reading trims the text and tries the ISO parser first;
 * only when that fails does a small left-to-right reader try the month/day/year form. Both paths
 * end in a UTC value. The reader checks digit counts and the 12-hour range, while impossible dates
 * and hours such as 24 are left to DateTime::FromParts, whose empty result is passed on.
 */
#include "framework/rateus/last_show_text.h"

#include <cctype>

#include "platform/engine/clock/date_text.h"

namespace Ferrule {
namespace {

// Reads the text left to right; every step either takes what it wants or fails.
class Reader {
 public:
  explicit Reader(std::string_view a_text) : m_text(a_text) {}

  bool AtEnd() const { return m_at == m_text.size(); }
  void SkipBlanks() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
  }
  bool Take(char a_c) {
    if (AtEnd() || m_text[m_at] != a_c) return false;
    ++m_at;
    return true;
  }
  // a_minDigits to a_maxDigits decimal digits.
  std::optional<int> Number(int a_minDigits, int a_maxDigits) {
    int value = 0;
    int digits = 0;
    // Stopping at a_maxDigits leaves surplus digits for the next step: in "3/1/20245" the year
    // takes 2024, and the 5 is then read as an hour that lacks its ':'.
    while (!AtEnd() && digits < a_maxDigits && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
      value = value * 10 + (m_text[m_at++] - '0');
      ++digits;
    }
    // Digits already read stay consumed on failure; the caller gives up at once, so nothing has to
    // be rewound.
    if (digits < a_minDigits) return std::nullopt;
    return value;
  }
  // "AM" or "PM" in any case: false for AM, true for PM.
  std::optional<bool> Meridiem() {
    // m_at never passes the size, so this unsigned subtraction cannot wrap.
    if (m_text.size() - m_at < 2) return std::nullopt;
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[m_at])));
    const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[m_at + 1])));
    if (second != 'M' || (first != 'A' && first != 'P')) return std::nullopt;
    m_at += 2;
    return first == 'P';
  }

 private:
  std::string_view m_text;
  std::size_t m_at = 0;
};

std::optional<engine::DateTime> ParseDefaultText(std::string_view a_text) {
  Reader reader(a_text);
  reader.SkipBlanks();
  const std::optional<int> month = reader.Number(1, 2);
  if (!month || !reader.Take('/')) return std::nullopt;
  const std::optional<int> day = reader.Number(1, 2);
  if (!day || !reader.Take('/')) return std::nullopt;
  const std::optional<int> year = reader.Number(4, 4);
  if (!year) return std::nullopt;
  reader.SkipBlanks();
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!reader.AtEnd()) {
    const std::optional<int> h = reader.Number(1, 2);
    if (!h || !reader.Take(':')) return std::nullopt;
    const std::optional<int> m = reader.Number(2, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    // Seconds may be left out, but once the ':' is taken exactly two digits must follow.
    if (reader.Take(':')) {
      const std::optional<int> s = reader.Number(2, 2);
      if (!s) return std::nullopt;
      second = *s;
    }
    reader.SkipBlanks();
    if (!reader.AtEnd()) {
      const std::optional<bool> pm = reader.Meridiem();
      // The range is checked before the conversion, since 13 % 12 + 12 is 13 again and "13:00 PM"
      // would pass.
      if (!pm || hour < 1 || hour > 12) return std::nullopt;
      // 12 wraps to 0 first: 12:30 AM gives 0:30, 12:00 PM gives 12:00 and 1:15 PM gives 13:15.
      hour = hour % 12 + (*pm ? 12 : 0);
      reader.SkipBlanks();
    }
  }
  if (!reader.AtEnd()) return std::nullopt;
  return engine::DateTime::FromParts(*year, *month, *day, hour, minute, second, engine::DateKind::Utc);
}

}  // namespace

std::string ToLastShowText(const engine::DateTime& a_utc) {
  return engine::ToIsoText(a_utc.WithKind(engine::DateKind::Utc), engine::IsoFraction::Full);
}

std::optional<engine::DateTime> ParseLastShowText(std::string_view a_text) {
  std::string_view text = a_text;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (const std::optional<engine::DateTime> iso = engine::ParseIsoText(text)) {
    // Text with an offset comes back as local time; text without a zone was written as UTC.
    return iso->Kind() == engine::DateKind::Local ? iso->ToUniversalTime() : iso->WithKind(engine::DateKind::Utc);
  }
  return ParseDefaultText(text);
}

}  // namespace Ferrule
