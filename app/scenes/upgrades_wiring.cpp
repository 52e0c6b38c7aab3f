/*
 * Puts the upgrades window into the SKILLS panel and the upgrade popups into the safe area, then
 * attaches notification bubbles to the menu buttons, the boosts button and the missions button.
 * The main screen must already have its menu and buttons, since they are looked up rather than
 * created. Each step checks its own target and is skipped without it, so a missing panel or button
 * does not stop the rest.
 */
#include "app/scenes/upgrades_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/boosts/ui/ui_boosts_button.h"
#include "game/progression/bubbles/economy_bubbles.h"
#include "game/progression/bubbles/notification_bubble_view.h"
#include "game/progression/bubbles/progression_bubbles.h"
#include "game/progression/missions/ui/ui_missions_button.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {
namespace {

using game::EMenuPanelTypes;

// The bubbles sit on the menu icon's corner, not on the wide button's.
constexpr engine::Vec2 kMenuBubbleOffset{-34.0f, -22.0f};

// Searches just the holder's direct children and returns the first whose panel type matches; null
// covers both a missing menu or holder and a type with no button.
engine::SceneObject* MenuButton(const game::UIMain& a_ui, EMenuPanelTypes a_type) {
  const game::UIMenu* menu = a_ui.m_menu.Get();
  const engine::SceneObject* holder = menu ? menu->m_buttonsHolder.Get() : nullptr;
  if (!holder) return nullptr;
  for (engine::SceneObject* child : holder->Children()) {
    const auto* button = child->GetComponent<game::UIMenuButton>();
    if (button && button->panelType == a_type) return child;
  }
  return nullptr;
}

// The fold over the comma operator attaches the listed bubble types from left to right, all with
// the same offset on the same button.
template <class... Bubbles>
void AttachToMenuButton(const game::UIMain& a_ui, EMenuPanelTypes a_type) {
  engine::SceneObject* button = MenuButton(a_ui, a_type);
  if (!button) return;
  (game::AttachNotificationBubble<Bubbles>(*button, kMenuBubbleOffset), ...);
}

void MakeUpgradesWindow(const game::UIMain& a_ui) {
  engine::SceneObject* panel = MenuPanel(a_ui, EMenuPanelTypes::SKILLS);
  engine::SceneObject* content = panel ? panel->FindChild("Content") : nullptr;
  // Stops before instantiating, so a window is never created without a parent to hold it.
  if (!content) return;
  engine::SceneObject* window = engine::Templates::Instantiate(game::kUpgradesAndArtifactsAddress, content);
  if (!window) return;
  // The upgrades tab button carries the upgrades bubble.
  if (engine::SceneObject* tabs = window->FindChild("Tabs")) {
    if (engine::SceneObject* upgradesTab = tabs->FindChild("UpgradesTab")) {
      game::AttachNotificationBubble<game::UINotificationBubble_Upgrades>(*upgradesTab);
    }
  }
}

void MakeUpgradePopups(game::UIMain& a_ui) {
  engine::SceneObject* safeArea = a_ui.m_safeArea.Get();
  if (!safeArea) return;
  engine::SceneObject* popups = engine::Templates::Instantiate(game::kUpgradePopupsAddress, safeArea);
  if (!popups) return;
  // In the lower half of the battle area, clear of the level widget and the boost buttons.
  if (engine::UiRect* rect = popups->GetComponent<engine::UiRect>()) {
    // Both anchors are the parent's bottom centre, so the popups stand 60 to the right of it and
    // 1060 + 300 = 1360 up, below the battle band's middle at 1412. The pivot is left as the
    // template has it.
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetAnchoredPosition({60.0f, kPanelsTop + 300.0f});
  }
}

}  // namespace

void WireUpgradesAndBubbles(game::UIMain& a_ui) {
  MakeUpgradesWindow(a_ui);
  MakeUpgradePopups(a_ui);

  AttachToMenuButton<game::UINotificationBubble_Axes>(a_ui, EMenuPanelTypes::MERGE_OBJECTS);
  // Three bubble types share this one button, as equipment and both forge notices lead to the same
  // panel.
  AttachToMenuButton<game::UINotificationBubble_Equipment, game::UINotificationBubble_ForgeNewItem,
                     game::UINotificationBubble_ForgeUpgrade>(a_ui, EMenuPanelTypes::EQUIPMENT);
  AttachToMenuButton<game::UINotificationBubble_Pet>(a_ui, EMenuPanelTypes::PET);
  // The same bubble type is also on the window's upgrades tab, so the notice appears on the menu
  // button and again inside the panel.
  AttachToMenuButton<game::UINotificationBubble_Upgrades>(a_ui, EMenuPanelTypes::SKILLS);
  AttachToMenuButton<game::UINotificationBubble_Partners>(a_ui, EMenuPanelTypes::PATNERS);
  AttachToMenuButton<game::UINotificationBubble_Shop>(a_ui, EMenuPanelTypes::SHOP);

  // Found by component type anywhere under the interface root, so this button may move within the
  // main screen without a change here.
  if (game::UIBoostsButton* boosts = a_ui.Owner().GetComponentInChildren<game::UIBoostsButton>(true)) {
    game::AttachNotificationBubble<game::UINotificationBubble_Boosts>(boosts->Owner());
  }
  if (game::UIMissionsButton* missions = a_ui.Owner().GetComponentInChildren<game::UIMissionsButton>(true)) {
    game::AttachNotificationBubble<game::UINotificationBubble_Missions>(missions->Owner());
  }
}

}  // namespace app
