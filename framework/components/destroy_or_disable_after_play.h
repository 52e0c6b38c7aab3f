#pragma once
// DestroyOrDisableAfterPlay: ends a one-shot effect's object once its effect has played:
// back to its pool or destroyed (bDestroy), else deactivated. The end is scheduled each time
// the component is enabled, for the effect's play length plus Delay seconds of game time,
// and cancelled when it is disabled. Without an effect nothing is scheduled.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/effects/timed_effect.h"

namespace Ferrule {

class DestroyOrDisableAfterPlay : public engine::Component {
 public:
  engine::Ref<engine::TimedEffect> PS;
  bool bDestroy = false;
  float Delay = 0.0f;

  void AfterPlay();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Ferrule
