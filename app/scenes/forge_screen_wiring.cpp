/*
 * Instantiates the forge level popup under the main screen's safe area and stores its
 * UIForgeLevels in UIMain as an IToggleScreen, which requires a main screen that is already built.
 */
#include "app/scenes/forge_screen_wiring.h"

#include "framework/ui/ui_popups.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace app {

void WireForgeScreen(game::UIMain& a_ui) {
  game::RegisterForgeScreenTemplates();
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!safeArea) return;
  // If the template can't be instantiated, m_forgeLevels is left untouched and the toasts are
  // still moved.
  if (engine::SceneObject* levels = engine::Templates::Instantiate(game::kForgeLevelsAddress, safeArea)) {
    a_ui.m_forgeLevels = game::InterfaceRef<game::IToggleScreen>(levels->GetComponent<game::UIForgeLevels>());
  }
  // Messages shown from inside the popup must stay above it.
  if (Ferrule::UIPopUps* toasts = a_ui.m_popUps.Get()) toasts->Owner().SetSiblingIndex(safeArea->ChildCount() - 1);
}

}  // namespace app
