#pragma once
// The idle drop and the pet in the main scene: their controllers under the main game mode's
// object, the pet beside the squad, the idle-drop button on the main screen, the pet window
// in the PET menu panel, and the idle-drop and pet-skills windows under the main screen.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// Call while building the main game mode's object, once the main screen exists.
void WirePetAndIdleDrop(engine::SceneObject& a_modeRoot, game::UIMain& a_ui);

}  // namespace app
