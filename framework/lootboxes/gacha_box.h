#pragma once
// GachaBox: one weighted box at run time. Each draw picks one entry with a chance of its
// weight over the box's total weight and gives its item with an amount drawn from the
// entry's range (both ends included). Draws come from the RandomSource handed in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/lootboxes/gacha_data.h"

namespace Ferrule {

class GachaBox {
 public:
  std::string id;
  // The sum of the weights, kept at the 32-bit limit when it would pass it.
  std::int32_t totalWeight = 0;

  // Takes the definition's id and entries (a box without a list has no entries).
  void InitBoxWithData(const BoxData& a_data);

  // One draw per opening, in order; 0 or fewer openings give an empty list. Equal items are
  // not merged.
  std::vector<Item> OpenBox(int a_amount, RandomSource& a_random = RandomSource::Default()) const;
  // A new item of the winning entry's type and id, its amount drawn from the entry's range
  // and max 0. Without entries: "Rewards are null!" and none. When no entry wins (all
  // weights 0): "Couldn't generate reward by weight!" and a uniformly picked entry's item
  // as configured.
  std::optional<Item> GenerateReward(RandomSource& a_random = RandomSource::Default()) const;
  // One item per distinct type and id, in order of first appearance, spanning the lowest
  // amount and the highest max of its entries; none for a box without entries.
  std::optional<std::vector<Item>> GetPossibleRewards() const;

  // The entries with their running sums of the weights.
  const std::vector<GachaItem>& RewardList() const { return m_rewardList; }

 private:
  std::vector<GachaItem> m_rewardList;
};

}  // namespace Ferrule
