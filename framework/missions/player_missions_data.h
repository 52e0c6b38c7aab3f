#pragma once
// PlayerMissionsData: the player's current set of missions, made at startTime and replaced
// at endTime (both UTC), stored as one enciphered record under the key the game passes
// (Persistence's stored records; missions_json.h gives its JSON form).
//
// The missions are shared records: screens may keep a mission of the set and see it change;
// a new set replaces the list, never the missions of the old one.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/clock/date_time.h"
#include "framework/missions/mission_data.h"

namespace Ferrule {

struct PlayerMissionsData {
  engine::DateTime startTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  engine::DateTime endTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  std::vector<std::shared_ptr<MissionData>> activeMissions;

  // The stored set when it holds a mission; else a new set of copies of a_initialMissions
  // (MissionData::CopyOf) lasting a_nextMissionsRefreshSeconds from now, not yet stored.
  // A stored record that cannot be read is logged, kept aside by Persistence, and replaced
  // the same way.
  static PlayerMissionsData Load(std::string_view a_key, const std::vector<MissionData>& a_initialMissions,
                                 float a_nextMissionsRefreshSeconds);

  // Takes a list with at least one mission and starts its period now; an empty list
  // changes nothing, times included.
  void SetNewActiveMissions(std::vector<std::shared_ptr<MissionData>> a_activeMissions,
                            float a_nextMissionsRefreshSeconds);
  // Writes the set under a_key; true once it is committed.
  bool Save(std::string_view a_key) const;
};

class MissionStatics {
 public:
  // The set exists and holds at least one mission.
  static bool IsValid(const PlayerMissionsData* a_data) { return a_data && !a_data->activeMissions.empty(); }
};

}  // namespace Ferrule
