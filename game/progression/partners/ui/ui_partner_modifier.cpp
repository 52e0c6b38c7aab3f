/*
 * Puts the icon, name and value texts into the labels of one row, skipping a label whose reference
 * is empty.
 */
#include "game/progression/partners/ui/ui_partner_modifier.h"

#include "platform/engine/ui/label.h"

namespace game {

void UIPartnerModifier::Refresh(const OrvaneStatics::BonusTexts& a_texts) {
  if (engine::Label* icon = m_icon.Get()) icon->SetText(a_texts.icon);
  if (engine::Label* title = m_title.Get()) title->SetText(a_texts.name);
  if (engine::Label* value = m_value.Get()) value->SetText(a_texts.value);
}

}  // namespace game
