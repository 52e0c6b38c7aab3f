#pragma once
// UIForgeLevels: the forge level popup: one row per rarity with its chance now and at the
// next forge level, the current and the next level, and the HARD upgrade of the forge level.
//
// Rules: open and close it with Toggle (UIMain::ToggleForgeLevels does); rows are made
// from m_rarityInfoPrefab on the first showing and kept. Without the forge configuration
// the rows and the price are left as they are. It stays in the scene when closed.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/popup_panel.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UICheckItemCost;
class UIForgeRarityInfo;

class UIForgeLevels : public Ferrule::PopupPanel, public IToggleScreen {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_closeButton;
  std::string m_rarityInfoPrefab;
  engine::Ref<engine::SceneObject> m_entriesParent;
  engine::Ref<engine::Button> m_upgradeButton;
  engine::Ref<UICheckItemCost> m_checkCost;
  engine::Ref<engine::Label> m_currentLevel;
  engine::Ref<engine::Label> m_nextLevel;

  UIForgeLevels() { DeleteOnClose = false; }

  void Toggle(bool a_on) override;
  void Refresh();
  // The row of the rarity; with a_createFlag one is made when there is none. Null otherwise.
  UIForgeRarityInfo* GetEntry(std::int32_t a_rarity, bool a_createFlag);
  // Buys one forge level for its HARD price; nothing when the player cannot pay it all.
  void OnUpgradeClick();
  void OnCloseClick();

  const std::vector<engine::Ref<UIForgeRarityInfo>>& Entries() const { return m_entries; }

 protected:
  void StartHook() override;
  void DestructionHook() override;

 private:
  void RefreshEntries();
  void RefreshCostButton();
  void RefreshLevelsLabels();

  std::vector<engine::Ref<UIForgeRarityInfo>> m_entries;
};

}  // namespace game
