/*
 * Activates the popup and fills its detail panel from a record, while the close button asks UIMain
 * to close it instead of deactivating the object itself.
 */
#include "game/progression/partners/ui/ui_partner_info_popup.h"

#include "game/core/configs/config_partners.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/partners/ui/ui_partner_info.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIPartnerInfoPopup::Toggle(bool a_on, const PartnerData* a_data) {
  // Opening without a record counts as closing, so the dereference below has a non-null pointer.
  if (!a_on || !a_data) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(true);
  if (UIPartnerInfo* info = m_info.Get()) info->Refresh(*a_data);
}

void UIPartnerInfoPopup::OnEnable() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIPartnerInfoPopup::OnCloseClick);
}

void UIPartnerInfoPopup::OnDisable() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UIPartnerInfoPopup::OnCloseClick);
}

void UIPartnerInfoPopup::OnCloseClick() { UIMain::TogglePartnerInfoPopup(false, nullptr); }

}  // namespace game
