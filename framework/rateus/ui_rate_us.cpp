/*
 * Connects the prompt's three buttons to the actions it is given. Toggle settles the listeners
 * first and then shows or closes the popup. A listener is known to its button's event by this
 * object and its Answer value, so it can be removed without comparing functions.
 */
#include "framework/rateus/ui_rate_us.h"

#include <utility>

namespace Ferrule {

void UIRateUs::ToggleListeners(bool a_on, Action a_yesCallback, Action a_noCallback, Action a_closeCallback) {
  if (a_on) {
    CurrentYesCallback = std::move(a_yesCallback);
    CurrentNoCallback = std::move(a_noCallback);
    CurrentCloseCallback = std::move(a_closeCallback);
    // The kept member is passed on, since the parameter has just been moved from.
    AddClickListener(YesButton.Get(), Answer::Yes, CurrentYesCallback);
    AddClickListener(NoButton.Get(), Answer::No, CurrentNoCallback);
    AddClickListener(CloseButton.Get(), Answer::Close, CurrentCloseCallback);
  } else {
    RemoveClickListener(YesButton.Get(), Answer::Yes, CurrentYesCallback);
    RemoveClickListener(NoButton.Get(), Answer::No, CurrentNoCallback);
    RemoveClickListener(CloseButton.Get(), Answer::Close, CurrentCloseCallback);
  }
}

void UIRateUs::Toggle(bool a_show, Action a_yesCallback, Action a_noCallback, Action a_closeCallback) {
  ToggleListeners(a_show, std::move(a_yesCallback), std::move(a_noCallback), std::move(a_closeCallback));
  if (a_show) {
    Show();
  } else {
    Close();
  }
}

void UIRateUs::AddClickListener(engine::Button* a_btn, Answer a_answer, const Action& a_listener) {
  if (!a_btn || !a_listener) return;
  a_btn->e_onClick.Add(this, static_cast<std::uintptr_t>(a_answer), a_listener);
}

// The action only serves to skip the same cases as AddClickListener; the key alone picks the
// listener.
void UIRateUs::RemoveClickListener(engine::Button* a_btn, Answer a_answer, const Action& a_listener) {
  if (!a_btn || !a_listener) return;
  a_btn->e_onClick.Remove(this, static_cast<std::uintptr_t>(a_answer));
}

}  // namespace Ferrule
