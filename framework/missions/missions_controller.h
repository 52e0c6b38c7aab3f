#pragma once
// MissionsController: holds the player's set of missions, counts the progress the game
// reports, pays out claimed missions through a hook, and replaces the whole set with a new
// batch from the table when its period runs out (checked every frame, on UTC time).
//
// What a game subclass does: call BeginPlay with its key, initial missions, count and
// period; override ToggleSubsToGameEvents to feed UpdateMissionProgress from its events;
// override ClaimMissionRewardGameSpecific to grant the reward (true: granted, the set is
// saved; false: the mission stays COMPLETE and the claim gives nothing).
//
// The set is stored when a new one is made and after each successful claim; progress in
// between lives in memory only. When the table yields no mission the old set stays and
// nothing is announced or stored; the next tries come after a growing pause.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "framework/missions/config_missions.h"
#include "framework/missions/player_missions_data.h"

namespace Ferrule {

class MissionsController : public engine::Component {
 public:
  // Raised with the mission after its progress changed and after a claim (granted or not).
  engine::Event<const MissionData&> e_onMissionUpdate;
  // Raised with the set after a new one was made.
  engine::Event<const PlayerMissionsData&> e_onNewMissions;

  // Seconds until the set expires, as of the last check; negative once it has passed.
  double RemainedTime() const { return m_remainedTime; }

  virtual void BeginPlay(std::shared_ptr<Config_Missions> a_config, std::string a_saveKey,
                         const std::vector<MissionData>& a_defaultMissions, int a_activeMissionsCount = 5,
                         float a_nextMissionsRefreshSeconds = 3600.0f);
  void EndPlay();

  // The set's own list, or null before BeginPlay.
  const std::vector<std::shared_ptr<MissionData>>* GetActiveMissions() const;
  // A new list of the COMPLETE missions in order, or none before BeginPlay.
  std::optional<std::vector<std::shared_ptr<MissionData>>> GetCompleteMissions() const;
  const PlayerMissionsData* Data() const { return m_data ? &*m_data : nullptr; }

  // Claims the first mission of that id; none (logged) without a set or such a mission.
  std::optional<Item> ClaimReward(std::string_view a_missionId);
  // Counts a report for every ACTIVE mission of that id.
  virtual void UpdateMissionProgress(std::string_view a_id, std::int32_t a_value, bool a_setFlag);
  // Replaces every mission, claimed or not, with a new batch of a_count lasting
  // a_nextMissionsRefreshSeconds; announces and stores it. False when the table gave none.
  virtual bool GenerateNewMissions(int a_count, float a_nextMissionsRefreshSeconds);
  virtual void Save();

 protected:
  virtual void ToggleSubsToGameEvents(bool /*a_on*/) {}
  virtual std::optional<Item> ClaimMissionRewardRoutine(MissionData& a_data);
  virtual bool ClaimMissionRewardGameSpecific(const MissionData& /*a_data*/, const Item& /*a_reward*/) { return false; }
  virtual void MissionsTick();

  void Update() override { MissionsTick(); }

  // The first and the longest pause between tries of a table that gives no missions.
  static constexpr double kFirstRetrySeconds = 1.0;
  static constexpr double kLongestRetrySeconds = 300.0;

 private:
  void UpdateRemainedTime();

  std::shared_ptr<Config_Missions> m_config;
  std::optional<PlayerMissionsData> m_data;
  std::string m_saveKey;
  int m_activeMissionsCount = 5;
  float m_nextMissionsRefreshSeconds = 3600.0f;
  double m_remainedTime = 0.0;

  engine::DateTime m_nextTry = engine::DateTime::MinValue(engine::DateKind::Utc);
  double m_retryPause = kFirstRetrySeconds;
};

}  // namespace Ferrule
