#pragma once
// UIUpgradesAndArtifacts: the window of the SKILLS menu panel with its two tabs, upgrades
// and artifacts. The tab buttons are the children of m_tabsParent that carry one; they are
// found once, when the window comes into being. Each enabling selects the upgrades tab.

#include <vector>

#include "game/progression/upgrades/ui_upgrades_and_artifacts_tab_button.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace game {

class UIArtifacts;
class UIUpgrades;

class UIUpgradesAndArtifacts : public engine::Component {
 public:
  using EType = UIUpgradesAndArtifactsTabButton::EType;

  // Scene data.
  engine::Ref<engine::SceneObject> m_tabsParent;
  engine::Ref<UIUpgrades> m_upgrades;
  engine::Ref<UIArtifacts> m_artifacts;

  // Draws every tab button for a_type and shows only the tab of that type.
  void OnTabClick(EType a_type);
  const std::vector<engine::Ref<UIUpgradesAndArtifactsTabButton>>& Tabs() const { return m_tabs; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::vector<engine::Ref<UIUpgradesAndArtifactsTabButton>> m_tabs;
};

}  // namespace game
