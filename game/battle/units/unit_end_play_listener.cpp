/*
 * Binds a derived component to the end and destroy events of one unit at a time. BeginPlay lets go
 * of the previous unit first, and a null unit just unbinds.
 */
#include "game/battle/units/unit_end_play_listener.h"

#include "game/battle/units/unit.h"

namespace game {

void UnitEndPlayListener::BeginPlay(Unit* a_unit) {
  EndPlay();
  m_unit = a_unit;
  if (!a_unit) return;
  a_unit->e_onEndPlay.Add(this, &UnitEndPlayListener::OnEndPlayEvent);
  a_unit->e_onDestroy.Add(this, &UnitEndPlayListener::OnDestroyEvent);
}

void UnitEndPlayListener::EndPlay() {
  if (Unit* unit = m_unit.Get()) {
    unit->e_onDestroy.Remove(this, &UnitEndPlayListener::OnDestroyEvent);
    unit->e_onEndPlay.Remove(this, &UnitEndPlayListener::OnEndPlayEvent);
  }
  m_unit.Reset();
}

}  // namespace game
