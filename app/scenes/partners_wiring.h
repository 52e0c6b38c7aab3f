#pragma once
// The partners in the main scene: their controller under the main game mode, their window
// in the bottom menu's partners panel and their popup over the main screen, each handed to
// its holder.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// a_modeRoot is the main game mode's object; a_ui the built main screen.
void WirePartners(engine::SceneObject& a_modeRoot, game::UIMain& a_ui);

}  // namespace app
