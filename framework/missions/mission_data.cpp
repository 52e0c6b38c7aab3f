/*
 * Moves a mission from counting to complete to claimed. Reports go through NextCount into the
 * progress, reaching the target completes the mission, and only then does ClaimReward hand out the
 * item.
 */
#include "framework/missions/mission_data.h"

#include <limits>

#include "platform/engine/log/log.h"

namespace Ferrule {

MissionData MissionData::CopyOf(const MissionData& a_source) {
  MissionData copy = a_source;
  // A small target can round down to 0, giving progress (0, 0); no report is needed to finish such
  // a mission.
  if (copy.state == EState::ACTIVE && copy.progress.x >= copy.progress.y) copy.state = EState::COMPLETE;
  return copy;
}

std::int32_t NextCount(std::int32_t a_current, std::int32_t a_value, bool a_setFlag) {
  if (a_setFlag) return a_value;
  // Adding in 64 bits can't overflow, so the sum can be compared with the limits before it is
  // narrowed.
  const std::int64_t sum = static_cast<std::int64_t>(a_current) + a_value;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

void MissionData::UpdateProgress(std::int32_t a_value, bool a_setFlag) {
  progress.x = NextCount(progress.x, a_value, a_setFlag);
  if (progress.x >= progress.y) state = EState::COMPLETE;
}

std::optional<Item> MissionData::ClaimReward() {
  if (state != EState::COMPLETE) {
    engine::Log::Error("Unable to claim reward! Mission is not complete yet! " + progress.ToString());
    return std::nullopt;
  }
  if (!reward) {
    engine::Log::Error("Mission claim reward error! Reward is null! Already claimed?");
    return std::nullopt;
  }
  state = EState::REWARD_CLAIMED;
  return reward;
}

}  // namespace Ferrule
