/*
 * Feeds a unit's listeners with its target by walking, on each tick, from the live game mode
 * through the stage controller to the current stage's units. Enabling and disabling pair the
 * ticking with a subscription to the unit's end.
 */
#include "game/battle/units/update_enemy_routine.h"

#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/units_controller.h"
#include "game/core/mode/main_game_mode.h"

namespace game {

void UpdateEnemyRoutine::OnEnable() {
  m_unit = GetComponent<Unit>();
  if (Unit* unit = m_unit.Get()) unit->e_onEndPlay.Add(this, &UpdateEnemyRoutine::OnEndPlayEvent);
  ToggleTickCoroutine(true);
}

void UpdateEnemyRoutine::OnDisable() {
  ToggleTickCoroutine(false);
  if (Unit* unit = m_unit.Get()) unit->e_onEndPlay.Remove(this, &UpdateEnemyRoutine::OnEndPlayEvent);
}

void UpdateEnemyRoutine::OnEndPlayEvent(Unit&) { ToggleTickCoroutine(false); }

void UpdateEnemyRoutine::TickRoutine() {
  Unit* unit = m_unit.Get();
  const MainGameMode* mode = MainGameMode::Live();
  // Without a unit, mode or stage controller nothing is raised; a missing stage or units
  // controller raises null instead.
  if (!unit || !mode) return;
  const auto* stages = dynamic_cast<const StageController*>(mode->SController());
  if (!stages) return;
  const Stage* stage = stages->CurrentStage();
  const UnitsController* units = stage ? stage->Units() : nullptr;
  e_onEnemyUpdate.Raise(units ? units->GetNearestEnemy(unit) : nullptr);
}

}  // namespace game
