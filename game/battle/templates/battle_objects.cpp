/*
 * Two children go under the mode's object, one carrying the squad's units controller and one the
 * stage controller with its waiting anchor, and references to both controllers are returned.
 */
#include "game/battle/templates/battle_objects.h"

#include "game/battle/stages/stage_controller.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/units_controller.h"
#include "platform/engine/core/scene_object.h"

namespace game {

BattleObjects BuildBattleObjects(engine::SceneObject& a_mainGameMode) {
  BattleObjects objects;
  engine::SceneObject* squad = engine::SceneObject::Create("SquadUnits", &a_mainGameMode);
  squad->SetAsFirstSibling();
  objects.squadUnits = squad->AddComponent<UnitsController>();

  engine::SceneObject* stagesObject = engine::SceneObject::Create("Stages", &a_mainGameMode);
  StageController* stages = stagesObject->AddComponent<StageController>();
  engine::SceneObject* anchor = engine::SceneObject::Create("NextStagePosition", stagesObject);
  // The position is local to the Stages object: 14 units to its right at its own height.
  anchor->GetTransform().SetLocalPosition(StageLayout::kNextStagePosition);
  stages->m_nextStagePosition = anchor;
  objects.stages = stages;
  return objects;
}

}  // namespace game
