/*
 * Fires a skill's effects by id on two controllers and keeps its cooldown, which Use starts and
 * Update runs down.
 */
#include "framework/effects/skill.h"

#include "framework/effects/effects_controller.h"

namespace Ferrule {
namespace {

void Fire(const std::optional<std::vector<std::string>>& a_effects, const engine::Ref<engine::SceneObject>& a_instigator,
          const engine::Ref<EffectsController>& a_controller) {
  if (!a_effects) return;
  for (const std::string& effect : *a_effects) {
    // Looked up for each effect: activating one may end the controller.
    if (EffectsController* controller = a_controller.Get()) controller->ActivateEffect(a_instigator, effect);
  }
}

}  // namespace

float ASkill::CooldownRemainedPercent() const {
  // Written as a negation so that a cooldown that is not a number also gives 0 and is never
  // divided by.
  if (!(data.cooldown > 0.0f)) return 0.0f;
  return m_remainedCooldown / data.cooldown;
}

void ASkill::Use(const engine::Ref<engine::SceneObject>& a_instigator, const engine::Ref<EffectsController>& a_allyController,
                 const engine::Ref<EffectsController>& a_enemyController) {
  m_remainedCooldown = data.cooldown;
  Fire(data.allyEffects, a_instigator, a_allyController);
  Fire(data.enemyEffects, a_instigator, a_enemyController);
}

void ASkill::Update(float a_deltaTime) {
  // Not clamped: 0.1 left and a step of 0.25 give -0.15, which still means ready.
  if (m_remainedCooldown > 0.0f) m_remainedCooldown -= a_deltaTime;
}

}  // namespace Ferrule
