#include "game/core/testing/timed_play_fixture.h"

#include "framework/locale/locale.h"
#include "platform/engine/clock/duration.h"

namespace game::testing {

TimedPlayTest::TimedPlayTest() {
  m_clock.SetOffset(engine::Duration::FromHours(kUtcOffsetHours));
  SetLocalNow(Local(2024, 3, 6, 15, 0));
}

engine::DateTime TimedPlayTest::Local(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second) {
  return *engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second, engine::DateKind::Local);
}

void TimedPlayTest::LoadEnglish() {
  Ferrule::Locale* locale = engine::SceneObject::Create("Locale")->AddComponent<Ferrule::Locale>();
  bool loaded = false;
  locale->Init([&loaded](bool a_loaded) { loaded = a_loaded; }, Ferrule::Constants::ELang::EN);
  for (int frame = 0; frame < 20 && !loaded; ++frame) Frame();
  ASSERT_TRUE(loaded) << "the English texts did not load";
}

void TimedPlayTest::EndRunAbruptly() {
  if (MainGameMode* mode = m_mode.Get()) engine::Destroy(&mode->Owner(), true);
  Frame();
  m_stored.Restart();
}

}  // namespace game::testing
