/*
 * Reads the unlock stage from the general configuration and opens the raids panel when the
 * unlocked button is clicked.
 */
#include "game/battle/raids/ui_raid_button.h"

#include "game/core/configs/orvane_configs.h"
#include "game/core/ui/shell/ui_main.h"

namespace game {

std::int32_t UIRaidButton::GetUnlockStage() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.raidUnlockAtStage : 0;
}

void UIRaidButton::OnClickRoutine() { UIMain::ToggleRaid(true); }

}  // namespace game
