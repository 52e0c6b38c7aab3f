#pragma once
// OrvaneMissionsController: the game's missions. It begins the framework's missions with the
// game's table, key ("MISSIONS"), initial missions, eight slots and a one-day set, counts the
// hub's game events, pays a claimed mission through the main game mode and regenerates it in
// place with its grown target and reward.
//
// Rules callers rely on:
// - BeginPlay makes a copy of the configuration root's missions table for the run, reading
//   claim counts from the main game mode's item store. Without a configuration root nothing
//   begins: it logs why, and the controller stays without a set.
// - Every counted event adds 1 (see the source for what counts as which mission).
// - A set is never replaced when its end time passes; only GenerateNewMissions (the refresh
//   button) replaces it, and RemainedTime changes only then.
// - A claim pays only while the main game mode and its item store exist; otherwise the
//   mission stays COMPLETE and the claim gives nothing.
// - The controller is a child of the main game mode's object, which begins and ends it.

#include <memory>

#include "framework/items/item.h"
#include "framework/missions/missions_controller.h"
#include "game/core/configs/orvane_config_missions.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/core/interfaces/progression_interfaces.h"

namespace engine {
class Transform;
}

namespace publisher {
struct AdInfo;
}

namespace game {

class IStage;
class IUnit;

class OrvaneMissionsController : public Ferrule::MissionsController, public IOrvaneMissionsController {
 public:
  using Ferrule::MissionsController::BeginPlay;
  void BeginPlay() override;

 protected:
  void ToggleSubsToGameEvents(bool a_on) override;
  // Adds the reward and one claim of the mission, then regenerates every slot of its id.
  bool ClaimMissionRewardGameSpecific(const Ferrule::MissionData& a_data, const Ferrule::Item& a_reward) override;
  // The set lasts until the player refreshes it.
  void MissionsTick() override {}

 private:
  void OnUnitEndPlayEvent(IUnit& a_unit);
  void OnNewItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_slotIndex);
  void OnStageCompleteEvent(IStage& a_stage, double a_stageTime);
  void OnPlayerLevelUpEvent(std::int32_t a_newLevel);
  void OnAdDisplayEvent(const publisher::AdInfo& a_info);
  void OnUIMergeCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_uiPoint);
  void Count(const char* a_missionId) { UpdateMissionProgress(a_missionId, 1, false); }

  // The run's copy of the table; the base holds the same one.
  std::shared_ptr<OrvaneConfig_Missions> m_table;
};

}  // namespace game
