#include "game/progression/missions/orvane_missions_controller.h"

#include <string_view>

#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/log/log.h"
#include "publisher/ads/ad_info.h"

namespace game {
namespace {

namespace MissionId = Constants::Missions::Id;
constexpr std::string_view kRaidStagePrefix = "RAID_";

}  // namespace

void OrvaneMissionsController::BeginPlay() {
  OrvaneConfigs* configs = OrvaneConfigs::I();
  if (!configs) {
    engine::Log::Error("Missions cannot begin: the configuration root is missing", this);
    return;
  }
  // The root's tables stay read-only; the run's copy reads claim counts from the live store.
  m_table = std::make_shared<OrvaneConfig_Missions>(configs->missions);
  const MainGameMode* mode = MainGameMode::Live();
  m_table->SetCompletionsStore(mode ? mode->Store() : nullptr);
  BeginPlay(m_table, Constants::SaveKey::MISSIONS, configs->general.initialMissions,
            Constants::Missions::ACTIVE_MISSIONS_COUNT, Constants::Missions::NEXT_MISSIONS_REFRESH_IN_SEC);
}

void OrvaneMissionsController::ToggleSubsToGameEvents(bool a_on) {
  Ferrule::MissionsController::ToggleSubsToGameEvents(a_on);
  if (a_on) {
    GameWideEvents::e_onUnitEndPlay.Add(this, &OrvaneMissionsController::OnUnitEndPlayEvent);
    GameWideEvents::e_onNewItemToCell.Add(this, &OrvaneMissionsController::OnNewItemToCellEvent);
    GameWideEvents::e_onStageComplete.Add(this, &OrvaneMissionsController::OnStageCompleteEvent);
    GameWideEvents::e_onPlayerLevelUp.Add(this, &OrvaneMissionsController::OnPlayerLevelUpEvent);
    GameWideEvents::e_onAdDisplay.Add(this, &OrvaneMissionsController::OnAdDisplayEvent);
    GameWideEvents::e_onUIMergeCell.Add(this, &OrvaneMissionsController::OnUIMergeCellEvent);
    GameWideEvents::e_onAutoMerge.Add(this, &OrvaneMissionsController::OnAutoMergeEvent);
  } else {
    GameWideEvents::e_onUnitEndPlay.Remove(this, &OrvaneMissionsController::OnUnitEndPlayEvent);
    GameWideEvents::e_onNewItemToCell.Remove(this, &OrvaneMissionsController::OnNewItemToCellEvent);
    GameWideEvents::e_onStageComplete.Remove(this, &OrvaneMissionsController::OnStageCompleteEvent);
    GameWideEvents::e_onPlayerLevelUp.Remove(this, &OrvaneMissionsController::OnPlayerLevelUpEvent);
    GameWideEvents::e_onAdDisplay.Remove(this, &OrvaneMissionsController::OnAdDisplayEvent);
    GameWideEvents::e_onUIMergeCell.Remove(this, &OrvaneMissionsController::OnUIMergeCellEvent);
    GameWideEvents::e_onAutoMerge.Remove(this, &OrvaneMissionsController::OnAutoMergeEvent);
  }
}

bool OrvaneMissionsController::ClaimMissionRewardGameSpecific(const Ferrule::MissionData& a_data,
                                                              const Ferrule::Item& a_reward) {
  // Without a store the reward would vanish while the mission reads as paid.
  const MainGameMode* mode = MainGameMode::Live();
  if (!mode || !mode->Store() || !m_table) return false;
  // The slot's own record is regenerated below; keep what identifies it first.
  const std::string id = a_data.id;
  MainGameMode::Add(a_reward, false);
  MainGameMode::Add(Ferrule::Item(Constants::Item::Type::MISSION_COMPLETE, id, 1, 0), false);
  const std::optional<Ferrule::MissionData> next =
      m_table->GenerateMission(id, Ferrule::MissionGeneratorData::EDifficulty::EASY);
  if (!next) return true;  // the slot keeps the claimed mission
  if (const auto* missions = GetActiveMissions()) {
    // Slots keep their record objects, so rows and listeners holding one see the new mission.
    for (const std::shared_ptr<Ferrule::MissionData>& mission : *missions) {
      if (!mission || mission->id != id) continue;
      mission->reward = next->reward;
      mission->progress = next->progress;
      mission->state = next->state;
    }
  }
  return true;
}

// An enemy's end of play is its kill; a boss is an enemy that counts for both missions.
void OrvaneMissionsController::OnUnitEndPlayEvent(IUnit& a_unit) {
  if (a_unit.TeamId() != static_cast<std::int32_t>(Constants::Unit::ETeam::ENEMY)) return;
  Count(MissionId::KILL_ENEMY);
  if (a_unit.IsBoss()) Count(MissionId::KILL_BOSS);
}

// Whatever put the item on the board: a purchase, a forge equip moved in, a reward.
void OrvaneMissionsController::OnNewItemToCellEvent(const Ferrule::Item& /*a_item*/, ECellType /*a_cellType*/,
                                                    std::int32_t /*a_slotIndex*/) {
  Count(MissionId::BUY_EQUIPMENT);
}

void OrvaneMissionsController::OnStageCompleteEvent(IStage& a_stage, double /*a_stageTime*/) {
  const StageData* data = a_stage.Data();
  if (!data) return;
  Count(MissionId::COMPLETE_STAGES);
  if (std::string_view(data->id).starts_with(kRaidStagePrefix)) Count(MissionId::COMPLETE_RAIDS);
}

void OrvaneMissionsController::OnPlayerLevelUpEvent(std::int32_t /*a_newLevel*/) { Count(MissionId::LEVEL_UP); }

void OrvaneMissionsController::OnAdDisplayEvent(const publisher::AdInfo& a_info) {
  if (a_info.Type() == publisher::EAdType::REWARDED) Count(MissionId::WATCH_AD);
}

void OrvaneMissionsController::OnUIMergeCellEvent(UIDropTarget* /*a_target*/, UICellItem* /*a_cellItem*/) {
  Count(MissionId::MERGE_EQUIPMENT);
}

void OrvaneMissionsController::OnAutoMergeEvent(const Ferrule::Item& /*a_item*/, engine::Transform* /*a_uiPoint*/) {
  Count(MissionId::MERGE_EQUIPMENT);
}

}  // namespace game
