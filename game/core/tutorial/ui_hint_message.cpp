/*
 * Reveals a label's text by raising its visible-character count by one per tick; enabling resets
 * the count to zero before ticking starts, and disabling stops the ticks.
 */
#include "game/core/tutorial/ui_hint_message.h"

#include "platform/engine/ui/label.h"

namespace game {

void UIHintMessage::OnEnable() {
  if (engine::Label* label = m_message.Get()) label->SetVisibleCharacters(0);
  ToggleTickCoroutine(true);
}

void UIHintMessage::OnDisable() { ToggleTickCoroutine(false); }

void UIHintMessage::TickRoutine() {
  engine::Label* label = m_message.Get();
  if (!label) return;
  // Read again on every tick, so the target follows the label's present text.
  const int length = static_cast<int>(label->Text().size());
  if (label->VisibleCharacters() < length) label->SetVisibleCharacters(label->VisibleCharacters() + 1);
}

}  // namespace game
