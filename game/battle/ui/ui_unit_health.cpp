/*
 * Turns health changes into a bar's fill and visibility, measured against the largest health seen
 * so far.
 */
#include "game/battle/ui/ui_unit_health.h"

#include "framework/bignum/big_num_statics.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

}  // namespace

void UIUnitHealth::OnCreate() {
  Ferrule::AttributeSet* set = m_attributeSet.Get();
  // A set given by hand wins over the one found among the parents.
  if (!set) set = GetComponentInParent<Ferrule::AttributeSet>();
  BeginPlay(set);
}

void UIUnitHealth::OnDestroy() { EndPlay(); }

void UIUnitHealth::OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& a_attrib,
                                        const Ferrule::BigAttributeModifier& /*a_mf*/) {
  if (a_id != kHealth) return;
  const mpz_class& value = a_attrib.value;
  engine::Slider* slider = m_slider.Get();
  // The maximum starts at 0, so the first positive health becomes the maximum and hides the bar.
  // It must grow before the ratio is taken, or the ratio could pass 1.
  if (value > m_maxValue) {
    m_maxValue = value;
    if (slider) slider->SetRange(0.0f, 1.0f);
  }
  if (slider) slider->SetValue(Ferrule::BigNumStatics::BigIntegerRatio(value, m_maxValue), false);
  Owner().SetActive(value > 0 && value < m_maxValue);
}

}  // namespace game
