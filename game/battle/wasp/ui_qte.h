#pragma once
// UIQTE: the spawner of the wasp bonus event on the main screen. Every m_waspSpawnDelayInSeconds
// of game time (counted in its ticks) it sends the wasp across the screen, unless the wasp's
// daily ad cap is used up (the attempt then waits for the first tick the cap allows) or a
// tutorial runs (the attempt is spent and logged).
//
// Rules callers rely on: ticking starts the first time the component starts and goes on for
// the life of the main screen; a spawn restarts a flight still under way.

#include "framework/ticking/with_ticking_coroutine.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIQTEWasp;

class UIQTE : public Ferrule::WithTickingCoroutine {
 public:
  engine::Ref<UIQTEWasp> m_wasp;
  float m_waspSpawnDelayInSeconds = 60.0f;

  float ElapsedSinceLastSpawn() const { return m_elapsedTimeSinceLastWaspSpawn; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void TickRoutine() override;

 private:
  // Whether the wasp's ad cap still allows a watch today (or there is no cap).
  static bool CapAllows();
  static bool AnyHintInProgress();

  float m_elapsedTimeSinceLastWaspSpawn = 0.0f;
  bool m_started = false;
};

}  // namespace game
