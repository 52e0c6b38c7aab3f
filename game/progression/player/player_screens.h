#pragma once
// The template of the main screen's level widget (460 x 120 units of the portrait
// reference screen): the level in a badge on the left, the experience bar with its text on
// the right.

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

inline constexpr std::string_view kPlayerLevelCounterAddress = "Assets/_Orvane/Prefabs/UI/UIPlayerLevelCounter.prefab";

void BuildPlayerLevelCounter(engine::SceneObject& a_root);
// Call once the runtime exists.
void RegisterPlayerScreenTemplates();

}  // namespace game
