/*
 * Restores a mission set from its stored record or builds one from the initial list, and leaves
 * writing it back to a separate Save call.
 */
#include "framework/missions/player_missions_data.h"

#include <utility>

#include "framework/missions/missions_json.h"
#include "framework/persistence/persistence.h"

namespace Ferrule {

PlayerMissionsData PlayerMissionsData::Load(std::string_view a_key, const std::vector<MissionData>& a_initialMissions,
                                            float a_nextMissionsRefreshSeconds) {
  // Persistence logs and keeps aside a record it cannot read; a default set is empty.
  PlayerMissionsData stored = Persistence::GetEncrypted<PlayerMissionsData>(a_key);
  if (MissionStatics::IsValid(&stored)) return stored;
  PlayerMissionsData data;
  std::vector<std::shared_ptr<MissionData>> missions;
  missions.reserve(a_initialMissions.size());
  for (const MissionData& mission : a_initialMissions) missions.push_back(std::make_shared<MissionData>(MissionData::CopyOf(mission)));
  // With no initial missions this call returns early, so data keeps both times at MinValue and an
  // empty list.
  data.SetNewActiveMissions(std::move(missions), a_nextMissionsRefreshSeconds);
  return data;
}

void PlayerMissionsData::SetNewActiveMissions(std::vector<std::shared_ptr<MissionData>> a_activeMissions,
                                              float a_nextMissionsRefreshSeconds) {
  // Nulls go before the emptiness test, so a list of nothing but nulls also leaves the current set
  // running.
  std::erase(a_activeMissions, nullptr);
  if (a_activeMissions.empty()) return;
  activeMissions = std::move(a_activeMissions);
  startTime = engine::DateTime::UtcNow();
  // Counted from startTime, not a second clock reading, so the period has the requested length.
  endTime = startTime.AddSeconds(a_nextMissionsRefreshSeconds);
}

bool PlayerMissionsData::Save(std::string_view a_key) const { return Persistence::SaveEncrypted(a_key, *this); }

}  // namespace Ferrule
