#pragma once
// UIPartners: the partners window of the bottom menu. Under rarity tabs it shows the cards
// of one rarity and the detail panel of the selected card; under the tab ALL the collection
// view. It opens on the tab RARE.
//
// Rules: its lists and tabs are the children of m_listsParent and m_tabsParent that carry a
// UIPartnersList or a UIPartnersTabButton, collected once when the window comes into being.
// Closing it opens the forge panel when a forge can be paid, else the guns panel.

#include <vector>

#include "game/core/interfaces/screen_interfaces.h"
#include "game/progression/partners/ui/ui_partners_tab_button.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class UIPartnerInfo;
class UIPartnersCollection;
class UIPartnersList;
class UIPartnersListEntry;

class UIPartners : public engine::Component, public IPartnersScreen {
 public:
  static constexpr UIPartnersTabButton::EType kOpeningTab = UIPartnersTabButton::EType::RARE;

  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<UIPartnerInfo> m_info;
  engine::Ref<engine::SceneObject> m_listsParent;
  engine::Ref<engine::SceneObject> m_tabsParent;
  engine::Ref<UIPartnersCollection> m_collection;
  std::vector<engine::Ref<UIPartnersList>> m_lists;
  std::vector<engine::Ref<UIPartnersTabButton>> m_tabs;

  void OnPartnerTabClick(UIPartnersTabButton::EType a_type);
  void EntryClickCallback(UIPartnersListEntry* a_entry);
  void OnCloseClick();

  // Whether the player can pay a forge (the forge needs one PARTS).
  static bool HasForgeCost();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace game
