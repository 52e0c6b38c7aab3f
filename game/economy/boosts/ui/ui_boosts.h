#pragma once
// UIBoosts: the boosts popup: one row per boost of the upgrade table (the special boosts
// left out), in table order, each showing whether its boost runs and for how long. Rows
// are made from m_entryPrefab on the first showing and kept; while the popup is shown, each
// boost update refreshes the row of its boost.
//
// Rules: open and close it with Toggle (UIMain::ToggleBoosts does); its close
// button asks the main interface to close it, or closes it itself when there is none. It
// stays in the scene when closed.

#include <string>
#include <vector>

#include "framework/ui/popup_panel.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIBoostsEntry;

class UIBoosts : public Ferrule::PopupPanel, public IToggleScreen {
 public:
  // Scene data.
  std::string m_entryPrefab;
  engine::Ref<engine::SceneObject> m_entriesParent;
  engine::Ref<engine::Button> m_closeButton;

  UIBoosts() { DeleteOnClose = false; }

  void Toggle(bool a_on) override;
  // Finds or makes the row of every boost and refreshes it with the boost's entry.
  void RefreshEntries();
  // The row of the boost with that key ("BOOST_SOFT"), or null.
  UIBoostsEntry* FindEntry(const std::string& a_key) const;
  const std::vector<engine::Ref<UIBoostsEntry>>& Entries() const { return m_entries; }

 protected:
  void StartHook() override;
  void DestructionHook() override;

 private:
  void ToggleSubsToBoostUpdates(bool a_on);
  void OnBoostUpdateEvent(const BoostData* a_data);
  void OnCloseClick();

  std::vector<engine::Ref<UIBoostsEntry>> m_entries;
};

}  // namespace game
