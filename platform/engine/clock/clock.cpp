#include "platform/engine/clock/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

const Clock* g_installed = nullptr;

// Seconds since 1970 for a tick count, rounded down.
std::time_t UnixSeconds(std::int64_t a_ticks) {
  const std::int64_t sinceEpoch = a_ticks - DateTime::kUnixEpochTicks;
  std::int64_t seconds = sinceEpoch / Duration::kTicksPerSecond;
  if (sinceEpoch % Duration::kTicksPerSecond < 0) --seconds;
  return static_cast<std::time_t>(seconds);
}

}  // namespace

const Clock& Clock::System() {
  static const SystemClock clock;
  return clock;
}

const Clock& Clock::Current() { return g_installed ? *g_installed : System(); }

void Clock::Install(const Clock* a_clock) { g_installed = a_clock; }

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime::MinValue(DateKind::Utc).AddTicks(DateTime::kUnixEpochTicks + ticks);
}

Duration SystemClock::UtcOffsetAt(const DateTime& a_utc) const {
  // The zone may change under a running program ($TZ in tests); tzset rereads it.
  tzset();
  const std::time_t seconds = UnixSeconds(a_utc.Ticks());
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return Duration::Zero();
  return Duration::FromTicks(static_cast<std::int64_t>(local.tm_gmtoff) * Duration::kTicksPerSecond);
}

Duration SystemClock::UtcOffsetAtLocal(const DateTime& a_local) const {
  // Guess the UTC moment with the offset that applies at the local reading taken as UTC,
  // then take the offset at that guess; two steps settle on either side of a change.
  const Duration guess = UtcOffsetAt(a_local.WithKind(DateKind::Utc));
  return UtcOffsetAt(a_local.WithKind(DateKind::Utc) - guess);
}

ScopedClock::ScopedClock(const Clock& a_clock) : m_previous(g_installed) { g_installed = &a_clock; }
ScopedClock::~ScopedClock() { g_installed = m_previous; }

}  // namespace engine
