#pragma once
// The missions panel's objects: the row template (registered under
// MISSION_ENTRY_PREFAB) and the panel with its rows' list, close button and refresh strip.
// Sizes are reference pixels of the portrait canvas.

#include "platform/engine/core/scene_object.h"

namespace game {

class UIMissions;

inline constexpr char MISSION_ENTRY_PREFAB[] = "Assets/_Orvane/Prefabs/UI/Missions/UIMissionEntry.prefab";
// The panel's own texts.
inline constexpr char SID_MISSIONS[] = "SID_MISSIONS";
inline constexpr char SID_MISSIONS_REFRESH[] = "SID_MISSIONS_REFRESH";
inline constexpr char SID_MISSIONS_CLAIM[] = "SID_MISSIONS_CLAIM";

// Registers the row template; call once the runtime exists.
void RegisterMissionsTemplates();
// The panel under a_parent, filling it and hidden; its rows come from the row template.
UIMissions* BuildMissionsPanel(engine::SceneObject& a_parent);

}  // namespace game
