#pragma once
// The board of cells in the main scene: its model (with the save trigger) among the main
// game mode's controllers, its screen in the guns' panel of the bottom menu, handed to the
// main interface, and the pool of its merge effect.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// a_mode is the main game mode's object while it is being built; a_ui the built main screen.
void WireBoard(engine::SceneObject& a_mode, game::UIMain& a_ui);

}  // namespace app
