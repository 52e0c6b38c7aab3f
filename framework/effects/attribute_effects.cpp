/*
 * Implements two effect kinds that differ in whether they change an attribute's value or its
 * maximum. Both parse their payload once, at construction, through ModifiersOf. OnAdd and OnRemove
 * then walk the same stored list, so what is reverted matches what was applied even if the
 * definition changes in between.
 */
#include "framework/effects/attribute_effects.h"

#include <utility>

#include "framework/attributes/attribute_modifiers_statics.h"
#include "framework/attributes/attribute_set.h"

namespace Ferrule {
namespace {

std::vector<AttributeModifier> ModifiersOf(const EffectData& a_data) {
  std::vector<AttributeModifier> modifiers;
  if (!a_data.payload) return modifiers;
  for (const std::string& entry : *a_data.payload) {
    const std::optional<AttributeModifier> modifier = EffectData::ParseModifier(entry);
    if (modifier && modifier->attribute != -1) modifiers.push_back(*modifier);
  }
  return modifiers;
}

}  // namespace

// The list is read from m_data because a_data has been moved from by then. The base is built first
// and replaces a null definition with an empty one, so the dereference is valid.
EffectAttrbuteMF::EffectAttrbuteMF(std::shared_ptr<const EffectData> a_data)
    : AEffect(std::move(a_data)), m_mfs(ModifiersOf(*m_data)) {}

void EffectAttrbuteMF::OnAdd(AttributeSet& a_unit) {
  // The base call starts the countdown; without it a timed effect would keep 0 seconds.
  AEffect::OnAdd(a_unit);
  for (const AttributeModifier& modifier : m_mfs) a_unit.ApplyAttributeModifier(modifier);
}

void EffectAttrbuteMF::OnRemove(AttributeSet& a_unit) {
  for (const AttributeModifier& modifier : m_mfs) a_unit.ApplyAttributeModifier(AttributeModifiersStatics::Revert(modifier));
}

EffectAttributeMaxValueMF::EffectAttributeMaxValueMF(std::shared_ptr<const EffectData> a_data)
    : AEffect(std::move(a_data)), m_mfs(ModifiersOf(*m_data)) {}

void EffectAttributeMaxValueMF::OnAdd(AttributeSet& a_unit) {
  AEffect::OnAdd(a_unit);
  for (const AttributeModifier& modifier : m_mfs) a_unit.ApplyAttributeMaxValueModifier(modifier);
}

void EffectAttributeMaxValueMF::OnRemove(AttributeSet& a_unit) {
  for (const AttributeModifier& modifier : m_mfs) {
    a_unit.ApplyAttributeMaxValueModifier(AttributeModifiersStatics::Revert(modifier));
  }
}

}  // namespace Ferrule
