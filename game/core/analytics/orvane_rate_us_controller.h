#pragma once
// OrvaneRateUsController: the game's rate-us prompt, asked for as the stage rises. While
// enabled it listens to the hub's item changes; every change of a "STAGE" item (the common
// stage and the raid stages alike, up or down) that leaves it at 10 or more asks the prompt,
// unless one is open already. The framework's controller then decides by the stored answer
// and the re-ask delay.

#include <cstdint>

#include "framework/items/item.h"
#include "framework/rateus/rate_us_controller.h"

namespace game {

class OrvaneRateUsController : public Ferrule::RateUsController {
 public:
  static constexpr std::int32_t kFirstStageToAsk = 10;

  void ToggleSubsToItemChange(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  // True when no prompt is open or on its way and a_intParam (the stage) is 10 or more.
  bool ShowRateUsCondition(int a_intParam, bool a_boolParam, float a_floatParam) override;

 protected:
  void OnEnable() override { ToggleSubsToItemChange(true); }
  void OnDisable() override { ToggleSubsToItemChange(false); }
};

}  // namespace game
