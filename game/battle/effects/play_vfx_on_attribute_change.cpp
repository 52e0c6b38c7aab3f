/*
 * Filters attribute changes by their sign and by the value they leave, then takes an effect from
 * the object pool. Float and big attributes both end in Play, which picks the tag.
 */
#include "game/battle/effects/play_vfx_on_attribute_change.h"

#include "framework/pool/object_pool.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/random/global_random.h"

namespace game {
namespace {

float Jitter(float a_range) { return engine::GlobalRandom::Get().FloatInRange(-a_range, a_range); }

}  // namespace

void PlayVFXOnAttributeChange::OnEnable() {
  Ferrule::AttributeSet* set = m_attributeSet.Get();
  if (!set) set = GetComponentInParent<Ferrule::AttributeSet>();
  BeginPlay(set);
}

void PlayVFXOnAttributeChange::OnDisable() { EndPlay(); }

void PlayVFXOnAttributeChange::OnAttributeChange(std::int32_t /*a_id*/, const Ferrule::Attribute& a_attrib,
                                                 const Ferrule::AttributeModifier& a_mf) {
  // The attribute already holds the result of the change: 100 hit by -100 arrives here as 0 and
  // plays nothing.
  if (a_attrib.currentValue > 0.0f && a_mf.value != 0.0f) Play(a_mf.value > 0.0f);
}

void PlayVFXOnAttributeChange::OnBigAttributeChange(std::int32_t /*a_id*/, const Ferrule::BigAttribute& a_attrib,
                                                    const Ferrule::BigAttributeModifier& a_mf) {
  if (a_attrib.value > 0 && a_mf.value != 0) Play(a_mf.value > 0);
}

void PlayVFXOnAttributeChange::Play(bool a_positive) {
  const std::string& tag = a_positive ? m_onPositiveChange : m_onNegativeChange;
  if (tag.empty()) return;
  // Drawn after the check for an empty tag, so a change that plays nothing takes no numbers from
  // the shared random generator.
  const engine::Vec3 random{Jitter(m_rndOffset.x), Jitter(m_rndOffset.y), Jitter(m_rndOffset.z)};
  Ferrule::TheObjectPool::Get(tag, GetTransform().Position() + m_offset + random, 0.0f, true);
}

}  // namespace game
