#pragma once
// OrvaneRateUsController: asks for the rate-us prompt as the stage rises. While enabled it
// listens to the hub's item changes; every change of a "STAGE" item (the common stage and
// the raid stages alike, up or down) that leaves it at 10 or more asks the prompt on the
// same scene object, unless a prompt is open already. The prompt itself then decides by its
// stored answer and re-ask delay.
//
// Rules: without a prompt on its object it asks nothing.

#include <cstdint>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"

namespace game {

class RateUsPrompt;

class OrvaneRateUsController : public engine::Component {
 public:
  static constexpr std::int32_t kFirstStageToAsk = 10;

  void ToggleSubsToItemChange(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  // True when no prompt is open and a_intParam (the stage) is 10 or more.
  bool ShowRateUsCondition(std::int32_t a_intParam, bool a_boolParam, float a_floatParam) const;
  // Asks the prompt when the condition holds.
  void ShowRateUs(std::int32_t a_intParam, bool a_boolParam, float a_floatParam);

 protected:
  void OnEnable() override { ToggleSubsToItemChange(true); }
  void OnDisable() override { ToggleSubsToItemChange(false); }

 private:
  RateUsPrompt* Prompt() const;
};

}  // namespace game
