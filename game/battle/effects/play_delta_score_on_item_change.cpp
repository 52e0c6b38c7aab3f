/*
 * Listens to two store events while enabled and turns gains into floating numbers. An item gain
 * goes to Play as a delta; a big number is formatted first and goes as postfix with a delta of 0.
 * Both advance the same m_index, so they share one circle of directions.
 */
#include "game/battle/effects/play_delta_score_on_item_change.h"

#include "framework/bignum/big_num_statics.h"
#include "game/battle/effects/effect_data.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/statics/orvane_statics.h"

namespace game {
namespace {

constexpr std::int32_t kDirections = 8;

}  // namespace

// Each Add has a Remove with the same object and method. One left behind would keep calling a
// component that is disabled or gone.
void PlayDeltaScoreOnItemChange::ToggleSubsToGameWideEvents(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &PlayDeltaScoreOnItemChange::OnItemChangeEvent);
    GameWideEvents::e_onBigNumChange.Add(this, &PlayDeltaScoreOnItemChange::OnBigNumChangeEvent);
  } else {
    GameWideEvents::e_onBigNumChange.Remove(this, &PlayDeltaScoreOnItemChange::OnBigNumChangeEvent);
    GameWideEvents::e_onItemChange.Remove(this, &PlayDeltaScoreOnItemChange::OnItemChangeEvent);
  }
}

void PlayDeltaScoreOnItemChange::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool /*a_newFlag*/) {
  if (a_delta <= 0 || !EffectData::Contains(m_typesOfInterest, a_current.type) ||
      !EffectData::Contains(m_idsOfInterest, a_current.id)) {
    return;
  }
  Play(static_cast<float>(a_delta), "<sprite name=" + a_current.type + "_" + a_current.id + ">");
}

void PlayDeltaScoreOnItemChange::OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta) {
  if (a_delta.amount <= 0 || !EffectData::Contains(m_idsOfInterest, a_current.id)) return;
  // With a delta of 0 the text is the postfix alone, so the plus sign is written here: 1500 gives
  // "+1.50K".
  Play(0.0f, "+" + Ferrule::BigNumStatics::ToUIString(&a_delta) + "<sprite name=BIGNUM_" + a_current.id + ">");
}

void PlayDeltaScoreOnItemChange::Play(float a_delta, std::string a_postfix) {
  DeltaScoreShowData data = EffectData::Scaled(m_fontSizeCoef, m_durationCoef, m_radiusCoef);
  data.delta = a_delta;
  data.color = m_color;
  data.index = m_index;
  data.postfix = std::move(a_postfix);
  OrvaneStatics::PlayVFXDeltaScore(GetTransform().Position() + m_offset, data);
  // The remainder first, so that no start value overflows.
  m_index = ((m_index % kDirections) + 1) % kDirections;
}

}  // namespace game
