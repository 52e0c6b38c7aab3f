#pragma once
// Config_Missions: the table of mission templates and the generator that draws missions
// from it. A batch is split over the four difficulties, easiest first, and never holds one
// template id twice. Subclasses replace GenerateMission to make missions their own way.
//
// Every random draw comes from the source set with SetRandom (the program's by default), in
// this order for each mission: the template, the target, the reward amount.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/config_simple.h"
#include "framework/core/random_source.h"
#include "framework/missions/mission_data.h"
#include "framework/missions/mission_generator_data.h"

namespace Ferrule {

class Config_Missions : public AConfigSimple<MissionGeneratorData> {
 public:
  using EDifficulty = MissionGeneratorData::EDifficulty;

  // Up to a_amount new missions: round(a_amount × 0.3) (at least 1) each of EASY, MEDIUM
  // and HARD while the batch is short, the rest IMPOSSIBLE, in that order. Fewer come out
  // when the table runs out of templates.
  std::vector<MissionData> GenerateMissions(int a_amount);
  // Up to a_amount missions of one difficulty, each id drawn from and taken out of
  // a_availableIds; none for a_amount of 0 or less or no id list.
  std::optional<std::vector<MissionData>> GenerateMissions(int a_amount, EDifficulty a_difficulty,
                                                           std::vector<std::string>* a_availableIds);
  // One new ACTIVE mission from the template a_missionId, or none (logged) when there is
  // no such template or it has no reward.
  virtual std::optional<MissionData> GenerateMission(const std::string& a_missionId, EDifficulty a_diffuculty);

  // (0, target): a count drawn from a_baseProgress, times a_difficultyCoef, rounded.
  Int2 GenerateProgress(Int2 a_baseProgress, float a_difficultyCoef);
  // A copy of a_baseReward with an amount drawn from its amount up to its max, times
  // a_difficultyCoef, rounded, and a max of 0; none without a base or for a coefficient
  // that is not above 0.
  std::optional<Item> GenerateReward(const Item* a_baseReward, float a_difficultyCoef);
  static float GetPercentByDifficulty(EDifficulty a_difficulty);

  // Draws from a_random, which must outlive its use here; null goes back to the program's.
  void SetRandom(RandomSource* a_random) { m_random = a_random; }

  // The ids of the authored templates in table order, each once.
  std::vector<std::string> TemplateIds() const;

 protected:
  RandomSource& Random() const { return m_random ? *m_random : RandomSource::Default(); }

 private:
  RandomSource* m_random = nullptr;
};

// The nearest 32-bit integer to a single-precision product, halves to even; beyond the
// 32-bit range it saturates, not-a-number gives 0.
std::int32_t RoundProduct(float a_product);

}  // namespace Ferrule
