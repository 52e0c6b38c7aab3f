/*
 * Ties one delayed call to the enabled state, so an object switched off early and reused is not
 * ended by a leftover call.
 */
#include "framework/components/destroy_or_disable_after_play.h"

#include "framework/extensions/extension_methods.h"
#include "platform/engine/routines/delayed_calls.h"

namespace Ferrule {

void DestroyOrDisableAfterPlay::OnEnable() {
  const engine::TimedEffect* effect = PS.Get();
  if (!effect) return;
  // Registered under this component, which is how CancelAll finds it.
  engine::DelayedCalls::After(*this, effect->PlayLength() + Delay, [this] { AfterPlay(); });
}

void DestroyOrDisableAfterPlay::OnDisable() { engine::DelayedCalls::CancelAll(*this); }

void DestroyOrDisableAfterPlay::AfterPlay() {
  if (bDestroy) {
    ExtensionMethods::CustomDestroy(&Owner());
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace Ferrule
