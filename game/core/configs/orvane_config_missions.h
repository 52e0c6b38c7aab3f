#pragma once
// OrvaneConfig_Missions: the game's table of mission generators and its rule for making a
// mission: the target doubles and the reward grows with every claim of the same mission.
//
// The mission records below carry the fields of the framework's missions base that this
// table reads and makes, under the same names, so that the table can stand on that base
// (its id-keyed table and its set generator, which calls GenerateMission) without change
// to the rule.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/random_source.h"
#include "framework/items/item.h"
#include "game/core/configs/config_reader.h"

namespace game {

struct MissionProgress {
  std::int32_t x = 0;  // current count
  std::int32_t y = 0;  // target
  bool operator==(const MissionProgress&) const = default;
};

struct MissionGeneratorData {
  enum class EDifficulty : std::int32_t { EASY = 0, MEDIUM = 1, HARD = 2, IMPOSSIBLE = 3 };

  std::string id;
  MissionProgress baseRequirementsRange;  // drawn from x up to but not including y
  std::vector<float> requirementsDifficultyCoeffs;
  Ferrule::Item baseReward;
  std::vector<float> rewardDifficultyCoeffs;

  static std::string NameOf(EDifficulty a_difficulty);
};

struct MissionData {
  enum class EState : std::int32_t { ACTIVE = 0, COMPLETE = 1, REWARD_CLAIMED = 2 };

  std::string id;
  EState state = EState::ACTIVE;
  MissionProgress progress;
  Ferrule::Item reward;

  bool operator==(const MissionData&) const = default;
};

class OrvaneConfig_Missions {
 public:
  std::optional<std::vector<MissionGeneratorData>> data;

  // A new index in list order (a repeated id keeps the first, with a logged error).
  void Build();
  const MissionGeneratorData* Get(std::string_view a_missionId) const;

  // A new ACTIVE mission of the id after a_completions claims of it: r drawn from the row's
  // range, target 2^(a_completions + 1) × r in single precision rounded half to even, reward
  // the base reward × (a_completions + 1). Targets and rewards that would leave the 32-bit
  // range stay at its top. Without a row it logs
  // "Unable to generate mission <id> for difficulty: <difficulty>" and gives none; the
  // difficulty serves only that message.
  std::optional<MissionData> GenerateMission(std::string_view a_missionId, MissionGeneratorData::EDifficulty a_difficulty,
                                             std::int32_t a_completions, Ferrule::RandomSource& a_random) const;

  // Reads {"data":[row,...]}; refuses ids that no counted event feeds, repeated ids,
  // ranges that do not start at 1 or more or end below their start, and rewards below 1.
  static OrvaneConfig_Missions Read(const ConfigNode& a_root);
  // One mission record {"id","state","progress":{"x","y"},"reward"}, as the initial missions
  // are written.
  static MissionData ReadMission(const ConfigNode& a_node);

 private:
  std::optional<std::unordered_map<std::string, std::size_t>> m_dataTable;
};

}  // namespace game
