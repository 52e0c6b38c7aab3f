/*
 * Supplies the stage at which the menu button unlocks and opens the skills panel when clicked.
 */
#include "game/battle/ui/ui_stage_reset_button.h"

#include <limits>

#include "game/core/configs/orvane_configs.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "game/core/ui/shell/ui_main.h"

namespace game {

std::int32_t UIStageResetButton::GetUnlockStage() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::int32_t unlock = configs ? configs->general.resetStageUnlockAtStage : 0;
  // An unlock stage of 50 gives 51; the largest value stays as it is, because adding 1 would
  // overflow.
  return unlock == std::numeric_limits<std::int32_t>::max() ? unlock : unlock + 1;
}

void UIStageResetButton::OnClickRoutine() { UIMain::ToggleMenu(EMenuPanelTypes::SKILLS); }

}  // namespace game
