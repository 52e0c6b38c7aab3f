#pragma once
// PlayVFXOnAttributeChange: plays a pooled effect near its object when a watched attribute
// changes while its value is above 0: one tag for increases, one for decreases, placed at
// the object's position + m_offset + a random offset within +-m_rndOffset on each axis.
//
// Rules: it watches m_attributeSet, or the set on its object or a parent when none is given,
// from its enabling to its disabling. An empty tag, a missing or exhausted pool plays nothing.

#include <string>

#include "game/battle/units/attribute_change_listener.h"
#include "platform/engine/core/math.h"

namespace game {

class PlayVFXOnAttributeChange : public AttributeChangeListener {
 public:
  // Template data.
  engine::Ref<Ferrule::AttributeSet> m_attributeSet;
  std::string m_onPositiveChange;  // pool tags
  std::string m_onNegativeChange;
  engine::Vec3 m_offset;
  engine::Vec3 m_rndOffset;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAttributeChange(std::int32_t a_id, const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) override;
  void OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib,
                            const Ferrule::BigAttributeModifier& a_mf) override;

 private:
  void Play(bool a_positive);
};

}  // namespace game
