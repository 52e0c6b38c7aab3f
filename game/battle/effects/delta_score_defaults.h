#pragma once
// The values a floating number starts from before a caller changes some of them: no number,
// white, direction 0, no postfix, 1 s, 128 units outward, font size 48.

#include "game/core/interfaces/battle_interfaces.h"

namespace game {

inline DeltaScoreShowData DefaultDeltaScoreShowData() {
  DeltaScoreShowData data;
  data.delta = 0;
  data.color = engine::Color::White();
  data.index = 0;
  data.postfix.clear();
  data.duration = 1.0f;
  data.radius = 128.0f;
  data.fontSize = 48.0f;
  data.outwardFlag = true;
  return data;
}

}  // namespace game
