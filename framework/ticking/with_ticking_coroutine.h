#pragma once
// WithTickingCoroutine: the base of components whose work runs once per interval of game
// time instead of once per frame. A subclass overrides TickRoutine and starts ticking with
// ToggleTickCoroutine(true) when it is enabled or begins play, and stops it with false.
//
// Rules:
// - The first tick comes once the initial delay has passed (right after a zero-length wait
//   with the default 0), never inside the start call; each later tick follows
//   TickDeltaTimeInSec seconds of game time after the previous one. No tick fires while the
//   time scale is 0, and a late frame does not add a second tick.
// - The interval is read when ticking starts; changing it takes effect at the next start.
// - A second start while ticking logs "Coroutine is already running!" and changes nothing but
//   the initial delay. A routine that the engine ended (the component was disabled) no longer
//   counts as running, so the next start is accepted.

#include <optional>

#include "platform/engine/core/component.h"
#include "platform/engine/routines/routine.h"

namespace Ferrule {

class WithTickingCoroutine : public engine::Component {
 public:
  float InitialDelayTimeInSec = 0.0f;
  float TickDeltaTimeInSec = 1.0f;

  // Starts or stops ticking; a non-negative a_initialDelayInSec first replaces the initial
  // delay (also when the start is refused, and on a stop).
  void ToggleTickCoroutine(bool a_run, float a_initialDelayInSec = -1.0f);
  bool IsTicking() const { return m_tickCoroutineHandle.IsRunning(); }
  bool TickCoroutineIsRunning() const { return m_tickCoroutineIsRunning; }

 protected:
  // The per-tick work; called on the main thread.
  virtual void TickRoutine() {}

 private:
  engine::Routine TickCoroutine();

  engine::RoutineHandle m_tickCoroutineHandle;
  std::optional<engine::WaitForSeconds> m_tickDelta;
  bool m_tickCoroutineIsRunning = false;
};

}  // namespace Ferrule
