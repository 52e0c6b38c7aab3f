#include "framework/ticking/with_ticking_coroutine.h"

#include "platform/engine/log/log.h"

namespace Ferrule {

void WithTickingCoroutine::ToggleTickCoroutine(bool a_run, float a_initialDelayInSec) {
  if (a_initialDelayInSec >= 0.0f) InitialDelayTimeInSec = a_initialDelayInSec;
  if (a_run) {
    if (m_tickCoroutineHandle.IsRunning()) {
      engine::Log::Error("Coroutine is already running!", this);
      return;
    }
    m_tickDelta.emplace(TickDeltaTimeInSec);
    m_tickCoroutineIsRunning = true;
    m_tickCoroutineHandle = StartRoutine(TickCoroutine());
    // A refused start (the component is not live) leaves nothing running.
    if (!m_tickCoroutineHandle.IsRunning()) m_tickCoroutineIsRunning = false;
    return;
  }
  m_tickCoroutineIsRunning = false;
  if (!m_tickCoroutineHandle.IsRunning()) return;
  StopRoutine(m_tickCoroutineHandle);
  m_tickCoroutineHandle.Reset();
}

engine::Routine WithTickingCoroutine::TickCoroutine() {
  // Kept in the routine's frame: a tick may end this component, and the wait after it must
  // not read a member then.
  const engine::WaitForSeconds interval = *m_tickDelta;
  co_await engine::WaitForSeconds(InitialDelayTimeInSec);
  while (true) {
    if (!m_tickCoroutineIsRunning) {
      m_tickCoroutineHandle.Reset();
      co_return;
    }
    TickRoutine();
    co_await interval;
  }
}

}  // namespace Ferrule
