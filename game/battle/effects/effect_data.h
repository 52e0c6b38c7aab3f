#pragma once
// Helpers the effect components share: the postfix icons of numbers, the scaled copy of the
// default floating number, and the test of a name against a list of interest.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/effects/delta_score_defaults.h"
#include "game/battle/effects/sorting_order.h"
#include "game/core/constants/constants.h"

namespace game::EffectData {

inline std::string AttributeIcon(std::int32_t a_id) {
  return "<sprite name=ATTRIBUTE_" + Constants::NameOf(static_cast<Constants::EAttributes>(a_id)) + ">";
}

// The default floating number with its font size, duration and radius scaled.
inline DeltaScoreShowData Scaled(float a_fontSizeCoef, float a_durationCoef, float a_radiusCoef) {
  DeltaScoreShowData data = DefaultDeltaScoreShowData();
  data.fontSize = static_cast<float>(RoundToInt32(data.fontSize * a_fontSizeCoef));
  data.duration *= a_durationCoef;
  data.radius *= a_radiusCoef;
  return data;
}

inline bool Contains(const std::vector<std::string>& a_list, const std::string& a_name) {
  return std::find(a_list.begin(), a_list.end(), a_name) != a_list.end();
}

}  // namespace game::EffectData
