/*
 * Turns a duration into text in three steps: ToSpan rounds and limits the seconds, Split breaks
 * the span into signed parts, and each shape picks the parts it shows and joins them with
 * postfixes. The default postfixes live in one function-local static that SetTimePostfixes
 * overwrites. The overloads taking a Span skip ToSpan, so its rounding, limit and error messages
 * do not apply to them.
 */
#include "framework/utils/timer_format.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

// The largest span shown: a signed 64-bit count of 100-nanosecond units, in milliseconds.
constexpr std::int64_t kMaxMilliseconds = 922337203685477;

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

// Built on first use. References and spans handed out from here point at the live array, so they
// show a later SetTimePostfixes.
TimerFormat::Postfixes& Ids() {
  static TimerFormat::Postfixes ids{"d", "h", "m", "s"};
  return ids;
}

// At least two digits, the minus sign before them.
std::string TwoDigits(std::int64_t a_value) {
  // The width in {:02} counts the sign, so -5 formatted directly would give "-5" and not "-05".
  // The negation cannot overflow, because a part is a millisecond count divided by at least 1000.
  return a_value < 0 ? fmt::format("-{:02}", -a_value) : fmt::format("{:02}", a_value);
}

}  // namespace

TimerFormat::Span TimerFormat::ToSpan(double a_seconds) {
  // Tested first because not-a-number compares false with both limits below and would reach the
  // integer cast.
  if (std::isnan(a_seconds)) {
    engine::Log::Error("A duration that is not a number cannot be shown; showing 0 s.");
    return Span(0);
  }
  // The cast at the end truncates toward zero, so adding a half with the duration's sign makes it
  // round: -59.9996 s becomes -60000.1 and then -60000 ms, a full minute.
  const double milliseconds = a_seconds * 1000.0 + (a_seconds >= 0.0 ? 0.5 : -0.5);
  const double limit = static_cast<double>(kMaxMilliseconds);
  // This must precede the cast, since converting a double outside the 64-bit range is undefined.
  // Infinities are caught here too.
  if (milliseconds > limit || milliseconds < -limit) {
    engine::Log::Error(fmt::format("A duration of {} s is too long to be shown; showing the longest one.", a_seconds));
    return Span(milliseconds > 0.0 ? kMaxMilliseconds : -kMaxMilliseconds);
  }
  return Span(static_cast<std::int64_t>(milliseconds));
}

TimerFormat::Parts TimerFormat::Split(Span a_span) {
  const std::int64_t ms = a_span.count();
  // 90061 s is 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second. Division
  // and remainder both keep the sign, so -65 s gives -1 minute and -5 seconds.
  return {ms / kMsPerDay, (ms / kMsPerHour) % 24, (ms / kMsPerMinute) % 60, (ms / kMsPerSecond) % 60};
}

// Copies nothing: the result views either the caller's strings or the shared array. The shapes
// index it up to 3, which is why four entries are required.
std::span<const std::string> TimerFormat::Usable(std::span<const std::string> a_postfixes) {
  if (a_postfixes.size() >= 4) return a_postfixes;
  return Ids();
}

std::string TimerFormat::OneDigitTime(double a_seconds) {
  const Parts t = Split(ToSpan(a_seconds));
  const Postfixes& ids = Ids();
  // Comparing with zero, not testing for above zero, lets negative durations pick their unit the
  // same way.
  if (t.days != 0) return fmt::format("{}{}", t.days, ids[0]);
  if (t.hours != 0) return fmt::format("{}{}", t.hours, ids[1]);
  if (t.minutes != 0) return fmt::format("{}{}", t.minutes, ids[2]);
  return fmt::format("{}{}", t.seconds, ids[3]);
}

std::string TimerFormat::ShortTime_ZeroesFree(double a_seconds) {
  const Parts t = Split(ToSpan(a_seconds));
  const Postfixes& ids = Ids();
  if (t.days != 0) return fmt::format("{}{} {}{}", t.days, ids[0], t.hours, ids[1]);
  if (t.hours != 0) return fmt::format("{}{} {}{}", t.hours, ids[1], t.minutes, ids[2]);
  return fmt::format("{}{} {}{}", t.minutes, ids[2], t.seconds, ids[3]);
}

std::string TimerFormat::ShortTime(double a_seconds) { return ShortTime(ToSpan(a_seconds), Ids()); }

std::string TimerFormat::ShortTime(Span a_span, std::span<const std::string> a_postfixes) {
  const Parts t = Split(a_span);
  const auto ids = Usable(a_postfixes);
  if (t.days != 0) return TwoDigits(t.days) + ids[0] + " " + TwoDigits(t.hours) + ids[1];
  if (t.hours != 0) return TwoDigits(t.hours) + ids[1] + " " + TwoDigits(t.minutes) + ids[2];
  return TwoDigits(t.minutes) + ids[2] + " " + TwoDigits(t.seconds) + ids[3];
}

std::string TimerFormat::LongTime(double a_seconds) { return LongTime(ToSpan(a_seconds), Ids()); }

std::string TimerFormat::LongTime(Span a_span, std::span<const std::string> a_postfixes) {
  const Parts t = Split(a_span);
  const auto ids = Usable(a_postfixes);
  // Hours appear even when zero, unlike in TimeWithoutLocale, so 59 s reads "00h 00m 59s".
  std::string text = TwoDigits(t.hours) + ids[1] + " " + TwoDigits(t.minutes) + ids[2] + " " + TwoDigits(t.seconds) + ids[3];
  if (t.days != 0) text = TwoDigits(t.days) + ids[0] + " " + text;
  return text;
}

std::string TimerFormat::TimeWithoutLocale(double a_seconds) {
  const Parts t = Split(ToSpan(a_seconds));
  const std::string minutesAndSeconds = TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
  if (t.days != 0) return TwoDigits(t.days) + ":" + TwoDigits(t.hours) + ":" + minutesAndSeconds;
  if (t.hours != 0) return TwoDigits(t.hours) + ":" + minutesAndSeconds;
  return minutesAndSeconds;
}

void TimerFormat::SetTimePostfixes(std::span<const std::string> a_newTimeIds) {
  // All or nothing: a short list never leaves a mix of old and new postfixes.
  if (a_newTimeIds.size() < 4) return;
  Postfixes& ids = Ids();
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = a_newTimeIds[i];
}

const TimerFormat::Postfixes& TimerFormat::TimeIds() { return Ids(); }

}  // namespace Ferrule
