/*
 * Gives each enabling a full wait of its own, by stopping the last routine before it starts
 * another.
 */
#include "game/battle/effects/disable_after_time.h"

#include "platform/engine/core/scene_object.h"

namespace game {

void DisableAfterTime::OnEnable() {
  StopAllRoutines();
  if (m_disableAfterInSeconds > 0.0f) {
    StartRoutine(DisableRoutine(m_disableAfterInSeconds));
  } else {
    Owner().SetActive(false);
  }
}

engine::Routine DisableAfterTime::DisableRoutine(float a_seconds) {
  co_await engine::WaitForSeconds(a_seconds);
  Owner().SetActive(false);
}

}  // namespace game
