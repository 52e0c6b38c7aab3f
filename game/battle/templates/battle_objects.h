#pragma once
// The battle's objects of the main scene, placed under the main game mode's object where the
// mode finds its controllers: the squad's units controller and the stage sequence with the
// anchor at which the next stage waits.
//
// Rules: the squad's units controller comes first among the mode's children, so that the
// mode finds it (and not a stage's) as its units controller.

#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class StageController;
class UnitsController;

struct BattleObjects {
  engine::Ref<UnitsController> squadUnits;
  engine::Ref<StageController> stages;
};

BattleObjects BuildBattleObjects(engine::SceneObject& a_mainGameMode);

}  // namespace game
