#pragma once
// OrvaneConfig_Missions: the game's table of mission generators and its rule for making a
// mission: the target doubles and the reward grows with every claim of the same mission.
// It is the framework's missions table (Config_Missions), so the framework's set generator
// draws ids from it and calls the game's GenerateMission for each.
//
// Rules callers rely on:
// - The claim count of a mission is the amount of the item ("MISSION_COMPLETE", id) in the
//   store set with SetCompletionsStore; without a store every count reads as 0. The store
//   must outlive its use here.
// - Every random draw comes from the table's random source (Config_Missions::SetRandom).
// - Read builds the id index; a table made by hand needs OnEnableRoutine before Get finds
//   a row.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/items/item_store.h"
#include "framework/missions/config_missions.h"
#include "framework/missions/mission_data.h"
#include "game/core/configs/config_reader.h"

namespace game {

class OrvaneConfig_Missions : public Ferrule::Config_Missions {
 public:
  // A new ACTIVE mission of the id after n claims of it: r drawn from the row's range,
  // target 2^(n + 1) × r in single precision rounded half to even, reward the base reward
  // × (n + 1). Targets and rewards that would leave the 32-bit range stay at its top.
  // Without a row it logs "Unable to generate mission <id> for difficulty: <difficulty>",
  // then hands over to the framework's rule, which logs the same and gives none. The
  // difficulty serves only that message.
  std::optional<Ferrule::MissionData> GenerateMission(const std::string& a_missionId, EDifficulty a_diffuculty) override;

  // How many times a reward of the mission was claimed; 0 without a store or an entry.
  std::int32_t CompletionsOf(const std::string& a_missionId) const;
  void SetCompletionsStore(const Ferrule::ItemStore* a_store) { m_completions = a_store; }

  // Reads {"data":[row,...]}; refuses ids that no counted event feeds, repeated ids,
  // ranges that do not start at 1 or more or end below their start, rewards below 1, and
  // difficulty factors that are not above 0.
  static OrvaneConfig_Missions Read(const ConfigNode& a_root);
  // One mission record {"id","state","progress":{"x","y"},"reward"}, as the initial missions
  // are written.
  static Ferrule::MissionData ReadMission(const ConfigNode& a_node);

 private:
  const Ferrule::ItemStore* m_completions = nullptr;
};

}  // namespace game
