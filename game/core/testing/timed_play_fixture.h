#pragma once
// TimedPlayTest: the game core's test fixture with a hand-set wall clock (local time two
// hours ahead of UTC, starting on Wednesday 2024-03-06 at 15:00 local), a way to put real
// controllers in the slots of the fakes, runs of the game that end the way a killed
// program ends, so that a test sees only what reached the disk, and the English texts for
// tests of screens.

#include <gtest/gtest.h>

#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"

namespace game::testing {

class TimedPlayTest : public GameCoreTest {
 protected:
  static constexpr int kUtcOffsetHours = 2;

  TimedPlayTest();

  // A local date-time of the test zone.
  static engine::DateTime Local(int a_year, int a_month, int a_day, int a_hour = 0, int a_minute = 0, int a_second = 0);
  void SetLocalNow(const engine::DateTime& a_local) { m_clock.SetLocalNow(a_local); }

  // Destroys the fake at once and adds a Real on the fake's object in its place.
  template <class Real>
  Real* ReplaceFake(engine::Component* a_fake) {
    engine::SceneObject& owner = a_fake->Owner();
    engine::Destroy(a_fake, true);
    return owner.AddComponent<Real>();
  }

  // Loads the English texts (a Locale object of its own), so that screens show words.
  void LoadEnglish();

  // Ends the run as a killed program does (no save on the way out) and reopens the stored
  // values as the next run finds them.
  void EndRunAbruptly();

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
};

}  // namespace game::testing
