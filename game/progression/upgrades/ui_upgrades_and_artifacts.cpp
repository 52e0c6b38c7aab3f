/*
 * Wires the two-tab window together: OnCreate collects the tab buttons and points their clicks at
 * OnTabClick, which redraws the buttons and activates one tab's object while deactivating the
 * other.
 */
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"

#include "game/progression/upgrades/ui_artifacts.h"
#include "game/progression/upgrades/ui_upgrades.h"

namespace game {

void UIUpgradesAndArtifacts::OnCreate() {
  engine::SceneObject* parent = m_tabsParent.Get();
  if (!parent) return;
  for (engine::SceneObject* child : parent->Children()) {
    auto* tab = child->GetComponent<UIUpgradesAndArtifactsTabButton>();
    if (!tab) continue;
    m_tabs.emplace_back(tab);
    // The callback holds a Ref and asks it for the window at each click, so a click does nothing
    // once the Ref yields none.
    tab->SetClickCallback([self = engine::Ref<UIUpgradesAndArtifacts>(this)](EType a_type) {
      if (UIUpgradesAndArtifacts* window = self.Get()) window->OnTabClick(a_type);
    });
  }
}

void UIUpgradesAndArtifacts::OnEnable() { OnTabClick(EType::UPGRADES); }

void UIUpgradesAndArtifacts::OnTabClick(EType a_type) {
  for (const engine::Ref<UIUpgradesAndArtifactsTabButton>& tab : m_tabs) {
    if (UIUpgradesAndArtifactsTabButton* live = tab.Get()) live->Refresh(a_type);
  }
  if (UIUpgrades* upgrades = m_upgrades.Get()) upgrades->Owner().SetActive(a_type == EType::UPGRADES);
  if (UIArtifacts* artifacts = m_artifacts.Get()) artifacts->Owner().SetActive(a_type == EType::ARTIFACTS);
}

}  // namespace game
