#include "game/core/testing/timed_play_fixture.h"

#include "platform/engine/clock/duration.h"

namespace game::testing {

TimedPlayTest::TimedPlayTest() {
  m_clock.SetOffset(engine::Duration::FromHours(kUtcOffsetHours));
  SetLocalNow(Local(2024, 3, 6, 15, 0));
}

engine::DateTime TimedPlayTest::Local(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second) {
  return *engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second, engine::DateKind::Local);
}

void TimedPlayTest::EndRunAbruptly() {
  if (MainGameMode* mode = m_mode.Get()) engine::Destroy(&mode->Owner(), true);
  Frame();
  m_stored.Restart();
}

}  // namespace game::testing
