#pragma once
// TrophyRoadStatics: loading and making the player's trophy road, and reading its progress.

#include <memory>

#include "framework/trophy/trophy_road.h"
#include "framework/trophy/trophy_road_config.h"
#include "framework/utils/int3.h"

namespace Ferrule {

class TrophyRoadStatics {
 public:
  // The road stored under the configuration's key, re-read against the configuration. A
  // missing, unreadable or invalid stored road is replaced by New (which stores it). Null,
  // with the error "Something went wrong!", without a configuration.
  static std::unique_ptr<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> a_config);
  // A road at level 0 standing at score 0 with the bounds of level 0 and no unclaimed
  // level, read once and stored. Null, with the error "Unable to init Trophy road! Please
  // fix it!", without a configuration.
  static std::unique_ptr<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> a_config);
  // The road exists, and its level and its bounds x and z are not negative.
  static bool IsValid(const TrophyRoad* a_road);
  // Where the score stands between the bounds: (y − x) ÷ (z − x), 0 when z = x.
  static float NormalizedProgress(const Int3& a_data);
};

}  // namespace Ferrule
