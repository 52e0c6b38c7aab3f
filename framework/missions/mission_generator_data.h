#pragma once
// MissionGeneratorData: one template of the missions table. A mission made from it asks for
// a count drawn from baseRequirementsRange and pays baseReward's type and id with an
// amount drawn between its amount and max; both are scaled by the coefficient of the
// mission's difficulty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/config_simple.h"
#include "framework/items/item.h"
#include "framework/utils/int2.h"

namespace Ferrule {

class MissionGeneratorData : public IConfigSimpleEntry {
 public:
  enum class EDifficulty { EASY = 0, MEDIUM = 1, HARD = 2, IMPOSSIBLE = 3 };

  std::string id;
  Int2 baseRequirementsRange;                       // the count is drawn from x up to, not including, y
  std::vector<float> requirementsDifficultyCoeffs;  // by difficulty
  std::optional<Item> baseReward;                   // amount up to, not including, max
  std::vector<float> rewardDifficultyCoeffs;        // by difficulty

  std::string GetId() const override { return id; }

  // The coefficient of the difficulty, or 0.5 with an error when it is missing or not
  // above 0.
  float GetProgressDifficultyCoefficient(EDifficulty a_difficulty) const;
  float GetRewardDifficultyCoefficient(EDifficulty a_difficulty) const;

 private:
  float Coefficient(const std::vector<float>& a_coefficients, EDifficulty a_difficulty) const;
};

// "EASY", "MEDIUM", ...
std::string_view DifficultyName(MissionGeneratorData::EDifficulty a_difficulty);

}  // namespace Ferrule
