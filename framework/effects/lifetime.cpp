/*
 * Adds up game time frame by frame and gives the owner up in the frame that reaches the lifetime.
 */
#include "framework/effects/lifetime.h"

#include "framework/extensions/extension_methods.h"
#include "platform/engine/time/time.h"

namespace Ferrule {

void Lifetime::Update() {
  if (lifetime <= 0.0f) return;
  m_timer += engine::Time::DeltaTime();
  if (m_timer < lifetime) return;
  m_timer = 0.0f;
  ExtensionMethods::CustomDestroy(&Owner());
}

}  // namespace Ferrule
