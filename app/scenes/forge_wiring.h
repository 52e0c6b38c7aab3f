#pragma once
// The forge in the main scene: its controller and the hourly forge offer, on one child of
// the main game mode's object, where the mode finds the controller at begin play.

namespace engine {
class SceneObject;
}

namespace app {

void BuildForge(engine::SceneObject& a_mainGameMode);

}  // namespace app
