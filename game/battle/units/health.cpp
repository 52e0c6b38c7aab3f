/*
 * Turns a hit, direct or by trigger, into an ADD on the big HEALTH attribute.
 */
#include "game/battle/units/health.h"

#include "framework/components/team_tag.h"
#include "game/core/constants/constants.h"
#include "platform/engine/physics/collider.h"

namespace game {

void Health::ApplyDeltaHealth(const DeltaHealth* a_deltaHealth) {
  Ferrule::AttributeSet* set = m_attributes.Get();
  if (!a_deltaHealth || !set) return;
  Ferrule::BigAttributeModifier modifier;
  modifier.attribute = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);
  modifier.type = Ferrule::EModifierType::ADD;
  modifier.value = a_deltaHealth->delta;
  // The value is applied whole: a delta of -5 over 1 takes 5 health. Unit's clamp passes over a
  // modifier whose divider is zero.
  modifier.divider = 1;
  set->ApplyBigAttributeModifier(modifier);
}

void Health::OnTriggerEnter2D(engine::Collider2D& a_other) {
  if (!Ferrule::TeamTagStatics::IsEnemyTeam(engine::Ref<engine::SceneObject>(&Owner()),
                                            engine::Ref<engine::SceneObject>(&a_other.Owner()))) {
    return;
  }
  // A collider without a DeltaHealth yields null, which ApplyDeltaHealth ignores.
  ApplyDeltaHealth(a_other.Owner().GetComponent<DeltaHealth>());
}

}  // namespace game
