#pragma once
// The builders of the wasp bonus event on the main screen: the spawner with its wasp and the
// flight points on both sides of the battle area, and the wasp's reward popup.

namespace engine {
class SceneObject;
}

namespace game {

class UIQTE;
class UIQTEWaspPopup;

// The spawner and the wasp over the band of a_parent between a_bottom and a_top (canvas y).
UIQTE* BuildWaspSpawner(engine::SceneObject& a_parent, float a_bottom, float a_top);
// The reward popup (hidden) over the whole of a_parent.
UIQTEWaspPopup* BuildWaspPopup(engine::SceneObject& a_parent);

}  // namespace game
