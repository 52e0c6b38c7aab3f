#pragma once
// AchievementData: one level of one achievement in the authored table, and also the
// player's record of one achievement (its current level entry with the player's progress,
// update time and the levels whose rewards are earned but not yet claimed, oldest first).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "framework/utils/int2.h"
#include "platform/engine/clock/date_time.h"

namespace Ferrule {

class AchievementsConfig;

struct AchievementData {
  std::string id;
  std::int32_t level = 0;
  Int2 minMax;                      // the progress range of this level: from x, up to y
  std::int32_t currentProgress = 0;
  std::optional<Item> reward;       // the reward of this level
  std::string payLoad;              // free data of the entry
  engine::DateTime lastUpdateDT = engine::DateTime::MinValue(engine::DateKind::Utc);  // UTC
  std::optional<std::vector<std::int32_t>> unclaimedReward;

  // Without unclaimed levels, this record's own reward; otherwise a copy of the table's
  // reward for the first unclaimed level (none without a table).
  std::optional<Item> GetCurrentReward(const AchievementsConfig* a_config) const;
  // The current reward, taking the first unclaimed level out; none without unclaimed levels.
  std::optional<Item> ClaimReward(const AchievementsConfig* a_config);
  // Appends the level (making the list); a level already listed logs the warning
  // "Already contains unclaimed reward level entry!" and is not added twice.
  void AddUnclaimedReward(std::int32_t a_level);
  bool HasUnclaimedReward() const { return unclaimedReward && !unclaimedReward->empty(); }
  int GetUnclaimedRewardsAmount() const { return unclaimedReward ? static_cast<int>(unclaimedReward->size()) : 0; }
};

}  // namespace Ferrule
