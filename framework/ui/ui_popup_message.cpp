/*
 * Show and ShowMessage differ only in where the text comes from; Put does the rest. It stops the
 * old countdown before starting another, so m_hideDelayCroutineHandle refers to the only one
 * running.
 */
#include "framework/ui/ui_popup_message.h"

#include "framework/ui/ui_texts.h"
#include "platform/engine/time/time.h"

namespace Ferrule {

void UIPopupMessage::Show(std::string_view a_sid, float a_delayBeforeHide) { Put(UiTexts::Get(a_sid), a_delayBeforeHide); }

void UIPopupMessage::ShowMessage(std::string_view a_message, float a_delayBeforeHide) {
  Put(std::string(a_message), a_delayBeforeHide);
}

void UIPopupMessage::Hide() {
  StopCountdown();
  HideNow();
}

void UIPopupMessage::Put(std::string a_text, float a_delayBeforeHide) {
  StopCountdown();
  if (engine::Label* label = Description.Get()) label->SetText(std::move(a_text));
  if (UIShowHideElement* element = SHE.Get()) element->Show(true);
  // The negated test also catches NaN, which then hides at once.
  if (!(a_delayBeforeHide > 0.0f)) {
    HideNow();
    return;
  }
  // On an inactive or disabled component no countdown starts, and hiding is left to Hide or a
  // later message.
  if (IsActiveAndEnabled()) m_hideDelayCroutineHandle = StartRoutine(HideAfter(a_delayBeforeHide));
}

void UIPopupMessage::StopCountdown() {
  if (m_hideDelayCroutineHandle.IsRunning()) StopRoutine(m_hideDelayCroutineHandle);
  m_hideDelayCroutineHandle.Reset();
}

void UIPopupMessage::HideNow() {
  if (UIShowHideElement* element = SHE.Get()) element->Hide(false);
}

engine::Routine UIPopupMessage::HideAfter(float a_seconds) {
  float remaining = a_seconds;
  while (remaining > 0.0f) {
    // Time is taken off before the wait: 0.05 s at 0.02 s a frame leaves 0.03, 0.01 and -0.01, so
    // the toast hides after three waits.
    remaining -= engine::Time::UnscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  HideNow();
}

}  // namespace Ferrule
