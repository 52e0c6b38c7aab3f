#include "game/economy/forge/forge_statics.h"

#include <cmath>

#include "game/core/configs/orvane_configs.h"

namespace game {

std::optional<std::vector<double>> ForgeStatics::GetRarityChances(std::int32_t a_level, float a_q, float a_k) {
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) return std::nullopt;
  const std::vector<std::int32_t>& unlocks = configs->forge.rarityUnlockStages;
  std::vector<double> chances(unlocks.size(), 0.0);
  double sum = 0.0;
  for (std::size_t rarity = 0; rarity < unlocks.size(); ++rarity) {
    const std::int32_t unlock = unlocks[rarity];
    if (a_level < unlock) continue;
    // In 64 bits: a forge level near the top of the range must not overflow the difference.
    const auto distance = static_cast<float>(static_cast<std::int64_t>(unlock) - a_level - 1);
    const float growth = std::exp(distance / a_k);
    const float step = std::pow(a_q, -static_cast<float>(rarity));
    chances[rarity] = (1.0 - static_cast<double>(growth)) * static_cast<double>(step);
    sum += chances[rarity];
  }
  if (!(sum > 0.0)) {
    std::vector<double> certain(std::max<std::size_t>(unlocks.size(), 1), 0.0);
    certain[0] = 1.0;
    return certain;
  }
  for (double& chance : chances) chance /= sum;
  return chances;
}

std::int32_t ForgeStatics::RollRarity(std::int32_t a_level, float a_q, float a_k, Ferrule::RandomSource& a_random) {
  const std::optional<std::vector<double>> chances = GetRarityChances(a_level, a_q, a_k);
  const float x = a_random.RangeFloat(0.0f, 1.0f);
  return chances ? RollRarity(*chances, x) : 0;
}

std::int32_t ForgeStatics::RollRarity(const std::vector<double>& a_chances, float a_x) {
  double sum = 0.0;
  std::int32_t lastOpen = 0;
  for (std::size_t rarity = 0; rarity < a_chances.size(); ++rarity) {
    sum += a_chances[rarity];
    if (sum >= static_cast<double>(a_x)) return static_cast<std::int32_t>(rarity);
    if (a_chances[rarity] > 0.0) lastOpen = static_cast<std::int32_t>(rarity);
  }
  // Only a draw at the very top of the range gets here (the chances sum to 1 up to
  // rounding): it belongs to the highest rarity that can be forged, not to rarity 0.
  return lastOpen;
}

}  // namespace game
