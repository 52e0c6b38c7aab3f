#pragma once
// PetIdleTest: the main interface fixture with the real idle-drop and pet controllers in
// place of the core's stand-ins, a camera and an object pool manager, a manual UTC clock, and the idle drop's and the
// pet's screen and explosion templates. Start() builds the mode and begins play; the pet controller's own tick
// is stopped, so tests tick it by hand.

#include <cstdint>
#include <string>

#include "game/core/testing/main_ui_fixture.h"
#include "game/progression/idle/idle_drop_controller.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/clock/manual_clock.h"

namespace game::testing {

// The pet controller with its tick open to tests.
class TickedPetController : public PetController {
 public:
  using PetController::TickRoutine;
};

class PetIdleTest : public MainUiTest {
 protected:
  PetIdleTest();

  // Builds the mode with both real controllers and begins play (unless a_play is false).
  void Start(bool a_play = true);
  // Sets a stored item's amount (without the income multiplier).
  static void Set(std::string_view a_type, std::string_view a_id, std::int32_t a_amount);
  // Real time passes, then a tick of game time lets the tickers see it.
  void Pass(double a_seconds);
  void PetTicks(int a_count);

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope;
  engine::Ref<IdleDropController> m_idle;
  engine::Ref<TickedPetController> m_pet;
};

}  // namespace game::testing
