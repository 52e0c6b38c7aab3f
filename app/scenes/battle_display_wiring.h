#pragma once
// The battle's display in the main scene: the floating numbers' pool, the background
// switcher with its curtain handed to the stage sequence, the stage counter and the stage
// reset button over the battle area, and the stage reset panel in the skills panel.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// a_modeRoot is the main game mode's object, with the battle's objects already under it;
// a_ui the built main screen.
void WireBattleDisplay(engine::SceneObject& a_modeRoot, game::UIMain& a_ui);

}  // namespace app
