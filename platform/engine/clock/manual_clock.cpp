/*
 * Gives a hand-driven clock its starting moment, marked as UTC whatever its kind, and its offset.
 */
#include "platform/engine/clock/manual_clock.h"

namespace engine {

ManualClock::ManualClock() : ManualClock(*DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateKind::Utc)) {}

ManualClock::ManualClock(const DateTime& a_utcNow, Duration a_offset)
    : m_utcNow(a_utcNow.WithKind(DateKind::Utc)), m_offset(a_offset) {}

}  // namespace engine
