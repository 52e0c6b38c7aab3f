#pragma once
// DisableAfterTime: switches its object off m_disableAfterInSeconds of game time after each
// enabling (at once for 0 or less); the way one-shot effects such as muzzle flashes end.

#include "platform/engine/core/component.h"
#include "platform/engine/routines/routine.h"

namespace game {

class DisableAfterTime : public engine::Component {
 public:
  // Template data.
  float m_disableAfterInSeconds = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  engine::Routine DisableRoutine(float a_seconds);
};

}  // namespace game
