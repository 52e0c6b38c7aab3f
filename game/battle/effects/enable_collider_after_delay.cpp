/*
 * Runs the delay as a routine that OnEnable starts and OnDisable cancels, so a wait never carries
 * over into the next enabling.
 */
#include "game/battle/effects/enable_collider_after_delay.h"

#include "platform/engine/physics/collider.h"

namespace game {

void EnableColliderAfterDelay::OnEnable() {
  if (m_delay > 0.0f) {
    StartRoutine(EnableRoutine(m_delay));
  } else if (engine::Collider2D* collider = m_collider.Get()) {
    collider->SetEnabled(true);
  }
}

void EnableColliderAfterDelay::OnDisable() {
  StopAllRoutines();
  if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(false);
}

engine::Routine EnableColliderAfterDelay::EnableRoutine(float a_seconds) {
  co_await engine::WaitForSeconds(a_seconds);
  // Looked up after the wait, since the collider may have gone in the meantime.
  if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(true);
}

}  // namespace game
