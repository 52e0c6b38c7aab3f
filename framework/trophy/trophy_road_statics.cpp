/*
 * Builds configured roads, from the stored record or from level 0, and works out how far a score
 * lies between its bounds. Load falls back to New, and both attach the configuration before they
 * call OnProgressChange, which needs it and also saves the road.
 */
#include "framework/trophy/trophy_road_statics.h"

#include <cstdint>
#include <utility>

#include "framework/persistence/persistence.h"
#include "framework/trophy/trophy_json.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

std::unique_ptr<TrophyRoad> TrophyRoadStatics::Load(std::shared_ptr<const TrophyRoadConfig> a_config) {
  if (!a_config) {
    engine::Log::Error("Something went wrong!");
    return nullptr;
  }
  auto road = std::make_unique<TrophyRoad>();
  // An unreadable record is logged and kept aside by Persistence before New stores over it.
  if (Persistence::ReadEncrypted(a_config->saveKey, *road) != StoredRead::Loaded || !IsValid(road.get())) {
    return New(std::move(a_config));
  }
  // The record carries no configuration, so it is attached here, after its key has served for the
  // read. The score is then read again, and the level is worked out anew only if the score has
  // reached the stored z.
  road->myConfig = std::move(a_config);
  road->OnProgressChange();
  return road;
}

std::unique_ptr<TrophyRoad> TrophyRoadStatics::New(std::shared_ptr<const TrophyRoadConfig> a_config) {
  if (!a_config) {
    engine::Log::Error("Unable to init Trophy road! Please fix it!");
    return nullptr;
  }
  auto road = std::make_unique<TrophyRoad>();
  const Int2 bounds = a_config->GetLevelBounds(0);
  road->currentLevel = 0;
  road->currentProgress = {bounds.x, 0, bounds.y};
  road->unclaimedReward.emplace();
  road->myConfig = std::move(a_config);
  road->OnProgressChange();
  return road;
}

bool TrophyRoadStatics::IsValid(const TrophyRoad* a_road) {
  return a_road && a_road->currentLevel >= 0 && a_road->currentProgress.x >= 0 && a_road->currentProgress.z >= 0;
}

float TrophyRoadStatics::NormalizedProgress(const Int3& a_data) {
  if (a_data.z == a_data.x) return 0.0f;
  // The differences are taken in 64 bits: bounds far apart do not fit a 32-bit difference.
  const auto done = static_cast<float>(static_cast<std::int64_t>(a_data.y) - a_data.x);
  const auto span = static_cast<float>(static_cast<std::int64_t>(a_data.z) - a_data.x);
  // Not clamped: bounds 400 and 900 with a score of 100 give -300 / 500 = -0.6.
  return done / span;
}

}  // namespace Ferrule
