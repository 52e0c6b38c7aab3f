#pragma once
// Attack: the melee strike of an enemy: when its cooldown has run out and its enemy stands
// within range, it strikes again. Nothing gives it an enemy, so in this game enemies never
// fight back; a strike with a unit set only calls the unit's attack hook.

#include <gmpxx.h>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class DeltaHealth;
class Unit;
class Unit_Enemy;

class Attack : public engine::Component {
 public:
  // Template data.
  engine::Ref<Unit_Enemy> m_unit;
  engine::Ref<DeltaHealth> m_deltaHealth;
  float m_attackCooldown = 1.0f;  // seconds
  float m_attackRange = 1.0f;     // world units

  void SetEnemy(Unit* a_enemy);
  mpz_class CalculateDamage() const { return 0; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<Unit> m_currentEnemy;
  float m_squaredAttackRange = 1.0f;
  float m_remainingCooldown = 0.0f;
};

}  // namespace game
