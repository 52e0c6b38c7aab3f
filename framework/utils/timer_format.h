#pragma once
// TimerFormat: the duration texts of every timer on screen, in five shapes, with unit
// postfixes (days, hours, minutes, seconds) that localisation replaces.
//
// A duration in seconds is first rounded to whole milliseconds, halves away from zero, and
// split into days, hours 0-23, minutes 0-59 and seconds 0-59, each truncated toward zero
// and carrying the duration's sign; a shape picks its units by testing them for non-zero.
// Days are not capped. Two-digit numbers put a minus sign before their digits ("-05").
//
// Durations that cannot be shown are refused with an error and shown as the nearest thing
// that can: not-a-number as 0 s, anything beyond about ±10 675 199 days (infinities too)
// as that limit.
//
// One thread: the postfixes are shared state, changed only by SetTimePostfixes.

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace Ferrule {

class TimerFormat {
 public:
  using Postfixes = std::array<std::string, 4>;  // days, hours, minutes, seconds
  using Span = std::chrono::milliseconds;

  // The largest non-zero unit alone: "1h", "59s", "0s".
  static std::string OneDigitTime(double a_seconds);
  // Two units from the first non-zero of days, hours (else minutes and seconds), plain
  // numbers: "1h 2m", "0m 59s".
  static std::string ShortTime_ZeroesFree(double a_seconds);
  // The same two units with two-digit numbers: "01h 02m", "00m 59s".
  static std::string ShortTime(double a_seconds);
  static std::string ShortTime(Span a_span, std::span<const std::string> a_postfixes);
  // Days, hours, minutes and seconds when there are days, else the last three, two digits
  // each: "01h 02m 05s", "01d 01h 01m 01s".
  static std::string LongTime(double a_seconds);
  static std::string LongTime(Span a_span, std::span<const std::string> a_postfixes);
  // Two-digit numbers joined by ":", from days, hours or minutes down: "01:02:05", "00:59".
  static std::string TimeWithoutLocale(double a_seconds);

  // Takes a_newTimeIds when it holds at least four postfixes (the first four are used);
  // fewer leave the postfixes as they are.
  static void SetTimePostfixes(std::span<const std::string> a_newTimeIds);
  static const Postfixes& TimeIds();

  // The rounded span of a duration, refusing what cannot be shown as described above.
  static Span ToSpan(double a_seconds);

 private:
  struct Parts {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
  };
  static Parts Split(Span a_span);
  // A postfix array of fewer than four entries gives way to the current postfixes.
  static std::span<const std::string> Usable(std::span<const std::string> a_postfixes);
};

}  // namespace Ferrule
