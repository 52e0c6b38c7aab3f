#pragma once
// TrophyRoadConfig: the authored trophy road: the score at which each level begins (a
// curve of the level), the reward of each level by index, and the key the player's road is
// stored under.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "framework/utils/curves.h"
#include "framework/utils/int2.h"
#include "framework/utils/int3.h"

namespace Ferrule {

struct TrophyRoadConfig {
  std::string saveKey;
  std::optional<std::vector<Item>> rewards;  // by level index
  QuadraticFunction requirements;            // Q(level): the score at which the level begins

  // (Q(level), Q(level + 1)), each evaluated in single precision and taken to the nearest
  // integer, halves to even (saturating at the 32-bit range).
  Int2 GetLevelBounds(std::int32_t a_level) const;
  // (lower, lower, upper): a progress standing at the start of the level.
  Int3 GetLevelBoundsVec3(std::int32_t a_level) const;
  // The configured reward itself, or null when there is no list or the level is outside it.
  const Item* GetRewardForLevel(std::int32_t a_level) const;
};

}  // namespace Ferrule
