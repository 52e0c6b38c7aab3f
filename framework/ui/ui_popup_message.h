#pragma once
// UIPopupMessage: one short message toast. Show puts up a text (localized from a string id,
// or ShowMessage's text as it is) through its show and hide element and hides it again
// after a number of seconds of real time; a new message restarts the countdown, so the
// toast stays up for the full new time. A time of 0 or less hides it at once.

#include <string>
#include <string_view>

#include "framework/ui/panel.h"
#include "framework/ui/ui_show_hide_element.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/label.h"

namespace Ferrule {

class UIPopupMessage : public Panel {
 public:
  engine::Ref<engine::Label> Description;
  engine::Ref<UIShowHideElement> SHE;

  void Show(std::string_view a_sid, float a_delayBeforeHide);
  void ShowMessage(std::string_view a_message, float a_delayBeforeHide);
  void Hide();
  bool IsCountingDown() const { return m_hideDelayCroutineHandle.IsRunning(); }

  using Panel::Show;

 private:
  void Put(std::string a_text, float a_delayBeforeHide);
  void StopCountdown();
  void HideNow();
  engine::Routine HideAfter(float a_seconds);

  engine::RoutineHandle m_hideDelayCroutineHandle;
};

}  // namespace Ferrule
