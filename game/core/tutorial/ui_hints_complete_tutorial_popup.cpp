/*
 * Answers a click on its object with a message popup, shown through UIMain for 1.2 seconds.
 */
#include "game/core/tutorial/ui_hints_complete_tutorial_popup.h"

#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"

namespace game {

void UIHintsCompleteTutorialPopup::OnPointerClick(engine::PointerEvent& /*a_event*/) {
  UIMain::ShowMessagePopup(Constants::SID::COMPLETE_TUTORIAL_FIRST, kShowSeconds);
}

}  // namespace game
