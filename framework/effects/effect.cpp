/*
 * Supplies the countdown that derived effects build on: OnAdd fills it and Tick drains it.
 */
#include "framework/effects/effect.h"

#include <utility>

namespace Ferrule {

AEffect::AEffect(std::shared_ptr<const EffectData> a_data)
    : m_data(a_data ? std::move(a_data) : std::make_shared<const EffectData>()) {}

void AEffect::Activate(const engine::Ref<engine::SceneObject>& /*a_instigator*/) {}

void AEffect::OnAdd(AttributeSet& /*a_unit*/) { m_remainedDuration = Duration(); }

void AEffect::Tick(float a_deltaTime) {
  // The last step may overshoot: 0.1 left minus 0.25 gives -0.15, and later ticks leave that
  // unchanged.
  if (m_remainedDuration > 0.0f) m_remainedDuration -= a_deltaTime;
}

void AEffect::OnRemove(AttributeSet& /*a_unit*/) {}

}  // namespace Ferrule
