#pragma once
// Clock: the one source of wall-clock time for the whole program. Every UTC and local
// reading (DateTime::UtcNow, Now, Today, conversions between kinds) asks Clock::Current().
// By default that is the system clock with the C library's local time zone ($TZ or the
// system's); tests install a ManualClock for their lifetime with ScopedClock.

#include "platform/engine/clock/date_time.h"
#include "platform/engine/clock/duration.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // The current moment (kind UTC).
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at the given UTC moment.
  virtual Duration UtcOffsetAt(const DateTime& a_utc) const = 0;
  // Local time minus UTC at the given local time (around a daylight-saving change, the
  // offset that applies just after it).
  virtual Duration UtcOffsetAtLocal(const DateTime& a_local) const = 0;

  // The installed clock, or the system clock when none is installed.
  static const Clock& Current();
  // Installs a clock for the whole program; null puts the system clock back. The clock is
  // not owned and must outlive its installation.
  static void Install(const Clock* a_clock);
  static const Clock& System();
};

// Reads the system clock and the C library's local time zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  Duration UtcOffsetAt(const DateTime& a_utc) const override;
  Duration UtcOffsetAtLocal(const DateTime& a_local) const override;
};

// Installs a clock while it lives and puts the previous one back when it ends.
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& a_clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* m_previous;
};

}  // namespace engine
