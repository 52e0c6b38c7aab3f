#include "game/core/configs/orvane_config_missions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/configs/config_math.h"
#include "game/core/constants/constants.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

MissionProgress ReadProgress(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  MissionProgress progress;
  progress.x = object.Int("x");
  progress.y = object.Int("y");
  object.Finish();
  return progress;
}

std::vector<float> ReadCoefficients(ConfigObject& a_object, std::string_view a_key) {
  std::vector<float> coefficients;
  if (const std::optional<ConfigNode> list = a_object.Find(a_key)) {
    for (const ConfigNode& element : list->AsArray()) {
      coefficients.push_back(element.AsFloat());
      if (coefficients.back() <= 0.0f) element.Fail("a difficulty factor must be above 0");
    }
  }
  return coefficients;
}

}  // namespace

std::string MissionGeneratorData::NameOf(EDifficulty a_difficulty) {
  switch (a_difficulty) {
    case EDifficulty::EASY: return "EASY";
    case EDifficulty::MEDIUM: return "MEDIUM";
    case EDifficulty::HARD: return "HARD";
    case EDifficulty::IMPOSSIBLE: return "IMPOSSIBLE";
  }
  return std::to_string(static_cast<std::int32_t>(a_difficulty));
}

void OrvaneConfig_Missions::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::string& id = (*data)[index].id;
    if (!m_dataTable->emplace(id, index).second) {
      engine::Log::Error(fmt::format("Configuration table has a duplicate key \"{}\" (row {}); the row was skipped.", id, index));
    }
  }
}

const MissionGeneratorData* OrvaneConfig_Missions::Get(std::string_view a_missionId) const {
  if (!m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(std::string(a_missionId));
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

std::optional<MissionData> OrvaneConfig_Missions::GenerateMission(std::string_view a_missionId,
                                                                  MissionGeneratorData::EDifficulty a_difficulty,
                                                                  std::int32_t a_completions,
                                                                  Ferrule::RandomSource& a_random) const {
  const MissionGeneratorData* row = Get(a_missionId);
  if (!row) {
    engine::Log::Error(
        fmt::format("Unable to generate mission {} for difficulty: {}", a_missionId, MissionGeneratorData::NameOf(a_difficulty)));
    return std::nullopt;
  }
  const std::int32_t completions = std::max(a_completions, 0);
  const std::int32_t base = a_random.RangeInt(row->baseRequirementsRange.x, row->baseRequirementsRange.y);
  MissionData mission;
  mission.id = row->id;
  mission.state = MissionData::EState::ACTIVE;
  mission.reward = row->baseReward;
  mission.reward.amount = MultiplySaturated(row->baseReward.amount, AddSaturated(completions, 1));
  // 2^(n + 1) goes infinite in single precision past n = 126; the target then saturates.
  const float doubling = std::ldexp(1.0f, std::min(completions, 200) + 1);
  mission.progress = {0, RoundToInt32(doubling * static_cast<float>(base))};
  return mission;
}

MissionData OrvaneConfig_Missions::ReadMission(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  MissionData mission;
  mission.id = object.Id("id");
  const ConfigNode state = object.Get("state");
  const std::int32_t value = state.AsInt();
  if (value < 0 || value > 2) state.Fail("a mission state is 0 ACTIVE, 1 COMPLETE or 2 REWARD_CLAIMED");
  mission.state = static_cast<MissionData::EState>(value);
  const ConfigNode progress = object.Get("progress");
  mission.progress = ReadProgress(progress);
  if (mission.progress.x < 0 || mission.progress.y < 1) progress.Fail("a mission counts from 0 or more to a target of 1 or more");
  const ConfigNode reward = object.Get("reward");
  mission.reward = ReadItem(reward);
  if (mission.reward.amount < 1) reward.Fail("a reward amount must be 1 or more");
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
    MissionGeneratorData row;
    const ConfigNode id = object.Get("id");
    row.id = id.AsId();
    if (std::find(counted.begin(), counted.end(), row.id) == counted.end()) {
      id.Fail(fmt::format("\"{}\" is not a mission that the game counts", row.id));
    }
    for (const MissionGeneratorData& earlier : *table.data) {
      if (earlier.id == row.id) id.Fail(fmt::format("the mission \"{}\" is listed twice", row.id));
    }
    const ConfigNode range = object.Get("baseRequirementsRange");
    row.baseRequirementsRange = ReadProgress(range);
    if (row.baseRequirementsRange.x < 1 || row.baseRequirementsRange.y < row.baseRequirementsRange.x) {
      range.Fail("a target range runs from x of 1 or more to y of at least x");
    }
    row.requirementsDifficultyCoeffs = ReadCoefficients(object, "requirementsDifficultyCoeffs");
    const ConfigNode reward = object.Get("baseReward");
    row.baseReward = ReadItem(reward);
    if (row.baseReward.amount < 1) reward.Fail("a reward amount must be 1 or more");
    row.rewardDifficultyCoeffs = ReadCoefficients(object, "rewardDifficultyCoeffs");
    object.Finish();
    table.data->push_back(std::move(row));
  }
  if (table.data->empty()) list.Fail("the missions need at least one generator");
  root.Finish();
  table.Build();
  return table;
}

}  // namespace game
