#include "framework/trophy/trophy_road_config.h"

#include "framework/utils/float_to_int.h"

namespace Ferrule {

Int2 TrophyRoadConfig::GetLevelBounds(std::int32_t a_level) const {
  // The next level is counted in 64 bits: the last 32-bit level has a next one too.
  const float level = static_cast<float>(a_level);
  const float next = static_cast<float>(static_cast<std::int64_t>(a_level) + 1);
  return {RoundToInt32(requirements.Value(level)), RoundToInt32(requirements.Value(next))};
}

Int3 TrophyRoadConfig::GetLevelBoundsVec3(std::int32_t a_level) const {
  const Int2 bounds = GetLevelBounds(a_level);
  return {bounds.x, bounds.x, bounds.y};
}

const Item* TrophyRoadConfig::GetRewardForLevel(std::int32_t a_level) const {
  if (!rewards || a_level < 0 || static_cast<std::size_t>(a_level) >= rewards->size()) return nullptr;
  return &(*rewards)[static_cast<std::size_t>(a_level)];
}

}  // namespace Ferrule
