/*
 * Turns score changes into levels, unclaimed rewards and score bounds. Init, UpdateProgress and
 * SetProgress all end in OnProgressChange, which finds the level on the curve, queues the levels
 * gained, saves and then raises the event. ClaimReward later takes levels off that queue and saves
 * without raising it. The configuration has to be set first, since the curve, the rewards and the
 * save key come from it.
 */
#include "framework/trophy/trophy_road.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/persistence/persistence.h"
#include "framework/trophy/trophy_json.h"
#include "framework/utils/float_to_int.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

TrophyRoad::TrophyRoad(const TrophyRoad* a_other) {
  if (!a_other) return;
  myConfig = a_other->myConfig;
  currentLevel = a_other->currentLevel;
  currentProgress = a_other->currentProgress;
  unclaimedReward = a_other->unclaimedReward;
}

void TrophyRoad::Init(std::shared_ptr<const TrophyRoadConfig> a_config) {
  myConfig = std::move(a_config);
  OnProgressChange();
}

std::int32_t TrophyRoad::UpdateProgress(std::int32_t a_delta) {
  // Widened before the addition: 2147483646 + 10 does not fit 32 bits, and signed overflow is
  // undefined.
  const std::int64_t score = static_cast<std::int64_t>(currentProgress.y) + a_delta;
  currentProgress.y = SaturateItemAmount(score, [] { return std::string("trophy road score"); });
  return OnProgressChange();
}

std::int32_t TrophyRoad::SetProgress(std::int32_t a_newValue) {
  currentProgress.y = a_newValue;
  return OnProgressChange();
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
  std::vector<Item> rewards;
  if (!unclaimedReward) return rewards;
  rewards.reserve(unclaimedReward->size());
  // A level without a reward still adds an entry, so entry i of the result belongs to entry i of
  // the unclaimed levels.
  for (const std::int32_t level : *unclaimedReward) rewards.push_back(Item::CopyOf(GetRewardItem(level)));
  return rewards;
}

const Item* TrophyRoad::GetRewardItem(std::int32_t a_levelIndex) const {
  return myConfig ? myConfig->GetRewardForLevel(a_levelIndex) : nullptr;
}

bool TrophyRoad::ClaimReward(std::int32_t a_levelIndex, std::optional<Item>& o_reward) {
  o_reward.reset();
  if (!unclaimedReward) return false;
  const auto it = std::find(unclaimedReward->begin(), unclaimedReward->end(), a_levelIndex);
  if (it == unclaimedReward->end()) return false;
  unclaimedReward->erase(it);
  const Item* reward = GetRewardItem(a_levelIndex);
  if (!reward) return false;
  o_reward = *reward;
  Save();
  return true;
}

bool TrophyRoad::Save() const {
  if (!myConfig || myConfig->saveKey.empty()) {
    engine::Log::Error("Trophy road cannot be stored: it has no configuration or no key");
    return false;
  }
  return Persistence::SaveEncrypted(myConfig->saveKey, *this);
}

std::int32_t TrophyRoad::OnProgressChange() {
  if (!myConfig) {
    engine::Log::Error("Trophy road has no configuration; its progress was not read");
    return 0;
  }
  std::int32_t deltaLevel = 0;
  // Below z the curve is not consulted, which is also why a falling score keeps its level: at
  // level 2 with z = 900, a score of 100 skips this block.
  if (currentProgress.y >= currentProgress.z) {
    const float root = myConfig->requirements.GetPositiveRootFor(static_cast<float>(currentProgress.y));
    // A curve that never reaches the score gives no level; a negative one would make the
    // stored road unreadable.
    const std::int32_t newLevel = std::isnan(root) ? currentLevel : std::max(FloorToInt32(root), 0);
    // Negative when the curve leads to a lower level; the loop then adds nothing and the levels
    // already queued stay. The loop counts from the old level, so currentLevel may change only
    // after it.
    const std::int64_t gained = static_cast<std::int64_t>(newLevel) - currentLevel;
    for (std::int64_t i = 1; i <= gained; ++i) AddRewardIndex(static_cast<std::int32_t>(currentLevel + i));
    deltaLevel = SaturateItemAmount(gained, [] { return std::string("trophy road levels gained"); });
    currentLevel = newLevel;
    const Int2 bounds = myConfig->GetLevelBounds(currentLevel);
    currentProgress.x = bounds.x;
    currentProgress.z = bounds.y;
  }
  // Runs below z too, since y may have changed, and before the event, so the save is attempted
  // before listeners run.
  Save();
  e_onTrophyRoadProgress.Raise(currentLevel, deltaLevel, currentProgress, unclaimedReward);
  return deltaLevel;
}

void TrophyRoad::AddRewardIndex(std::int32_t a_level) {
  if (!unclaimedReward) unclaimedReward.emplace();
  std::vector<std::int32_t>& levels = *unclaimedReward;
  // Levels gained come in ascending order: the common case is a plain append, which keeps a
  // road that gains many levels at once from sorting once per level.
  if (levels.empty() || a_level > levels.back()) {
    levels.push_back(a_level);
    return;
  }
  // A level at or below the last entry can come up when the road fell back and climbed again. One
  // already listed is ignored; otherwise {1, 3} with 2 becomes {1, 2, 3}.
  if (std::find(levels.begin(), levels.end(), a_level) != levels.end()) return;
  levels.push_back(a_level);
  std::sort(levels.begin(), levels.end());
}

}  // namespace Ferrule
