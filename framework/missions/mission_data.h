#pragma once
// MissionData: one mission: count something up to a target, then claim an item.
// ACTIVE (counting) -> COMPLETE (the count reached the target) -> REWARD_CLAIMED.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/items/item.h"
#include "framework/utils/int2.h"

namespace Ferrule {

struct MissionData {
  enum class EState { ACTIVE = 0, COMPLETE = 1, REWARD_CLAIMED = 2 };

  std::string id;
  EState state = EState::ACTIVE;
  Int2 progress;  // x the current count, y the target
  std::optional<Item> reward;

  MissionData() = default;
  MissionData(std::string a_id, EState a_state, Int2 a_progress, std::optional<Item> a_reward)
      : id(std::move(a_id)), state(a_state), progress(a_progress), reward(std::move(a_reward)) {}

  // A copy for a new set of missions: an ACTIVE one whose count already reached its target
  // (a target of 0) becomes COMPLETE; other states are kept as they are.
  static MissionData CopyOf(const MissionData& a_source);

  // Sets the count (a_setFlag) or adds to it, saturating at the 32-bit range, and marks the
  // mission COMPLETE once the count reaches the target, whatever its state was.
  void UpdateProgress(std::int32_t a_value, bool a_setFlag);
  // A COMPLETE mission with a reward becomes REWARD_CLAIMED and gives its reward (which
  // stays in the record); anything else logs why and gives none.
  std::optional<Item> ClaimReward();
};

// The count after a report of a_value to a count of a_current (set, or added).
std::int32_t NextCount(std::int32_t a_current, std::int32_t a_value, bool a_setFlag);

}  // namespace Ferrule
