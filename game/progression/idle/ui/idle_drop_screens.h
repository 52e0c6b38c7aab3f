#pragma once
// The idle drop's screens on the 1080x1920 reference canvas: the window (a popup over the
// whole screen, hidden until UIMain opens it) and the main-screen button that opens it.
//
// Rules: register the templates once the runtime exists, before a window is built; hand
// the window to UIMain::m_idleDrop.

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class UIIdleDrop;
class UIIdleDropButton;

// The template of one reward row of the window.
inline constexpr char IDLE_DROP_ENTRY_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIIdleDropEntry.prefab";

void RegisterIdleDropTemplates();
// The window, filling a_parent, inactive.
UIIdleDrop* BuildIdleDropWindow(engine::SceneObject& a_parent);
// The button at (a_x, a_y) of a_parent, 176 x 176.
UIIdleDropButton* BuildIdleDropButton(engine::SceneObject& a_parent, float a_x, float a_y);

}  // namespace game
