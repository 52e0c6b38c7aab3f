/*
 * Adds up tick time and, once the delay is reached and the ad cap allows it, starts the wasp's
 * flight and counts again from zero.
 */
#include "game/battle/wasp/ui_qte.h"

#include <cstdint>
#include <string>

#include "game/battle/wasp/ui_qte_wasp.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/log/log.h"

namespace game {

void UIQTE::OnStart() {
  m_started = true;
  ToggleTickCoroutine(true);
}

void UIQTE::OnEnable() {
  // Being disabled stops the routine; once started, ticking resumes with the screen.
  if (m_started) ToggleTickCoroutine(true);
}

bool UIQTE::CapAllows() {
  std::int32_t remained = 0;
  std::string text;
  return !OrvaneStatics::GetRemainedWatchCount(Constants::AdPlacement::QTE_WASP, remained, text) || remained > 0;
}

bool UIQTE::AnyHintInProgress() {
  const Ferrule::ItemStore::IdMap* hints = MainGameMode::GetItemOfType(Constants::Item::Type::HINT);
  if (!hints) return false;
  for (const auto& [id, item] : *hints) {
    if (item && item->amount > 0) return true;
  }
  return false;
}

void UIQTE::TickRoutine() {
  // The count stops just past the delay: with a delay of 60 and ticks of 1 it holds at 61 while
  // the cap blocks, so the first allowed tick can act at once.
  if (m_waspSpawnDelayInSeconds >= m_elapsedTimeSinceLastWaspSpawn) m_elapsedTimeSinceLastWaspSpawn += TickDeltaTimeInSec;
  if (m_waspSpawnDelayInSeconds > m_elapsedTimeSinceLastWaspSpawn || !CapAllows()) return;
  // Reset before the hint check, so a running hint costs a whole delay.
  m_elapsedTimeSinceLastWaspSpawn = 0.0f;
  if (AnyHintInProgress()) {
    engine::Log::Error("There is hint is in progress... Skip spawning for now...");
    return;
  }
  if (UIQTEWasp* wasp = m_wasp.Get()) wasp->BeginPlay();
}

}  // namespace game
