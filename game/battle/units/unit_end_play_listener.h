#pragma once
// UnitEndPlayListener: the base of components that react to a unit's end of play and to its
// destruction. Nothing in the game derives from it yet.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class Unit;

class UnitEndPlayListener : public engine::Component {
 public:
  virtual void BeginPlay(Unit* a_unit);
  virtual void EndPlay();
  Unit* ListenedUnit() const { return m_unit.Get(); }

 protected:
  virtual void OnDestroyEvent(Unit& /*a_unit*/) {}
  virtual void OnEndPlayEvent(Unit& /*a_unit*/) {}

 private:
  engine::Ref<Unit> m_unit;
};

}  // namespace game
