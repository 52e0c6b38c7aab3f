/*
 * Passes the new amount of each changed STAGE item to the framework's ShowRateUs, which this class
 * limits through its condition.
 */
#include "game/core/analytics/orvane_rate_us_controller.h"

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"

namespace game {

void OrvaneRateUsController::ToggleSubsToItemChange(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &OrvaneRateUsController::OnItemChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &OrvaneRateUsController::OnItemChangeEvent);
  }
}

void OrvaneRateUsController::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t /*a_delta*/, bool /*a_newItem*/) {
  // The amount after the change is used, so a fall from 12 to 11 asks with 11.
  if (a_current.type == Constants::Item::Type::STAGE) ShowRateUs(a_current.amount, false, 0.0f);
}

bool OrvaneRateUsController::ShowRateUsCondition(int a_intParam, bool /*a_boolParam*/, float /*a_floatParam*/) {
  const Ferrule::UIRateUs* shown = UIRateUsInstance.Get();
  // A prompt still being spawned is not yet the shown instance, so both states have to be checked
  // to prevent a second one.
  const bool promptOpen = IsSpawningPrompt() || (shown && shown->IsShown());
  return !promptOpen && a_intParam >= kFirstStageToAsk;
}

}  // namespace game
