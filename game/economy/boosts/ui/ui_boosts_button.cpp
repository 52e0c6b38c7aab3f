/*
 * Supplies the stage-locked button with its unlock stage from the general configuration, and opens
 * the boosts popup when clicked.
 */
#include "game/economy/boosts/ui/ui_boosts_button.h"

#include "game/core/configs/orvane_configs.h"
#include "game/economy/boosts/ui/boost_popups.h"

namespace game {

std::int32_t UIBoostsButton::GetUnlockStage() {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  return configs ? configs->general.boostsUnlockAtStage : 0;
}

void UIBoostsButton::OnClickRoutine() { ToggleBoostsPopup(true); }

}  // namespace game
