#pragma once
// PlayDeltaScoreOnAttributeChange: shows a floating number where its object stands for each
// change of a watched attribute: decreases always, increases only when m_positiveChangeToo.
// A float change shows the rounded change and the attribute's icon; a big change shows the
// change in its short form (with its minus sign) and the icon. Its direction never changes.
//
// Rules: it watches m_attributeSet, or the set on its object or a parent when none is given,
// from its enabling to its disabling. Missing colours give white.

#include <cstdint>
#include <vector>

#include "game/battle/units/attribute_change_listener.h"
#include "platform/engine/core/math.h"

namespace game {

class PlayDeltaScoreOnAttributeChange : public AttributeChangeListener {
 public:
  // Template data.
  engine::Ref<Ferrule::AttributeSet> m_attributeSet;
  engine::Vec3 m_offset;  // added to the object's position
  float m_fontSizeCoef = 1.0f;
  float m_durationCoef = 1.0f;
  float m_radiusCoef = 1.0f;
  std::vector<engine::Color> m_colors;  // 0: decreases, 1: increases
  bool m_positiveChangeToo = false;
  std::int32_t m_index = 0;  // direction

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAttributeChange(std::int32_t a_id, const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf) override;
  void OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib,
                            const Ferrule::BigAttributeModifier& a_mf) override;

 private:
  void Play(bool a_decrease, float a_delta, std::string a_postfix);
};

}  // namespace game
