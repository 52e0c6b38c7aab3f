#include "app/scenes/forge_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_offer_generator.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

// Popups go under the main screen's toasts, so that messages show over them.
void PutBeforeToasts(engine::SceneObject& a_window, engine::SceneObject& a_parent) {
  if (engine::SceneObject* toasts = a_parent.FindChild("Toasts")) a_window.SetSiblingIndex(toasts->SiblingIndex());
}

game::UIForge* BuildForgePanel(game::UIMain& a_ui) {
  game::RegisterForgeScreenTemplates();
  engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::EQUIPMENT);
  engine::SceneObject* content = panel ? panel->FindChild("Content") : nullptr;
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!content || !safeArea) return nullptr;
  // The menu panel is closed while this is built, so the forge panel comes up, with its
  // popup set, when the player first opens it.
  engine::SceneObject* forgeObject = engine::Templates::Instantiate(game::kForgePanelAddress, content);
  game::UIForge* forge = forgeObject ? forgeObject->GetComponent<game::UIForge>() : nullptr;
  if (!forge) return nullptr;
  if (engine::SceneObject* compare = engine::Templates::Instantiate(game::kForgeCompareAddress, safeArea)) {
    PutBeforeToasts(*compare, *safeArea);
    forge->m_itemInfo = compare->GetComponent<game::UIForgeEquipmentItemInfo>();
  }
  return forge;
}

}  // namespace

void BuildForge(engine::SceneObject& a_mainGameMode, game::UIMain& a_ui) {
  engine::SceneObject* object = engine::SceneObject::Create("Forge", &a_mainGameMode);
  game::ForgeController* controller = object->AddComponent<game::ForgeController>();
  object->AddComponent<game::ForgeOfferGenerator>();
  if (game::UIForge* forge = BuildForgePanel(a_ui)) controller->m_forgeButton = forge->m_forgeButton.Get();
}

}  // namespace app
