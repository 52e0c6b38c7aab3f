#pragma once
// The wandering follower in the main scene: it carries the pet around the squad unit that
// the pet aims it at, on the squad's left.

namespace engine {
class SceneObject;
}

namespace app {

// Call while building the main game mode's object, after the pet is wired.
void WirePetFollower(engine::SceneObject& a_modeRoot);

}  // namespace app
