#pragma once
// UIPetSkillsInfo: the window that lists every skill of the pet with its icon, title and
// description, followed by two empty rows that announce skills to come. UIMain's
// TogglePetSkillsInfo shows and hides it; its rows are built once, the first time it shows.

#include <string>
#include <vector>

#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class UIPetSkillsInfoEntry;

class UIPetSkillsInfo : public engine::Component, public IToggleScreen {
 public:
  static constexpr int EMPTY_ROWS = 2;

  engine::Ref<engine::Button> m_closeButton;
  std::string m_entryPrefab;  // address of the row template (a UIPetSkillsInfoEntry)
  engine::Ref<engine::SceneObject> m_entriesParent;
  std::vector<engine::Ref<UIPetSkillsInfoEntry>> m_entries;

  void Toggle(bool a_on) override { Owner().SetActive(a_on); }
  void RefreshEntries();

 protected:
  void OnCreate() override;
  void OnEnable() override { RefreshEntries(); }

 private:
  void OnCloseClick();
  void AddRow(const Ferrule::Item& a_item);
};

}  // namespace game
