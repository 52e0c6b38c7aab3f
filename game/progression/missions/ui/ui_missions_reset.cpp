/*
 * Keeps the label's routine running while the component is enabled and passes clicks on the
 * refresh button to the live mode's missions controller. OnEnable starts the routine and
 * subscribes the click; OnDisable undoes both.
 */
#include "game/progression/missions/ui/ui_missions_reset.h"

#include "framework/missions/missions_controller.h"
#include "framework/utils/timer_format.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

// Looked up again at each use, so the routine keeps no controller pointer across its waits.
Ferrule::MissionsController* Missions() {
  const MainGameMode* mode = MainGameMode::Live();
  return mode ? mode->MissionsBase() : nullptr;
}

}  // namespace

void UIMissionsReset::OnEnable() {
  // A routine left from an earlier enable is stopped first, so two never write the label at once.
  if (m_timerCoroutineHandle.IsRunning()) StopRoutine(m_timerCoroutineHandle);
  m_timerCoroutineHandle = StartRoutine(TimerRoutine());
  if (engine::Button* refresh = m_refreshButton.Get()) refresh->e_onClick.Add(this, &UIMissionsReset::OnRefreshClick);
}

void UIMissionsReset::OnDisable() {
  StopRoutine(m_timerCoroutineHandle);
  if (engine::Button* refresh = m_refreshButton.Get()) refresh->e_onClick.Remove(this, &UIMissionsReset::OnRefreshClick);
}

engine::Routine UIMissionsReset::TimerRoutine() {
  while (IsActiveAndEnabled()) {
    const Ferrule::MissionsController* missions = Missions();
    // This ends the routine for good; the next OnEnable starts a new one.
    if (!MainGameMode::Initialized() || !missions) co_return;
    if (engine::Label* text = m_timerText.Get()) text->SetText(Ferrule::TimerFormat::TimeWithoutLocale(missions->RemainedTime()));
    co_await engine::WaitForSeconds(1.0f);
  }
}

void UIMissionsReset::OnRefreshClick() {
  if (Ferrule::MissionsController* missions = Missions()) {
    missions->GenerateNewMissions(Constants::Missions::ACTIVE_MISSIONS_COUNT, Constants::Missions::NEXT_MISSIONS_REFRESH_IN_SEC);
  }
}

}  // namespace game
