#pragma once
// ManualClock: a clock that stands still until it is told otherwise, with a fixed local
// offset. Tests set it, advance it, and install it with ScopedClock.

#include "platform/engine/clock/clock.h"

namespace engine {

class ManualClock final : public Clock {
 public:
  // Starts at 2024-01-01 00:00 UTC with local time equal to UTC.
  ManualClock();
  explicit ManualClock(const DateTime& a_utcNow, Duration a_offset = Duration::Zero());

  DateTime UtcNow() const override { return m_utcNow; }
  Duration UtcOffsetAt(const DateTime&) const override { return m_offset; }
  Duration UtcOffsetAtLocal(const DateTime&) const override { return m_offset; }

  // The moment is taken as UTC whatever its kind.
  void SetUtcNow(const DateTime& a_utc) { m_utcNow = a_utc.WithKind(DateKind::Utc); }
  // Sets the moment from a local reading under the current offset.
  void SetLocalNow(const DateTime& a_local) { SetUtcNow(a_local.WithKind(DateKind::Utc) - m_offset); }
  void Advance(Duration a_by) { m_utcNow = m_utcNow + a_by; }
  void AdvanceSeconds(double a_seconds) { Advance(Duration::FromSeconds(a_seconds)); }
  void SetOffset(Duration a_offset) { m_offset = a_offset; }
  Duration Offset() const { return m_offset; }

 private:
  DateTime m_utcNow;
  Duration m_offset;
};

}  // namespace engine
