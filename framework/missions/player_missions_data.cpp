#include "framework/missions/player_missions_data.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/log/log.h"
#include "framework/json/json_text.h"
#include "framework/missions/missions_json.h"
#include "framework/missions/missions_storage.h"

namespace Ferrule {

PlayerMissionsData PlayerMissionsData::Load(std::string_view a_key, const std::vector<MissionData>& a_initialMissions,
                                            float a_nextMissionsRefreshSeconds) {
  if (const std::optional<std::string> stored = MissionsStorage::Load(a_key)) {
    PlayerMissionsData data;
    std::string error;
    if (!FromJsonText(*stored, data, &error)) {
      engine::Log::Error(
          fmt::format("The stored missions \"{}\" cannot be read ({}); the initial missions take their place", a_key, error));
    } else if (MissionStatics::IsValid(&data)) {
      return data;
    }
  }
  PlayerMissionsData data;
  std::vector<std::shared_ptr<MissionData>> missions;
  missions.reserve(a_initialMissions.size());
  for (const MissionData& mission : a_initialMissions) missions.push_back(std::make_shared<MissionData>(MissionData::CopyOf(mission)));
  data.SetNewActiveMissions(std::move(missions), a_nextMissionsRefreshSeconds);
  return data;
}

void PlayerMissionsData::SetNewActiveMissions(std::vector<std::shared_ptr<MissionData>> a_activeMissions,
                                              float a_nextMissionsRefreshSeconds) {
  std::erase(a_activeMissions, nullptr);
  if (a_activeMissions.empty()) return;
  activeMissions = std::move(a_activeMissions);
  startTime = engine::DateTime::UtcNow();
  endTime = startTime.AddSeconds(a_nextMissionsRefreshSeconds);
}

void PlayerMissionsData::Save(std::string_view a_key) const { MissionsStorage::Save(a_key, ToJsonText(*this)); }

}  // namespace Ferrule
