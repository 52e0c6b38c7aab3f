/*
 * Keeps a label in step with one stored value by listening to the hub and ignoring changes whose
 * type or id differ from its own. The first value, read from the store, takes the same path as a
 * later change: SetInitialValue calls the virtual change handlers itself, so a subclass that
 * overrides them also sees the starting value. The texts must be initialised before that call,
 * since the handlers build the label from them.
 */
#include "game/core/ui/widgets/ui_item_counter.h"

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIItemCounter::OnEnableRoutine() {
  ToggleSubsToChanges(true);
  if (MainGameMode::Initialized()) {
    InitTexts();
    SetInitialValue();
  } else {
    GameWideEvents::e_onMainGameModeBeginPlay.Add(this, &UIItemCounter::OnMainGameModeBeginPlayEvent);
  }
}

void UIItemCounter::OnDisableRoutine() {
  // Covers a counter disabled while it still waits for play to begin; without this it would be set
  // up while hidden.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIItemCounter::OnMainGameModeBeginPlayEvent);
  ToggleSubsToChanges(false);
}

void UIItemCounter::OnMainGameModeBeginPlayEvent() {
  // Dropping the subscription first makes this a single set-up per enabling.
  GameWideEvents::e_onMainGameModeBeginPlay.Remove(this, &UIItemCounter::OnMainGameModeBeginPlayEvent);
  InitTexts();
  SetInitialValue();
}

void UIItemCounter::ToggleSubsToChanges(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &UIItemCounter::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Add(this, &UIItemCounter::OnBigNumChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &UIItemCounter::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Remove(this, &UIItemCounter::OnBigNumChangeEvent);
  }
}

// An empty id leaves its text alone, so one given through SetPrefix or SetPostfix survives; a set
// id overwrites it.
void UIItemCounter::InitTexts() {
  if (!m_prefixSID.empty()) m_prefix = Ferrule::Locale::GetText(m_prefixSID);
  if (!m_postfixSID.empty()) m_postfix = Ferrule::Locale::GetText(m_postfixSID);
}

void UIItemCounter::SetInitialValue() {
  if (m_itemType.empty()) return;
  if (m_itemType == Constants::Item::Type::BIGNUM) {
    Ferrule::BigNum current = MainGameMode::Get(m_itemId);
    const Ferrule::BigNum delta = current;
    OnBigNumChangeEvent(current, delta);
    return;
  }
  if (Ferrule::Item* stored = MainGameMode::Get(m_itemType, m_itemId)) {
    OnItemChangeEvent(*stored, 0, false);
    return;
  }
  // An item the store does not hold is shown as amount 0, so the label does not keep its
  // placeholder text.
  Ferrule::Item absent(m_itemType, m_itemId, 0);
  OnItemChangeEvent(absent, 0, false);
}

void UIItemCounter::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& /*a_delta*/) {
  if (m_itemType != Constants::Item::Type::BIGNUM || a_current.id != m_itemId) return;
  engine::Label* label = m_counter.Get();
  if (!label) return;
  const std::string value = m_withIcon ? Ferrule::BigNumStatics::ToUIStringWithIcon(a_current)
                                       : Ferrule::BigNumStatics::ToUIString(&a_current);
  label->SetText(value + m_postfix);
}

void UIItemCounter::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {
  if (a_current.type != m_itemType || a_current.id != m_itemId) return;
  engine::Label* label = m_counter.Get();
  if (!label) return;
  if (m_withIcon) {
    OrvaneStatics::SetItemText(label, &a_current, m_prefix, m_postfix);
  } else {
    label->SetText(m_prefix + std::to_string(a_current.amount) + m_postfix);
  }
}

}  // namespace game
