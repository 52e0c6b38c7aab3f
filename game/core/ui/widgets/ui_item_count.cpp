/*
 * Formats a value handed in by the caller into the label and remembers it as the item last shown,
 * even when no label is set. Prefix and postfix are looked up once at creation, so ids changed
 * later have no effect on them.
 */
#include "game/core/ui/widgets/ui_item_count.h"

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIItemCount::OnCreate() {
  m_prefix = Ferrule::Locale::GetText(m_prefixSID);
  m_postfix = Ferrule::Locale::GetText(m_postfixSID);
}

void UIItemCount::Refresh(const Ferrule::BigNum& a_current) {
  // The amount stays 0 because m_item only supplies the type and id here; the real number goes
  // straight into the text.
  m_item = Ferrule::Item(Constants::Item::Type::BIGNUM, a_current.id, 0);
  engine::Label* label = m_counter.Get();
  if (!label) return;
  label->SetText(m_withIcon ? Ferrule::BigNumStatics::ToUIStringWithIcon(a_current)
                            : Ferrule::BigNumStatics::ToUIString(&a_current));
}

void UIItemCount::Refresh(const Ferrule::Item* a_current) {
  m_item = a_current ? std::optional<Ferrule::Item>(*a_current) : std::nullopt;
  // Null forgets the item but leaves the label's old text standing.
  if (!a_current) return;
  engine::Label* label = m_counter.Get();
  if (!label) return;
  if (!m_withIcon) {
    label->SetText(m_prefix + std::to_string(a_current->amount) + m_postfix);
  } else if (a_current->type == Constants::Item::Type::BIGNUM) {
    OrvaneStatics::SetItemTextBigNum(label, a_current, m_prefix, m_postfix);
  } else {
    OrvaneStatics::SetItemText(label, a_current, m_prefix, m_postfix);
  }
}

}  // namespace game
