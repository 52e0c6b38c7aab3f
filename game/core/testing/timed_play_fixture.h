#pragma once
// TimedPlayTest: the main interface's test fixture with a hand-set wall clock (local time
// two hours ahead of UTC, starting on Wednesday 2024-03-06 at 15:00 local), a way to put
// real controllers in the slots of the fakes, runs of the game that end the way a killed
// program ends, so that a test sees only what reached the disk, the English texts for
// tests of screens, and an interface root whose upper panel counts chosen big numbers, so
// that a test sees the icons a gain sends flying.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/core/testing/main_ui_fixture.h"
#include "platform/engine/core/math.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"

namespace game::testing {

class TimedPlayTest : public MainUiTest {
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

  // The interface root (made once) placed at a_position, with an upper panel holding a
  // counter of each big number of a_bigNumIds; the panel is begun.
  UIMain* BuildMainUIWithCounters(const engine::Vec3& a_position, std::initializer_list<const char*> a_bigNumIds);
  // Runs frames until the icons flying or about to fly have all landed (a_maxFrames at most)
  // and gives where each icon was when it first showed, in the order they showed.
  std::vector<engine::Vec3> IconStartsUntilLanded(int a_maxFrames = 300);

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
};

}  // namespace game::testing
