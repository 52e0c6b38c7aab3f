#pragma once
// JSON forms of the trophy road and the statistics:
//   Int3              {"x":..,"y":..,"z":..}
//   TrophyRoad        {"currentLevel":..,"currentProgress":Int3,"unclaimedReward":[int,...]|null}
//                     (the configuration and the listeners are not stored)
//   TrophyRoadConfig  {"saveKey":..,"rewards":[item,...]|null,"requirements":{"a":..,"b":..,"c":..}}
//   StatsData         {"fData":{"<id>":number}|null,"sData":{"<id>":text}|null}
//                     (a float that JSON cannot hold is written as null and read as absent)
// Items have the form of item_json.h. Reading throws JsonFormatError on a malformed record
// and leaves the target unchanged.

#include "framework/json/json.h"
#include "framework/trophy/stats_data.h"
#include "framework/trophy/trophy_road.h"
#include "framework/trophy/trophy_road_config.h"
#include "framework/utils/int3.h"

namespace Ferrule {

void to_json(Json& o_json, const Int3& a_value);
void from_json(const Json& a_json, Int3& o_value);
void to_json(Json& o_json, const TrophyRoad& a_road);
void from_json(const Json& a_json, TrophyRoad& o_road);
void to_json(Json& o_json, const TrophyRoadConfig& a_config);
void from_json(const Json& a_json, TrophyRoadConfig& o_config);
void to_json(Json& o_json, const StatsData& a_data);
void from_json(const Json& a_json, StatsData& o_data);

}  // namespace Ferrule
