#pragma once
// Unit_Enemy and Unit_EnemyBoss: the units a stage spawns, with one big HEALTH. They stand
// with their colliders off, and so can be neither hit nor targeted, until their stage has
// arrived and begun. A boss is told apart by its class when kill rewards are paid.

#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "game/battle/units/unit.h"

namespace game {

class Unit_Enemy : public Unit {
 public:
  // Template data: its hit blink, ended with the unit.
  InterfaceRef<IHitBlink> m_blinkComponent;

  // The stage starts to slide in: the walk animation.
  void OnStagePreBegin();
  // The stage has begun: collider on, the idle animation.
  void OnStageBegin();
  // Hook of the attack component; enemies do nothing when they strike.
  void OnAttack() {}

  void EndPlay(bool a_immediate) override;
};

class Unit_EnemyBoss : public Unit_Enemy {
 public:
  bool IsBoss() const override { return true; }
};

}  // namespace game
