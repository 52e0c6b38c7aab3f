#pragma once
// Stored JSON forms of missions and their templates:
//   Int2                  {"x":..,"y":..}
//   MissionData           {"id":..,"state":0|1|2,"progress":Int2,"reward":Item|null}
//   PlayerMissionsData    {"startTime":"2024-05-06T07:08:09Z","endTime":..,"activeMissions":[MissionData,...]}
//                         (ISO 8601 UTC times; null missions are skipped)
//   MissionGeneratorData  {"id":..,"baseRequirementsRange":Int2,"requirementsDifficultyCoeffs":[..],
//                          "baseReward":Item|null,"rewardDifficultyCoeffs":[..]}
// Items have the form of item_json.h. Reading throws JsonFormatError on a malformed record
// (an unknown state, a time that is not ISO 8601 text) and leaves the target unchanged.

#include "framework/json/json.h"
#include "framework/missions/mission_data.h"
#include "framework/missions/mission_generator_data.h"
#include "framework/missions/player_missions_data.h"
#include "framework/utils/int2.h"

namespace Ferrule {

void to_json(Json& o_json, const Int2& a_pair);
void from_json(const Json& a_json, Int2& o_pair);
void to_json(Json& o_json, const MissionData& a_mission);
void from_json(const Json& a_json, MissionData& o_mission);
void to_json(Json& o_json, const PlayerMissionsData& a_data);
void from_json(const Json& a_json, PlayerMissionsData& o_data);
void to_json(Json& o_json, const MissionGeneratorData& a_template);
void from_json(const Json& a_json, MissionGeneratorData& o_template);

}  // namespace Ferrule
