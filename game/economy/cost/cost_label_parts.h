#pragma once
// The look of the cost label shared by the screens that show a price: the price in white on
// a pill that is green while the player can pay and purple while not.

namespace engine {
class SceneObject;
}

namespace game {

class UICheckItemCost;

// Makes a_object (already placed by the caller) the cost label: its image is the pill, a
// child label filling it carries the price text of a_fontSize.
UICheckItemCost* MakeCostLabel(engine::SceneObject& a_object, float a_fontSize);

}  // namespace game
