/*
 * Reads the mission generator table from JSON and makes missions whose target and reward depend on
 * earlier claims. Read checks each row and builds the id index; GenerateMission then finds the
 * row, takes the claim count from the attached store, draws a base target and scales it. A mission
 * without a usable row goes to the framework's rule.
 */
#include "game/core/configs/orvane_config_missions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "game/core/configs/config_math.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

using Ferrule::Int2;
using Ferrule::MissionData;
using Ferrule::MissionGeneratorData;

Int2 ReadPair(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  Int2 pair;
  pair.x = object.Int("x");
  pair.y = object.Int("y");
  object.Finish();
  return pair;
}

std::vector<float> ReadCoefficients(ConfigObject& a_object, std::string_view a_key) {
  std::vector<float> coefficients;
  if (const std::optional<ConfigNode> list = a_object.Find(a_key)) {
    for (const ConfigNode& element : list->AsArray()) {
      coefficients.push_back(element.AsFloat());
      // Written as a negated comparison so that NaN is refused too.
      if (!(coefficients.back() > 0.0f)) element.Fail("a difficulty factor must be above 0");
    }
  }
  return coefficients;
}

}  // namespace

// The store is read at each call, so a new claim counts from the next mission generated.
std::int32_t OrvaneConfig_Missions::CompletionsOf(const std::string& a_missionId) const {
  if (!m_completions) return 0;
  const Ferrule::Item* counter = m_completions->Get(Constants::Item::Type::MISSION_COMPLETE, a_missionId);
  return counter ? counter->amount : 0;
}

std::optional<MissionData> OrvaneConfig_Missions::GenerateMission(const std::string& a_missionId, EDifficulty a_diffuculty) {
  // A negative count (a damaged store) plays as no claim yet.
  const std::int32_t completions = std::max(CompletionsOf(a_missionId), 0);
  const std::shared_ptr<MissionGeneratorData> row = Get(a_missionId, true);
  if (!row || !row->baseReward) {
    engine::Log::Error(
        fmt::format("Unable to generate mission {0} for difficulty: {1}", a_missionId, Ferrule::DifficultyName(a_diffuculty)));
    return Config_Missions::GenerateMission(a_missionId, a_diffuculty);
  }
  // The draw comes after the row check, so a missing row uses up no random number here.
  const std::int32_t base = Random().RangeInt(row->baseRequirementsRange.x, row->baseRequirementsRange.y);
  // Copied so that the shared row keeps its base amount; type, id and max carry over.
  Ferrule::Item reward = *row->baseReward;
  // The addition saturates before the product, so a count at the 32-bit top does not wrap to a
  // negative factor. After 2 claims a base of 100 pays 100 × 3 = 300.
  reward.amount = MultiplySaturated(row->baseReward->amount, AddSaturated(completions, 1));
  // 2^(n + 1) goes infinite in single precision past n = 126; the target then saturates.
  const float doubling = std::ldexp(1.0f, std::min(completions, 200) + 1);
  const Int2 progress{0, RoundToInt32(doubling * static_cast<float>(base))};
  return MissionData(a_missionId, MissionData::EState::ACTIVE, progress, std::move(reward));
}

MissionData OrvaneConfig_Missions::ReadMission(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  MissionData mission;
  mission.id = object.Id("id");
  const ConfigNode state = object.Get("state");
  const std::int32_t value = state.AsInt();
  // Checked before the cast, which would accept any number.
  if (value < 0 || value > 2) state.Fail("a mission state is 0 ACTIVE, 1 COMPLETE or 2 REWARD_CLAIMED");
  mission.state = static_cast<MissionData::EState>(value);
  const ConfigNode progress = object.Get("progress");
  mission.progress = ReadPair(progress);
  if (mission.progress.x < 0 || mission.progress.y < 1) progress.Fail("a mission counts from 0 or more to a target of 1 or more");
  const ConfigNode reward = object.Get("reward");
  mission.reward = ReadItem(reward);
  if (mission.reward->amount < 1) reward.Fail("a reward amount must be 1 or more");
  object.Finish();
  return mission;
}

OrvaneConfig_Missions OrvaneConfig_Missions::Read(const ConfigNode& a_root) {
  const auto& counted = Constants::Missions::Id::ALL;
  ConfigObject root(a_root);
  OrvaneConfig_Missions table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    ConfigObject object(element);
    auto row = std::make_shared<MissionGeneratorData>();
    const ConfigNode id = object.Get("id");
    row->id = id.AsId();
    if (std::find(counted.begin(), counted.end(), row->id) == counted.end()) {
      id.Fail(fmt::format("\"{}\" is not a mission that the game counts", row->id));
    }
    // The row joins the table only after its checks, so this loop compares it with earlier rows
    // and not with itself.
    for (const std::shared_ptr<MissionGeneratorData>& earlier : *table.data) {
      if (earlier->id == row->id) id.Fail(fmt::format("the mission \"{}\" is listed twice", row->id));
    }
    const ConfigNode range = object.Get("baseRequirementsRange");
    row->baseRequirementsRange = ReadPair(range);
    // A lower bound of 1 keeps the base target positive, so that the infinite factor for high
    // counts gives infinity and not NaN, as 0 times infinity would.
    if (row->baseRequirementsRange.x < 1 || row->baseRequirementsRange.y < row->baseRequirementsRange.x) {
      range.Fail("a target range runs from x of 1 or more to y of at least x");
    }
    row->requirementsDifficultyCoeffs = ReadCoefficients(object, "requirementsDifficultyCoeffs");
    const ConfigNode reward = object.Get("baseReward");
    row->baseReward = ReadItem(reward);
    if (row->baseReward->amount < 1) reward.Fail("a reward amount must be 1 or more");
    row->rewardDifficultyCoeffs = ReadCoefficients(object, "rewardDifficultyCoeffs");
    object.Finish();
    table.data->push_back(std::move(row));
  }
  if (table.data->empty()) list.Fail("the missions need at least one generator");
  root.Finish();
  // The index is built once the rows are complete; Get in GenerateMission depends on it.
  table.OnEnableRoutine();
  return table;
}

}  // namespace game
