/*
 * Turns attribute changes into requests for floating numbers. Both handlers filter by sign and
 * then call Play: a float change travels as the delta, while a big one is formatted here into the
 * postfix and leaves the delta at 0. Play adds colour, direction and position.
 */
#include "game/battle/effects/play_delta_score_on_attribute_change.h"

#include "framework/bignum/big_num_statics.h"
#include "game/battle/effects/effect_data.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void PlayDeltaScoreOnAttributeChange::OnEnable() {
  Ferrule::AttributeSet* set = m_attributeSet.Get();
  if (!set) set = GetComponentInParent<Ferrule::AttributeSet>();
  BeginPlay(set);
}

void PlayDeltaScoreOnAttributeChange::OnDisable() { EndPlay(); }

void PlayDeltaScoreOnAttributeChange::OnAttributeChange(std::int32_t a_id, const Ferrule::Attribute& /*a_attrib*/,
                                                        const Ferrule::AttributeModifier& a_mf) {
  const float value = a_mf.value;
  // Dropping 0 also keeps the first report of the present values, which comes with an empty
  // modifier, from showing.
  if (value == 0.0f || (value > 0.0f && !m_positiveChangeToo)) return;
  Play(value < 0.0f, value, EffectData::AttributeIcon(a_id));
}

void PlayDeltaScoreOnAttributeChange::OnBigAttributeChange(std::int32_t a_id, const Ferrule::BigAttribute& /*a_attrib*/,
                                                           const Ferrule::BigAttributeModifier& a_mf) {
  // The change an ADD makes: a float modifier in its big form carries a divider.
  mpz_class value = a_mf.value;
  // The quotient is cut toward zero: -250000 over 100000 shows -2, and -99999 becomes 0 and shows
  // nothing. A divider of 0 is left out, as dividing by it would crash.
  if (a_mf.type == Ferrule::EModifierType::ADD && a_mf.divider != 0 && a_mf.divider != 1) mpz_tdiv_q(value.get_mpz_t(), a_mf.value.get_mpz_t(), a_mf.divider.get_mpz_t());
  if (value == 0 || (value > 0 && !m_positiveChangeToo)) return;
  Play(value < 0, 0.0f, Ferrule::BigNumStatics::ToUIString(value) + EffectData::AttributeIcon(a_id));
}

void PlayDeltaScoreOnAttributeChange::Play(bool a_decrease, float a_delta, std::string a_postfix) {
  DeltaScoreShowData data = EffectData::Scaled(m_fontSizeCoef, m_durationCoef, m_radiusCoef);
  data.delta = a_delta;
  const std::size_t slot = a_decrease ? 0 : 1;
  data.color = slot < m_colors.size() ? m_colors[slot] : engine::Color::White();
  data.index = m_index;
  data.postfix = std::move(a_postfix);
  OrvaneStatics::PlayVFXDeltaScore(GetTransform().Position() + m_offset, data);
}

}  // namespace game
