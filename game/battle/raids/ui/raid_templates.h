#pragma once
// The raids screen's templates by address (one raid entry) and the builders of the raids
// panel and of the main screen's raids button, on the portrait reference canvas.
//
// Rules: register the templates once the runtime exists, before the panel is built.

namespace engine {
class SceneObject;
}

namespace game {

class UIRaid;
class UIRaidButton;

namespace RaidTemplates {
inline constexpr char ENTRY[] = "Assets/_Orvane/Prefabs/UI/Raids/UIRaidEntry.prefab";

void Register();
}  // namespace RaidTemplates

// Builds the raids panel (hidden) over the whole of a_parent and returns it.
UIRaid* BuildRaidPanel(engine::SceneObject& a_parent);
// Builds the stage-locked raids button at (a_x, a_y) of a_parent and returns it.
UIRaidButton* BuildRaidButton(engine::SceneObject& a_parent, float a_x, float a_y);

}  // namespace game
