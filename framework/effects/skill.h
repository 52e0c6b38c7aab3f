#pragma once
// ASkill: one usable skill made from its definition (a copy of it): using it fires the
// definition's ally effects on one controller and its enemy effects on another, and starts
// its cooldown. Its owner counts the cooldown down with Update and decides when it may be
// used: Use itself checks neither the cooldown nor the unlock level.

#include <string>

#include "framework/effects/skill_data.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace Ferrule {

class EffectsController;

class ASkill {
 public:
  ASkill() = default;
  // A copy of a_data; the empty definition when there is none.
  explicit ASkill(const SkillData* a_data) : data(SkillData::CopyOf(a_data)) {}

  SkillData data;

  // Seconds until ready; 0 or less means ready. 0 at creation.
  float RemainedCooldown() const { return m_remainedCooldown; }
  void SetRemainedCooldown(float a_seconds) { m_remainedCooldown = a_seconds; }
  // The part of the cooldown still to run: 1 right after use, 0 when ready, not clamped.
  // 0 for a skill without a positive cooldown, which is always ready.
  float CooldownRemainedPercent() const;
  const std::string& ID() const { return data.id; }

  // Starts the cooldown, then activates each ally effect on a_allyController and each enemy
  // effect on a_enemyController, in list order. A missing or destroyed controller gets none.
  void Use(const engine::Ref<engine::SceneObject>& a_instigator, const engine::Ref<EffectsController>& a_allyController,
           const engine::Ref<EffectsController>& a_enemyController);
  // Counts the cooldown down while it is above 0; it may end a little below 0.
  void Update(float a_deltaTime);

 private:
  float m_remainedCooldown = 0.0f;
};

}  // namespace Ferrule
