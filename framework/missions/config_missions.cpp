/*
 * Draws missions from the template table. A batch request collects the template ids once and hands
 * that one list to the per-difficulty overload, which removes each id it uses, so later
 * difficulties can't repeat it. Each drawn id then goes to GenerateMission, which scales the
 * template's target and reward by the difficulty's coefficients. A template that fails is logged
 * and dropped, and its place in the batch may be filled by a later difficulty.
 */
#include "framework/missions/config_missions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

std::int32_t RoundProduct(float a_product) {
  // With the default rounding mode, nearbyint sends halves to the even neighbour: 28.5 gives 28
  // and 19.5 gives 20. The range checks must come before the cast, since converting an
  // out-of-range double to an integer is undefined.
  const double rounded = std::nearbyint(static_cast<double>(a_product));
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

float Config_Missions::GetPercentByDifficulty(EDifficulty /*a_difficulty*/) { return 0.3f; }

std::vector<std::string> Config_Missions::TemplateIds() const {
  std::vector<std::string> ids;
  if (!data) return ids;
  std::set<std::string> seen;
  for (const auto& row : *data) {
    if (!row) continue;
    std::string id = row->GetId();
    // Table order is kept by the vector; the set only filters out repeats.
    if (seen.insert(id).second) ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<MissionData> Config_Missions::GenerateMissions(int a_amount) {
  std::vector<MissionData> batch;
  if (a_amount <= 0) return batch;
  std::vector<std::string> available = TemplateIds();
  const auto append = [&batch](std::optional<std::vector<MissionData>> a_missions) {
    if (!a_missions) return;
    for (MissionData& mission : *a_missions) batch.push_back(std::move(mission));
  };
  for (EDifficulty difficulty : {EDifficulty::EASY, EDifficulty::MEDIUM, EDifficulty::HARD}) {
    // Counts missions really made, not those asked for, so a shortfall in one difficulty carries
    // over to the next ones.
    const int made = static_cast<int>(batch.size());
    if (made >= a_amount) break;
    const int share = RoundProduct(static_cast<float>(a_amount) * GetPercentByDifficulty(difficulty));
    const int remaining = a_amount - made;
    // For 8 missions the share is 2.4, rounded to 2, so three difficulties give 6 and IMPOSSIBLE
    // gets 2. For 5 it is 1.5, rounded to 2, and HARD is cut to the 1 remaining. For 1 it rounds
    // to 0 and is raised to 1, which ends the loop after EASY.
    append(GenerateMissions(share < 1 ? 1 : std::min(share, remaining), difficulty, &available));
  }
  if (static_cast<int>(batch.size()) < a_amount) {
    append(GenerateMissions(a_amount - static_cast<int>(batch.size()), EDifficulty::IMPOSSIBLE, &available));
  }
  return batch;
}

std::optional<std::vector<MissionData>> Config_Missions::GenerateMissions(int a_amount, EDifficulty a_difficulty,
                                                                          std::vector<std::string>* a_availableIds) {
  if (a_amount <= 0 || !a_availableIds) return std::nullopt;
  std::vector<MissionData> missions;
  for (int repetition = 0; repetition < a_amount; ++repetition) {
    if (a_availableIds->empty()) continue;
    const int count = a_availableIds->size() > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX
                                                                                   : static_cast<int>(a_availableIds->size());
    // The clamp keeps the index inside the list whatever the random source returns.
    const auto index = static_cast<std::size_t>(std::clamp(Random().RangeInt(0, count), 0, count - 1));
    // A blank id uses up this repetition and stays in the list.
    if ((*a_availableIds)[index].empty()) {
      engine::Log::Error(fmt::format("Something went wrong while generating missions! {0}", DifficultyName(a_difficulty)));
      continue;
    }
    // The id is moved out before its entry is erased, and it is spent even if the mission then
    // can't be made.
    const std::string id = std::move((*a_availableIds)[index]);
    a_availableIds->erase(a_availableIds->begin() + static_cast<std::ptrdiff_t>(index));
    if (std::optional<MissionData> mission = GenerateMission(id, a_difficulty)) missions.push_back(std::move(*mission));
  }
  return missions;
}

std::optional<MissionData> Config_Missions::GenerateMission(const std::string& a_missionId, EDifficulty a_diffuculty) {
  const std::shared_ptr<MissionGeneratorData> row = Get(a_missionId, true);
  const auto failed = [&] {
    engine::Log::Error(
        fmt::format("Unable to generate mission {0} for difficulty: {1}", a_missionId, DifficultyName(a_diffuculty)));
    return std::nullopt;
  };
  if (!row || !row->baseReward) return failed();
  // The target is drawn before the reward in separate statements; swapping them would change the
  // results for a given random sequence.
  const Int2 progress = GenerateProgress(row->baseRequirementsRange, row->GetProgressDifficultyCoefficient(a_diffuculty));
  std::optional<Item> reward = GenerateReward(&*row->baseReward, row->GetRewardDifficultyCoefficient(a_diffuculty));
  if (!reward) return failed();
  return MissionData(a_missionId, MissionData::EState::ACTIVE, progress, std::move(reward));
}

Int2 Config_Missions::GenerateProgress(Int2 a_baseProgress, float a_difficultyCoef) {
  const int base = Random().RangeInt(a_baseProgress.x, a_baseProgress.y);
  return {0, RoundProduct(static_cast<float>(base) * a_difficultyCoef)};
}

std::optional<Item> Config_Missions::GenerateReward(const Item* a_baseReward, float a_difficultyCoef) {
  // Written as a negated comparison so that not-a-number is refused too. Nothing is drawn on this
  // path.
  if (!a_baseReward || !(a_difficultyCoef > 0.0f)) return std::nullopt;
  Item reward = *a_baseReward;
  const int base = Random().RangeInt(a_baseReward->amount, a_baseReward->max);
  reward.amount = RoundProduct(static_cast<float>(base) * a_difficultyCoef);
  reward.max = 0;
  return reward;
}

}  // namespace Ferrule
