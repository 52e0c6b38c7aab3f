#pragma once
// The main screen of the main scene, on a screen canvas of the reference resolution: the
// upper panel with the resource counters, the settings and shop buttons; the battle area
// (left clear, so the world shows through); the six panels of the bottom menu and its
// buttons; the message toasts; the settings popup. The screens that later parts of the game
// draw go into the menu panels (MenuPanel(type)) and are handed to UIMain's fields.

#include <string>

#include "game/core/ui/menu/menu_panel_types.h"

namespace engine {
class SceneObject;
}

namespace game {
class UIMain;
}

namespace app {

// Reference-canvas heights of the three bands of the screen (y up from the bottom).
inline constexpr float kMenuBarHeight = 172.0f;
inline constexpr float kPanelsTop = 1060.0f;
inline constexpr float kUpperPanelBottom = 1764.0f;

// Builds the main screen's canvas and returns its interface root.
game::UIMain* BuildMainScreen();

// The object of the menu panel of that type under a built main screen, or null.
engine::SceneObject* MenuPanel(const game::UIMain& a_ui, game::EMenuPanelTypes a_type);

}  // namespace app
