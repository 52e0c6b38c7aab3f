#pragma once
// The forge in the main scene: its controller and the hourly forge offer, on one child of
// the main game mode's object, where the mode finds the controller at begin play; and the
// forge panel in the EQUIPMENT menu panel, with its compare popup over the main screen.

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

void BuildForge(engine::SceneObject& a_mainGameMode, game::UIMain& a_ui);

}  // namespace app
