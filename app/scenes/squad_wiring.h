#pragma once
// The player's squad in the main scene: the squad under the player controller, which begins
// it at the player's start point, and the pools its guns shoot from.

namespace engine {
class SceneObject;
}

namespace app {

// a_mode is the main game mode's object while it is being built, with the player controller
// already among its children.
void WireSquad(engine::SceneObject& a_mode);

}  // namespace app
