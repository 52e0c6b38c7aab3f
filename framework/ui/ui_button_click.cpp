/*
 * Add and Remove get the same object and method, so switching the listener off takes away exactly
 * what switching it on added.
 */
#include "framework/ui/ui_button_click.h"

#include "platform/engine/log/log.h"

namespace Ferrule {

void UIButtonClick::ToggleClickListener(bool a_on) {
  engine::Button* button = MyButton.Get();
  if (!button) return;
  if (a_on) {
    button->e_onClick.Add(this, &UIButtonClick::HandleClick);
  } else {
    button->e_onClick.Remove(this, &UIButtonClick::HandleClick);
  }
}

void UIButtonClick::OnButtonClick() { engine::Log::Warning("Implement method in inherited scripts...", this); }

}  // namespace Ferrule
