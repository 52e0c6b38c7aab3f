/*
 * Switches an enemy's animation and collider as its stage arrives and begins, and ends its hit
 * blink with it.
 */
#include "game/battle/units/unit_enemy.h"

#include "platform/engine/physics/collider.h"

namespace game {

void Unit_Enemy::OnStagePreBegin() {
  if (IUnitVisual* visual = CurrentVisual()) visual->OnMoveFlagChangeEvent(true, {});
}

void Unit_Enemy::OnStageBegin() {
  // A unit that already ended play stays out of reach.
  if (HasEndedPlay()) return;
  if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(true);
  if (IUnitVisual* visual = CurrentVisual()) visual->OnMoveFlagChangeEvent(false, {});
}

void Unit_Enemy::EndPlay(bool a_immediate) {
  if (HasEndedPlay()) return;
  // Goes before the base call, which may destroy the object at once.
  if (IHitBlink* blink = m_blinkComponent.Get()) blink->EndPlay();
  Unit::EndPlay(a_immediate);
}

}  // namespace game
