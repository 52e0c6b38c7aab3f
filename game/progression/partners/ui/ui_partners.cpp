/*
 * Switches the partners window between per-rarity lists with a detail panel and the collection
 * view. OnCreate gathers the lists and tabs and gives them callbacks into this window. A tab click
 * activates the matching list and replays a click on its selected card; the list passes that card
 * to EntryClickCallback, which fills the detail panel. OnEnable uses the same path for the opening
 * tab.
 */
#include "game/progression/partners/ui/ui_partners.h"

#include "framework/bignum/big_num.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/ui/ui_partner_info.h"
#include "game/progression/partners/ui/ui_partners_collection.h"
#include "game/progression/partners/ui/ui_partners_list.h"
#include "game/progression/partners/ui/ui_partners_list_entry.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

bool UIPartners::HasForgeCost() {
  // Without configs the answer is false, so closing leads to MERGE_OBJECTS.
  return OrvaneConfigs::I() && MainGameMode::Has(Ferrule::BigNum(Constants::Item::Id::PARTS, mpz_class(1)));
}

void UIPartners::OnCreate() {
  // The callbacks hold this reference instead of a bare pointer and look the window up at each
  // call, so a call after the window is gone does nothing.
  const engine::Ref<UIPartners> self(this);
  if (engine::SceneObject* lists = m_listsParent.Get()) {
    for (engine::SceneObject* child : lists->Children()) {
      UIPartnersList* list = child->GetComponent<UIPartnersList>();
      if (!list) continue;
      m_lists.emplace_back(list);
      list->BeginPlay([self](UIPartnersListEntry* a_entry) {
        if (UIPartners* window = self.Get()) window->EntryClickCallback(a_entry);
      });
    }
  }
  if (engine::SceneObject* tabs = m_tabsParent.Get()) {
    for (engine::SceneObject* child : tabs->Children()) {
      UIPartnersTabButton* tab = child->GetComponent<UIPartnersTabButton>();
      if (!tab) continue;
      m_tabs.emplace_back(tab);
      tab->BeginPlay([self](UIPartnersTabButton::EType a_type) {
        if (UIPartners* window = self.Get()) window->OnPartnerTabClick(a_type);
      });
    }
  }
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIPartners::OnCloseClick);
}

void UIPartners::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIPartners::OnCloseClick);
}

void UIPartners::OnEnable() { OnPartnerTabClick(kOpeningTab); }

void UIPartners::OnPartnerTabClick(UIPartnersTabButton::EType a_type) {
  const bool all = a_type == UIPartnersTabButton::EType::ALL;
  if (UIPartnerInfo* info = m_info.Get()) info->Owner().SetActive(!all);
  if (engine::SceneObject* lists = m_listsParent.Get()) lists->SetActive(!all);
  if (UIPartnersCollection* collection = m_collection.Get()) collection->Owner().SetActive(all);
  for (const engine::Ref<UIPartnersList>& list : m_lists) {
    // Lists are all switched off before one is switched on, so the list shown before does not stay
    // beside the new one.
    if (UIPartnersList* live = list.Get()) live->Owner().SetActive(false);
  }
  for (const engine::Ref<UIPartnersTabButton>& tab : m_tabs) {
    if (UIPartnersTabButton* live = tab.Get()) live->Refresh(a_type);
  }
  for (const engine::Ref<UIPartnersList>& list : m_lists) {
    UIPartnersList* live = list.Get();
    if (!live || live->Rarrity() != a_type) continue;
    // Activation comes before the click because the list's OnEnable reorders its cards and may
    // choose another last selected card.
    live->Owner().SetActive(true);
    // An empty list passes null here, and EntryClickCallback then leaves the detail panel as it
    // was.
    live->OnEntryClick(live->GetLastSelectedEntry());
    break;
  }
}

void UIPartners::EntryClickCallback(UIPartnersListEntry* a_entry) {
  UIPartnerInfo* info = m_info.Get();
  if (info && a_entry && a_entry->PData) info->Refresh(*a_entry->PData);
}

void UIPartners::OnCloseClick() {
  UIMain::ToggleMenu(HasForgeCost() ? EMenuPanelTypes::EQUIPMENT : EMenuPanelTypes::MERGE_OBJECTS);
}

}  // namespace game
