/*
 * Sets the title of one modifier's row and hands its partners to the inner list, which makes or
 * refreshes their cards.
 */
#include "game/progression/partners/ui/ui_partners_by_mf_list.h"

#include "game/progression/partners/ui/ui_partners_list.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIPartnersByMfList::Refresh(const std::string& a_title, const std::vector<const PartnerData*>& a_partners) {
  if (engine::Label* title = m_title.Get()) title->SetText(a_title);
  if (UIPartnersList* list = m_list.Get()) list->RefreshEntries(a_partners);
}

}  // namespace game
