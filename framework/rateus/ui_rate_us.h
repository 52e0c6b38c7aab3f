#pragma once
// UIRateUs: the rate-us prompt, a popup with a yes and a no button besides the popup's own
// close button. Its controller (RateUsController) hands it three actions to run on those
// buttons and closes it once the player has answered.
//
// Rules:
// - ToggleListeners(true, ...) keeps the three actions and adds each to its button's click
//   event; ToggleListeners(false, ...) takes the kept actions off again (the arguments are
//   not looked at, the kept actions stay). Each add needs its own remove.
// - A missing button or an empty action is skipped.
// - The actions run only while the prompt lives: its destruction silences them.

#include <cstdint>
#include <functional>

#include "framework/ui/popup_panel.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/selectable.h"

namespace Ferrule {

class UIRateUs : public PopupPanel {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Button> YesButton;
  engine::Ref<engine::Button> NoButton;
  Action CurrentYesCallback;
  Action CurrentNoCallback;
  Action CurrentCloseCallback;

  void ToggleListeners(bool a_on, Action a_yesCallback, Action a_noCallback, Action a_closeCallback);
  // ToggleListeners with the same arguments, then Show() or Close().
  void Toggle(bool a_show, Action a_yesCallback, Action a_noCallback, Action a_closeCallback);

 protected:
  // Which of the three answers a listener stands for; it names the listener in its
  // button's event, so that the same one can be taken off again.
  enum class Answer : std::uintptr_t { Yes = 1, No = 2, Close = 3 };

  void AddClickListener(engine::Button* a_btn, Answer a_answer, const Action& a_listener);
  void RemoveClickListener(engine::Button* a_btn, Answer a_answer, const Action& a_listener);
};

}  // namespace Ferrule
