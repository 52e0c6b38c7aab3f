/*
 * Supplies what the stage-locked base button asks for: the configured unlock stage, and the click
 * action that opens the window.
 */
#include "game/progression/idle/ui/ui_idle_drop_button.h"

#include "game/core/configs/orvane_configs.h"
#include "game/core/ui/shell/ui_main.h"

namespace game {

std::int32_t UIIdleDropButton::GetUnlockStage() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.idleDropUnlockAtStage : 0;
}

void UIIdleDropButton::OnClickRoutine() { UIMain::ToggleIdleDrop(true); }

}  // namespace game
