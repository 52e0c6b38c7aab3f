#pragma once
// The templates of the unit skins screens: the list entry (registered under
// UNIT_SKIN_ENTRY_PREFAB), the skins panel over the main screen and the unit view that the
// squad cell popup holds.

namespace engine {
class SceneObject;
}

namespace game {

class UIUnitInfo;
class UIUnits;

inline constexpr char UNIT_SKIN_ENTRY_PREFAB[] = "Assets/_Orvane/Prefabs/UI/Units/UIUnitsListEntry.prefab";

void RegisterSkinsTemplates();
// The panel, hidden, filling a_parent.
UIUnits* BuildUnitsPanel(engine::SceneObject& a_parent);
// The unit view with its preview and skins button, filling a_parent (laid out for the squad
// cell popup's 780 x 240 unit strip).
UIUnitInfo* BuildUnitInfo(engine::SceneObject& a_parent);

}  // namespace game
