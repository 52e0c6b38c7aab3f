/*
 * A click asks UIMain to show the missions panel.
 */
#include "game/progression/missions/ui/ui_missions_button.h"

#include "game/core/ui/shell/ui_main.h"

namespace game {

void UIMissionsButton::OnButtonClick() { UIMain::ToggleMissions(true); }

}  // namespace game
