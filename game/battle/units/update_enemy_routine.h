#pragma once
// UpdateEnemyRoutine: the targeting ticker of a unit. Once per tick it asks the current
// stage's units controller for the nearest living enemy of its unit and raises the answer,
// which may be null; the waiting next stage is never searched. Ticking runs from the moment
// the object is enabled until its unit ends play.

#include "framework/ticking/with_ticking_coroutine.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace game {

class Unit;

class UpdateEnemyRoutine : public Ferrule::WithTickingCoroutine {
 public:
  engine::Event<Unit*> e_onEnemyUpdate;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void TickRoutine() override;

 private:
  void OnEndPlayEvent(Unit& a_unit);

  engine::Ref<Unit> m_unit;
};

}  // namespace game
