/*
 * Looks up the coefficient a template gives for a difficulty and names difficulties for log
 * messages. Both public getters share Coefficient and differ only in the list they pass.
 */
#include "framework/missions/mission_generator_data.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

std::string_view DifficultyName(MissionGeneratorData::EDifficulty a_difficulty) {
  using EDifficulty = MissionGeneratorData::EDifficulty;
  switch (a_difficulty) {
    case EDifficulty::EASY:
      return "EASY";
    case EDifficulty::MEDIUM:
      return "MEDIUM";
    case EDifficulty::HARD:
      return "HARD";
    case EDifficulty::IMPOSSIBLE:
      return "IMPOSSIBLE";
  }
  return "UNKNOWN";
}

float MissionGeneratorData::GetProgressDifficultyCoefficient(EDifficulty a_difficulty) const {
  return Coefficient(requirementsDifficultyCoeffs, a_difficulty);
}

float MissionGeneratorData::GetRewardDifficultyCoefficient(EDifficulty a_difficulty) const {
  return Coefficient(rewardDifficultyCoeffs, a_difficulty);
}

float MissionGeneratorData::Coefficient(const std::vector<float>& a_coefficients, EDifficulty a_difficulty) const {
  const auto index = static_cast<std::size_t>(a_difficulty);
  // The difficulty's number is the position in the list; a list too short for it reads as 0 and
  // takes the fallback below.
  const float value = index < a_coefficients.size() ? a_coefficients[index] : 0.0f;
  // Zero, negative and not-a-number values fail this test too, so callers get a coefficient above
  // 0.
  if (value > 0.0f) return value;
  engine::Log::Error(fmt::format("Unable to get difficulty coef for {0} -> {1}", id, DifficultyName(a_difficulty)));
  return 0.5f;
}

}  // namespace Ferrule
