#pragma once
// Unit: a fighter on the battlefield: an attribute set, a team tag, a 2D collider and a
// visual. A units controller creates and begins it; it plays until its big HEALTH reaches
// zero or its owner ends it, ends play once and is then destroyed, at once or after its
// destroy delay. Enemies (Unit_Enemy, Unit_EnemyBoss) and squad units (Unit_Player) derive
// from it.
//
// Rules callers rely on:
// - All damage comes through Health as a big HEALTH ADD. A loss larger than the remaining
//   health is cut to it, so HEALTH stops at 0 and the reported change is exactly the health
//   lost; at 0 the unit ends play inside the same call.
// - e_onEndPlay is raised once, with the collider already off; everything its handlers do
//   (kill rewards, leaving the team, completing the stage) happens before the unit goes.
// - e_onDestroy is raised right before the object is destroyed.
// - A unit without an attribute set has no subscriptions, is not Alive and reads 0.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "framework/attributes/attribute_set.h"
#include "game/battle/interfaces/unit_visual_interfaces.h"
#include "game/battle/units/unit_data.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class Collider2D;
}

namespace Ferrule {
class TeamTag;
}

namespace game {

class UnitMove;
class UpdateEnemyRoutine;

class Unit : public engine::Component, public IUnit {
 public:
  engine::Event<Unit&> e_onBeginPlay;
  engine::Event<const Ferrule::Attribute&, const Ferrule::AttributeModifier&> e_onAttributeChange;
  engine::Event<const Ferrule::BigAttribute&, const Ferrule::BigAttributeModifier&> e_onBigAttributeChange;
  engine::Event<Unit&> e_onEndPlay;
  engine::Event<Unit&> e_onDestroy;

  // Template data.
  float m_destroyDelayInSeconds = 0.0f;  // from the end of play to the destruction
  engine::Ref<engine::Collider2D> m_collider;  // while it is off the unit can be neither hit nor targeted
  engine::Ref<engine::SceneObject> m_visualParent;
  InterfaceRef<IHitBlink> m_blinkOnAttributeChange;

  virtual void BeginPlay(const UnitData& a_data, std::int32_t a_teamId);
  // Loads the visual template at a_visualPrefabPath under the visual parent; nothing
  // without a parent or with an empty path.
  virtual void RefreshVisual(const std::string& a_visualPrefabPath);
  virtual void EndPlay(bool a_immediate);

  // IUnit: the set on the same object, found on first use.
  Ferrule::AttributeSet* Attributes() const override;
  // The team of its tag; 0 without one.
  std::int32_t TeamId() const override;
  bool Initialized() const { return m_initialized; }
  bool HasEndedPlay() const { return m_playEnded; }
  bool ColliderEnabled() const;
  // Big HEALTH above 0.
  bool Alive() const;
  // The enemy last chosen for this unit by its targeting, or null.
  Unit* CurrentEnemyUnit() const { return m_currentEnemyUnit.Get(); }
  const UnitData& Data() const { return m_data; }
  IUnitVisual* CurrentVisual() const { return m_currentVisual.Get(); }

 protected:
  virtual void OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  virtual void ToggleSubsEnemyUpdate(bool a_on);
  // Each targeting tick: the new enemy, and a move target at the attack range.
  virtual void OnEnemyUpdateEvent(Unit* a_unit);

  void OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);
  void OnPreBigAttributeChangeEvent(Ferrule::BigAttributeModifier& a_mf);
  void ToggleSubsToAttributes(bool a_on);
  void SetCurrentVisual(InterfaceRef<IUnitVisual> a_visual) { m_currentVisual = a_visual; }

 private:
  void OnVisualArrived(const engine::Ref<engine::SceneObject>& a_object);
  engine::Routine DestroyAfterDelayRoutine(float a_seconds);
  void DestroyNow();

  engine::Ref<engine::SceneObject> m_visualObject;  // the object of the last visual that arrived
  mutable engine::Ref<Ferrule::AttributeSet> m_attributes;
  mutable bool m_attributesLookedUp = false;
  InterfaceRef<IUnitVisual> m_currentVisual;
  engine::Ref<Unit> m_currentEnemyUnit;
  engine::Ref<UpdateEnemyRoutine> m_enemyUpdate;
  UnitData m_data;
  bool m_initialized = false;
  bool m_playEnded = false;
  bool m_subscribedToAttributes = false;
  bool m_subscribedToEnemyUpdate = false;
  bool m_destroyRaised = false;
};

}  // namespace game
