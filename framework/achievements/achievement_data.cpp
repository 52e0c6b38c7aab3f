/*
 * Treats the unclaimed levels as a queue: new ones join at the back and a claim takes the front.
 * The item itself is not kept in the queue but looked up in the table when it is asked for.
 */
#include "framework/achievements/achievement_data.h"

#include <algorithm>

#include "framework/achievements/achievements_config.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

std::optional<Item> AchievementData::GetCurrentReward(const AchievementsConfig* a_config) const {
  if (!HasUnclaimedReward()) return reward;
  return a_config ? a_config->GetRewardForLevel(id, unclaimedReward->front()) : std::nullopt;
}

std::optional<Item> AchievementData::ClaimReward(const AchievementsConfig* a_config) {
  if (!HasUnclaimedReward()) return std::nullopt;
  // Read before the erase, since the lookup uses the front level. That level is removed even when
  // the lookup gives no item.
  std::optional<Item> current = GetCurrentReward(a_config);
  unclaimedReward->erase(unclaimedReward->begin());
  return current;
}

void AchievementData::AddUnclaimedReward(std::int32_t a_level) {
  if (!unclaimedReward) unclaimedReward.emplace();
  if (std::find(unclaimedReward->begin(), unclaimedReward->end(), a_level) != unclaimedReward->end()) {
    engine::Log::Warning("Already contains unclaimed reward level entry!");
    return;
  }
  unclaimedReward->push_back(a_level);
}

}  // namespace Ferrule
