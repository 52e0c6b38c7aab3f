#pragma once
// ForgeStatics: the rarity odds of the forge. The chance of each rarity at a forge level
// (rarities open at the levels of the forge configuration's unlock list) and the weighted
// roll of one rarity.
//
// Rules callers rely on: the forge and its level popup pass q = kRarityBase and
// k = kRaritySoftness; chances are one per rarity and sum to 1.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/random_source.h"

namespace game {

struct ForgeStatics {
  // Each rarity step weighs this much less than the one below it.
  static constexpr float kRarityBase = 2.2f;
  // Forge levels over which a newly opened rarity grows to its full weight.
  static constexpr float kRaritySoftness = 12.0f;

  // With u the unlock level of rarity i: 0 below u, else (1 − e^((u − level − 1) / k)) × q^−i,
  // the weights divided by their sum. Rarity 0 for certain while every weight is 0. None
  // without the configuration root.
  static std::optional<std::vector<double>> GetRarityChances(std::int32_t a_level, float a_q, float a_k);
  // Draws x in [0, 1] and gives the first rarity whose running sum of chances reaches it.
  // At x = 1 a sum that rounding left just short still gives the highest rarity with a
  // chance; 0 without the configuration root.
  static std::int32_t RollRarity(std::int32_t a_level, float a_q, float a_k,
                                 Ferrule::RandomSource& a_random = Ferrule::RandomSource::Default());
  // The same over chances already computed.
  static std::int32_t RollRarity(const std::vector<double>& a_chances, float a_x);
};

}  // namespace game
