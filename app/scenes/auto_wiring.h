#pragma once
// The automatic features in the main scene: their controller beside the board of cells, the
// switches of automatic buying and merging on the board screen, the feature popup, the
// double-merge bonus with its popup and the squad cells' upgrade popup.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// Call after WireBoard, with the main game mode's object while it is being built.
void WireAutomatic(engine::SceneObject& a_mode, game::UIMain& a_ui);

}  // namespace app
