/*
 * Shows the running stage's title, number and remaining health. Begin play and each stage
 * pre-begin redraw everything through Refresh, which ends in the progress handler; progress events
 * in between update only the health text and slider. The number is read from the store at those
 * redraws alone, so it stays put while a stage runs.
 */
#include "game/battle/ui/ui_stage_counter.h"

#include <string>

#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIStageCounter::OnEnableRoutine() {
  UIItemCounter::OnEnableRoutine();
  ToggleSubsToStageEvents(true);
}

void UIStageCounter::OnDisableRoutine() {
  ToggleSubsToStageEvents(false);
  UIItemCounter::OnDisableRoutine();
}

// Both branches must name the same handlers: one left subscribed would be called on a disabled or
// destroyed counter.
void UIStageCounter::ToggleSubsToStageEvents(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onStageProgress.Add(this, &UIStageCounter::OnStageProgressEvent);
    GameWideEvents::e_onStagePreBegin.Add(this, &UIStageCounter::OnStagePreBeginEvent);
  } else {
    GameWideEvents::e_onStagePreBegin.Remove(this, &UIStageCounter::OnStagePreBeginEvent);
    GameWideEvents::e_onStageProgress.Remove(this, &UIStageCounter::OnStageProgressEvent);
  }
}

void UIStageCounter::OnMainGameModeBeginPlayEvent() {
  UIItemCounter::OnMainGameModeBeginPlayEvent();
  Refresh();
}

// Empty on purpose, to replace the base's reaction to store changes.
void UIStageCounter::OnBigNumChangeEvent(Ferrule::BigNum& /*a_current*/, const Ferrule::BigNum& /*a_delta*/) {}

void UIStageCounter::OnItemChangeEvent(Ferrule::Item& /*a_current*/, std::int32_t /*a_delta*/, bool /*a_newFlag*/) {}

void UIStageCounter::OnStagePreBeginEvent(IStage& /*a_stage*/) { Refresh(); }

// Gives up without touching the labels if any link from the mode to the stage data is missing, so
// the last texts stay.
void UIStageCounter::Refresh() {
  if (!MainGameMode::Initialized()) return;
  const MainGameMode* mode = MainGameMode::Live();
  // A null mode or a controller of another type ends up as null here.
  const auto* controller = dynamic_cast<const StageController*>(mode ? mode->SController() : nullptr);
  const Stage* stage = controller ? controller->CurrentStage() : nullptr;
  const StageData* data = stage ? stage->Data() : nullptr;
  if (!data) return;
  if (engine::Label* title = m_title.Get()) title->SetText(Ferrule::Locale::GetText("SID_STAGE_" + data->id));
  if (engine::Label* counter = m_counter.Get()) {
    // Widened before adding 1, so that the largest 32-bit stage does not overflow.
    const std::int64_t shown = static_cast<std::int64_t>(MainGameMode::GetItemAmount(Constants::Item::Type::STAGE, data->id)) + 1;
    counter->SetText(std::to_string(shown));
  }
  // The controller cannot be null here, since the data was reached through it.
  OnStageProgressEvent(controller->StageCurrentHP(), controller->StageTotalHP());
}

void UIStageCounter::OnStageProgressEvent(const mpz_class& a_current, const mpz_class& a_total) {
  if (engine::Label* progress = m_healthProgress.Get()) {
    progress->SetText(Ferrule::BigNumStatics::ToUIString(a_current) + " / " + Ferrule::BigNumStatics::ToUIString(a_total));
  }
  if (engine::Slider* slider = m_healthSlider.Get()) {
    // Set to match the ratio below, whatever range the slider was built with.
    slider->SetRange(0.0f, 1.0f);
    slider->SetValue(Ferrule::BigNumStatics::BigIntegerRatio(a_current, a_total), false);
  }
}

}  // namespace game
