/*
 * Runs a player's timed set of missions: BeginPlay loads it, MissionsTick compares its end with
 * the UTC clock, and GenerateNewMissions swaps in a batch from the table once that end has passed.
 * These steps share m_data, the cached m_remainedTime and the retry state in m_nextTry and
 * m_retryPause. Reports and claims change the mission records in place and then raise
 * e_onMissionUpdate. BeginPlay must come first: without a set, ticks and reports do nothing and
 * claims are only logged.
 */
#include "framework/missions/missions_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/log/log.h"
#include "framework/json/json_text.h"
#include "framework/missions/missions_json.h"

namespace Ferrule {

void MissionsController::BeginPlay(std::shared_ptr<Config_Missions> a_config, std::string a_saveKey,
                                   const std::vector<MissionData>& a_defaultMissions, int a_activeMissionsCount,
                                   float a_nextMissionsRefreshSeconds) {
  m_config = std::move(a_config);
  m_saveKey = std::move(a_saveKey);
  m_activeMissionsCount = a_activeMissionsCount;
  m_nextMissionsRefreshSeconds = a_nextMissionsRefreshSeconds;
  m_data = PlayerMissionsData::Load(m_saveKey, a_defaultMissions, m_nextMissionsRefreshSeconds);
  m_nextTry = engine::DateTime::MinValue(engine::DateKind::Utc);
  m_retryPause = kFirstRetrySeconds;
  UpdateRemainedTime();
  // Subscribing comes last, so an event that arrives at once finds the set loaded and the
  // remaining time worked out.
  ToggleSubsToGameEvents(true);
}

void MissionsController::EndPlay() { ToggleSubsToGameEvents(false); }

const std::vector<std::shared_ptr<MissionData>>* MissionsController::GetActiveMissions() const {
  return m_data ? &m_data->activeMissions : nullptr;
}

std::optional<std::vector<std::shared_ptr<MissionData>>> MissionsController::GetCompleteMissions() const {
  if (!m_data) return std::nullopt;
  std::vector<std::shared_ptr<MissionData>> complete;
  for (const auto& mission : m_data->activeMissions) {
    if (mission && mission->state == MissionData::EState::COMPLETE) complete.push_back(mission);
  }
  return complete;
}

std::optional<Item> MissionsController::ClaimReward(std::string_view a_missionId) {
  if (m_data) {
    for (const auto& mission : m_data->activeMissions) {
      // With duplicate ids only the first match is tried, even if it is already claimed and a
      // later one is COMPLETE.
      if (!mission || mission->id != a_missionId) continue;
      const std::shared_ptr<MissionData> held = mission;  // kept alive for the listeners
      return ClaimMissionRewardRoutine(*held);
    }
  }
  engine::Log::Error("Unable to claim reward! Please fix it!", this);
  return std::nullopt;
}

std::optional<Item> MissionsController::ClaimMissionRewardRoutine(MissionData& a_data) {
  // A successful claim moves the record out of COMPLETE before the hook runs, which is why a
  // refusal has to put the state back.
  std::optional<Item> reward = a_data.ClaimReward();
  if (reward) {
    if (ClaimMissionRewardGameSpecific(a_data, *reward)) {
      Save();
    } else {
      // Nothing was granted: the mission stays claimable and the caller gets nothing.
      a_data.state = MissionData::EState::COMPLETE;
      engine::Log::Error("Unable to claim mission reward! " + ToJsonText(a_data), this);
      reward.reset();
    }
  }
  e_onMissionUpdate.Raise(a_data);
  return reward;
}

void MissionsController::UpdateMissionProgress(std::string_view a_id, std::int32_t a_value, bool a_setFlag) {
  if (!m_data) return;
  // Listeners may replace the set; walk a copy of the list so every mission stays alive.
  const std::vector<std::shared_ptr<MissionData>> missions = m_data->activeMissions;
  for (const auto& mission : missions) {
    // The state is tested as each mission is reached, so a change made by a listener earlier in
    // the loop counts.
    if (!mission || mission->id != a_id || mission->state != MissionData::EState::ACTIVE) continue;
    mission->UpdateProgress(a_value, a_setFlag);
    e_onMissionUpdate.Raise(*mission);
  }
}

bool MissionsController::GenerateNewMissions(int a_count, float a_nextMissionsRefreshSeconds) {
  std::vector<std::shared_ptr<MissionData>> batch;
  if (m_config) {
    for (MissionData& mission : m_config->GenerateMissions(a_count)) {
      batch.push_back(std::make_shared<MissionData>(std::move(mission)));
    }
  }
  // The batch is built before m_data is touched, so a failure leaves the current set and its end
  // time as they were.
  if (batch.empty()) {
    engine::Log::Error(fmt::format("No new missions could be made from the missions table; the current ones stay, "
                                   "next try in {} s",
                                   m_retryPause),
                       this);
    m_nextTry = engine::DateTime::UtcNow().AddSeconds(m_retryPause);
    // Failures in a row wait 1, 2, 4 and so on up to 256 seconds, then 300 each time.
    m_retryPause = std::min(m_retryPause * 2.0, kLongestRetrySeconds);
    return false;
  }
  m_retryPause = kFirstRetrySeconds;
  if (!m_data) m_data.emplace();
  m_data->SetNewActiveMissions(std::move(batch), a_nextMissionsRefreshSeconds);
  // Refreshed before the event, so listeners that read RemainedTime see the new period and not the
  // expired one.
  UpdateRemainedTime();
  e_onNewMissions.Raise(*m_data);
  Save();
  return true;
}

void MissionsController::Save() {
  if (!m_data) return;
  if (m_saveKey.empty()) {
    engine::Log::Error("Missions cannot be saved: no key was given", this);
    return;
  }
  m_data->Save(m_saveKey);
}

void MissionsController::UpdateRemainedTime() {
  if (m_data) m_remainedTime = (m_data->endTime - engine::DateTime::UtcNow()).TotalSeconds();
}

void MissionsController::MissionsTick() {
  if (!m_data) return;
  UpdateRemainedTime();
  // At exactly 0 seconds left the set still stands; it is replaced only below that.
  if (m_remainedTime < 0.0 && engine::DateTime::UtcNow() >= m_nextTry) {
    GenerateNewMissions(m_activeMissionsCount, m_nextMissionsRefreshSeconds);
  }
}

}  // namespace Ferrule
