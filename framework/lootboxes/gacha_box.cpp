/*
 * InitBoxWithData stores each entry with the running sum of the weights, and GenerateReward rolls
 * below the total and takes the first entry whose sum is above the roll. OpenBox repeats that
 * draw, while GetPossibleRewards reads the same list without drawing. The list must stay in its
 * built order, since the search relies on the sums.
 */
#include "framework/lootboxes/gacha_box.h"

#include <algorithm>
#include <limits>

#include "framework/extensions/extension_methods.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Adds in 64 bits, where two 32-bit values cannot overflow, then clamps: the largest integer plus
// 5 stays the largest integer.
std::int32_t SaturatedSum(std::int32_t a_a, std::int32_t a_b) {
  const std::int64_t sum = static_cast<std::int64_t>(a_a) + a_b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, kIntMin, kIntMax));
}

// A uniform integer of [a_low, a_high], the high end included (a_low when the range is
// empty), also when a_high is the largest integer.
std::int32_t DrawInclusive(RandomSource& a_random, std::int32_t a_low, std::int32_t a_high) {
  // RangeInt excludes its upper bound, so 1 to 3 is requested as 1 to 4.
  if (a_high < kIntMax) return a_random.RangeInt(a_low, a_high + 1);
  // One more than the largest integer would overflow, so the range is moved down by one and the
  // result back up: 5 to the maximum is drawn from 4 and then raised by 1.
  if (a_low > kIntMin) return a_random.RangeInt(a_low - 1, a_high) + 1;
  return a_random.RangeInt(a_low, a_high);
}

}  // namespace

void GachaBox::InitBoxWithData(const BoxData& a_data) {
  id = a_data.id;
  totalWeight = 0;
  m_rewardList.clear();
  if (!a_data.rewards) return;
  for (const GachaItem& entry : *a_data.rewards) {
    totalWeight = SaturatedSum(totalWeight, entry.weight);
    // Weights 5, 3 and 2 are stored as 5, 8 and 10, so an entry's own weight is the difference
    // from the sum before it.
    m_rewardList.emplace_back(entry.item, totalWeight);
  }
}

std::optional<Item> GachaBox::GenerateReward(RandomSource& a_random) const {
  if (m_rewardList.empty()) {
    engine::Log::Error("Rewards are null!");
    return std::nullopt;
  }
  const std::int32_t roll = a_random.RangeInt(0, totalWeight);
  for (const GachaItem& entry : m_rewardList) {
    // With sums 5, 8 and 10, rolls 0 to 4 pick the first entry, 5 to 7 the second, 8 and 9 the
    // third. The comparison is strict so that an entry of weight 0, which repeats the sum before
    // it, cannot win.
    if (entry.weight > roll) {
      return Item(entry.item.type, entry.item.id, DrawInclusive(a_random, entry.item.amount, entry.item.max), 0);
    }
  }
  engine::Log::Error("Couldn't generate reward by weight!");
  const int count = static_cast<int>(std::min<std::size_t>(m_rewardList.size(), kIntMax));
  // The list is not empty here, so count is at least 1, and the clamp keeps the index inside the
  // list whatever the source returns.
  const int index = std::clamp(a_random.RangeInt(0, count), 0, count - 1);
  return m_rewardList[static_cast<std::size_t>(index)].item;
}

std::vector<Item> GachaBox::OpenBox(int a_amount, RandomSource& a_random) const {
  std::vector<Item> rewards;
  for (int opening = 0; opening < a_amount; ++opening) {
    if (std::optional<Item> reward = GenerateReward(a_random)) rewards.push_back(std::move(*reward));
  }
  return rewards;
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
  if (m_rewardList.empty()) return std::nullopt;
  std::vector<Item> possible;
  for (const GachaItem& entry : m_rewardList) {
    const Item* seen = ExtensionMethods::GetFirstWithTypeUID(&possible, &entry.item);
    if (!seen) {
      possible.push_back(entry.item);
      continue;
    }
    // The lookup gives a const pointer into possible, so its offset is used to reach the writable
    // item. Nothing may be added to possible in between, as growth could move the items. Ranges 5
    // to 8 and 2 to 6 merge to 2 to 8.
    Item& merged = possible[static_cast<std::size_t>(seen - possible.data())];
    merged.amount = std::min(merged.amount, entry.item.amount);
    merged.max = std::max(merged.max, entry.item.max);
  }
  return possible;
}

}  // namespace Ferrule
