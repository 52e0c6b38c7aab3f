#pragma once
// The battle's scene object templates: the stage, the three unit kinds and the unit visuals
// (every enemy and boss visual that the stage visual sets name, and the squad unit's body
// with its gun), and through RegisterGunTemplates the guns' visuals and projectiles.
// Units are laid out around their feet at the local origin; enemies face left, the squad
// right.
//
// Rules: register after the runtime exists and, for the enemy and boss visuals, after the
// configuration root has been loaded (without it only the other templates are registered).

#include <string>

#include "platform/engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

namespace StageLayout {
// Local placement inside the stage template.
inline constexpr engine::Vec3 kEntrance{-3.2f, 0.0f, 0.0f};
inline constexpr engine::Vec3 kSpawnAreaCenter{2.7f, 0.1f, 0.0f};
inline constexpr engine::Vec2 kSpawnAreaSize{4.0f, 1.6f};
inline constexpr engine::Vec3 kStageNumber{2.7f, 2.3f, 0.0f};
// Where the next stage waits, off the right edge of the view.
inline constexpr engine::Vec3 kNextStagePosition{14.0f, 0.0f, 0.0f};
}  // namespace StageLayout

void RegisterBattleTemplates();

// The visual template address of the squad unit's body (its skeleton is the skinned unit).
std::string SquadUnitVisualAddress();
// Fills a_root as the visual of the template at a_address: its skeleton, playing its idle.
void BuildUnitVisual(engine::SceneObject& a_root, const std::string& a_address);

}  // namespace game
