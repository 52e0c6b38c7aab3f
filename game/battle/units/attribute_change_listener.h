#pragma once
// AttributeChangeListener: the base of components that follow chosen attributes of a set
// (the health bar, the hit blink, floating numbers). Begun on a set, it first reports each
// attribute of interest as it stands, with an all-zero modifier, so that a listener starts
// from the present values, and then every change of those attributes.
//
// Rules: BeginPlay on another set first stops watching the previous one; EndPlay stops
// watching. An attribute the set lacks is reported all zero.

#include <cstdint>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "framework/attributes/attribute_set.h"
#include "framework/attributes/big_attribute.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class AttributeChangeListener : public engine::Component {
 public:
  // Template data.
  std::vector<std::int32_t> m_attributesOfInterest;

  virtual void BeginPlay(Ferrule::AttributeSet* a_attributes);
  virtual void EndPlay();
  Ferrule::AttributeSet* Attributes() const { return m_attributes.Get(); }

 protected:
  virtual void OnAttributeChange(std::int32_t /*a_id*/, const Ferrule::Attribute& /*a_attrib*/,
                                 const Ferrule::AttributeModifier& /*a_mf*/) {}
  virtual void OnBigAttributeChange(std::int32_t /*a_id*/, const Ferrule::BigAttribute& /*a_attrib*/,
                                    const Ferrule::BigAttributeModifier& /*a_mf*/) {}

 private:
  bool IsOfInterest(std::int32_t a_id) const;
  void OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  void OnBigAttributeChangeEvent(const Ferrule::BigAttribute& a_attrib, const Ferrule::BigAttributeModifier& a_mf);

  engine::Ref<Ferrule::AttributeSet> m_attributes;
};

}  // namespace game
