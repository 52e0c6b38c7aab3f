/*
 * Asks UIMain for the popup on a click, holding no reference itself.
 */
#include "game/core/ui/settings/ui_settings_button.h"

#include "game/core/ui/shell/ui_main.h"

namespace game {

void UISettingsButton::OnButtonClick() { UIMain::ToggleSettings(true); }

}  // namespace game
