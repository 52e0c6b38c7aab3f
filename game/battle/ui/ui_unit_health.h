#pragma once
// UIUnitHealth: the health bar over a unit: the fraction of the largest big HEALTH seen so
// far, shown only while the unit is hurt and alive (0 < health < that largest value).
//
// Rules: it watches m_attributeSet, or the set on its object or a parent when none is given,
// from its creation to its destruction; the largest value only grows.

#include <gmpxx.h>

#include "game/battle/units/attribute_change_listener.h"

namespace engine {
class Slider;
}

namespace game {

class UIUnitHealth : public AttributeChangeListener {
 public:
  // Template data.
  engine::Ref<Ferrule::AttributeSet> m_attributeSet;
  engine::Ref<engine::Slider> m_slider;

  const mpz_class& MaxValue() const { return m_maxValue; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib,
                            const Ferrule::BigAttributeModifier& a_mf) override;

 private:
  mpz_class m_maxValue;
};

}  // namespace game
