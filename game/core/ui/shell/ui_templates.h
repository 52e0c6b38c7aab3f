#pragma once
// The templates the main screen instantiates by address: the short message toast
// (Constants::Path::UI_POPUP_MESSAGE_PREFAB) and the group of flying resource icons with its
// icon (VFX_RES_BUNCH_PREFAB, VFX_RES_PREFAB). The group carries a screen canvas of its own
// above the main screen, so it can be made at the top level of the scene.
//
// Rules: register them once the runtime exists, before the main scene is built.

namespace game {

// Sort order of the flying icons' canvas: above the main screen, below the transition screen.
inline constexpr int kFlyingIconsCanvasOrder = 500;

void RegisterMainUiTemplates();

}  // namespace game
