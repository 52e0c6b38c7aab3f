#pragma once
// UIStageCounter: the stage readout of the main screen: the current stage's title, its number
// as the player counts (stored number + 1), and its remaining health as text and slider.
//
// Rules: it refreshes when play begins and at every stage pre-begin (while a current stage
// exists), and follows every stage progress event; it ignores store changes. Enabled after
// play has begun, it shows nothing new until the next stage pre-begin.

#include <gmpxx.h>

#include "game/core/ui/widgets/ui_item_counter.h"

namespace engine {
class Slider;
}

namespace game {

class IStage;

class UIStageCounter : public UIItemCounter {
 public:
  // Template data.
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_healthProgress;
  engine::Ref<engine::Slider> m_healthSlider;

 protected:
  void OnEnableRoutine() override;
  void OnDisableRoutine() override;
  void OnMainGameModeBeginPlayEvent() override;
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) override;
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag) override;

 private:
  void ToggleSubsToStageEvents(bool a_on);
  void Refresh();
  void OnStagePreBeginEvent(IStage& a_stage);
  void OnStageProgressEvent(const mpz_class& a_current, const mpz_class& a_total);
};

}  // namespace game
