#pragma once
// The stage display as built for the game: the stage counter for the top of the battle area,
// the stage reset menu button, the stage reset panel, and the health bar over an enemy. The
// screen parts are laid out in reference-canvas units (1080 x 1920) in the art's visual
// language; the health bar is a small world canvas.
//
// Rules: build after the runtime exists; each builder places its result centred at a_centre
// in a_parent (the panel fills its parent).

#include "platform/engine/core/math.h"
#include "platform/engine/core/scene_object.h"

namespace game {

class UIStageCounter;
class UIStageReset;
class UIStageResetButton;
class UIUnitHealth;

UIStageCounter* BuildStageCounter(engine::SceneObject& a_parent, engine::Vec2 a_centre);
UIStageResetButton* BuildStageResetButton(engine::SceneObject& a_parent, engine::Vec2 a_centre);
// The stage-reset strip sits kStageResetStripGap above the bottom of its parent and is
// kStageResetStripHeight tall: screens sharing the parent must leave that band free.
inline constexpr float kStageResetStripHeight = 220.0f;
inline constexpr float kStageResetStripGap = 20.0f;
UIStageReset* BuildStageResetPanel(engine::SceneObject& a_parent);
// A hidden bar a_height world units above the feet of the unit whose visual is a_visual.
UIUnitHealth* AddUnitHealthBar(engine::SceneObject& a_visual, float a_height);
// Red floating numbers of the health a unit loses, rising from a_height above its feet.
void AddHitNumbers(engine::SceneObject& a_visual, float a_height);

}  // namespace game
