/*
 * Ties a component to one attribute set at a time and passes on changes of the chosen ids.
 * BeginPlay subscribes first and then replays the present values through the same virtual methods
 * that later changes use, so a derived class needs one code path for both.
 */
#include "game/battle/units/attribute_change_listener.h"

#include <algorithm>

namespace game {

void AttributeChangeListener::BeginPlay(Ferrule::AttributeSet* a_attributes) {
  EndPlay();
  m_attributes = a_attributes;
  if (a_attributes) {
    a_attributes->e_onAttributeChange.Add(this, &AttributeChangeListener::OnAttributeChangeEvent);
    a_attributes->e_onBigAttributeChange.Add(this, &AttributeChangeListener::OnBigAttributeChangeEvent);
  }
  const engine::Ref<AttributeChangeListener> self(this);
  // The loop walks a copy because an override may change the list or destroy this component; the
  // Ref is tested after each call for the second case, before a member is read again.
  for (const std::int32_t id : std::vector<std::int32_t>(m_attributesOfInterest)) {
    const Ferrule::AttributeSet* set = m_attributes.Get();
    // The modifier of this first report has a zero divider and value, so an override must not
    // divide by it.
    OnAttributeChange(id, set ? set->GetAttribute(id) : Ferrule::Attribute{}, Ferrule::AttributeModifier{});
    if (!self) return;
    OnBigAttributeChange(id, set ? set->GetBigAttribute(id) : Ferrule::BigAttribute{}, Ferrule::BigAttributeModifier{0, {}, 0, 0, {}});
    if (!self) return;
  }
}

void AttributeChangeListener::EndPlay() {
  if (Ferrule::AttributeSet* set = m_attributes.Get()) {
    set->e_onBigAttributeChange.Remove(this, &AttributeChangeListener::OnBigAttributeChangeEvent);
    set->e_onAttributeChange.Remove(this, &AttributeChangeListener::OnAttributeChangeEvent);
  }
  m_attributes.Reset();
}

bool AttributeChangeListener::IsOfInterest(std::int32_t a_id) const {
  return std::find(m_attributesOfInterest.begin(), m_attributesOfInterest.end(), a_id) != m_attributesOfInterest.end();
}

void AttributeChangeListener::OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) {
  if (IsOfInterest(a_attrib.id)) OnAttributeChange(a_attrib.id, a_attrib, a_mf);
}

void AttributeChangeListener::OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib,
                                                        const Ferrule::BigAttributeModifier& a_mf) {
  if (IsOfInterest(a_attrib.id)) OnBigAttributeChange(a_attrib.id, a_attrib, a_mf);
}

}  // namespace game
