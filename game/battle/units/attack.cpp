/*
 * Counts a cooldown down and then, with an enemy in range, strikes by the unit's hook if a unit is
 * set, or else through the enemy's Health.
 */
#include "game/battle/units/attack.h"

#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "platform/engine/time/time.h"

namespace game {

void Attack::OnCreate() {
  m_remainingCooldown = m_attackCooldown;
  // Squared once so that Update can compare squared lengths without a root; changing m_attackRange
  // later does not move the range check.
  m_squaredAttackRange = m_attackRange * m_attackRange;
}

void Attack::SetEnemy(Unit* a_enemy) { m_currentEnemy = a_enemy; }

void Attack::Update() {
  if (m_remainingCooldown > 0.0f) {
    m_remainingCooldown -= engine::Time::DeltaTime();
    return;
  }
  Unit* enemy = m_currentEnemy.Get();
  if (!enemy) return;
  const engine::Vec3 toEnemy = enemy->GetTransform().Position() - GetTransform().Position();
  if (toEnemy.SqrLength() > m_squaredAttackRange) return;
  m_remainingCooldown = m_attackCooldown;
  if (Unit_Enemy* unit = m_unit.Get()) {
    unit->OnAttack();
    return;
  }
  DeltaHealth* strike = m_deltaHealth.Get();
  Health* health = enemy->GetComponent<Health>();
  if (!strike || !health) return;
  strike->delta = CalculateDamage();
  health->ApplyDeltaHealth(strike);
}

}  // namespace game
