#pragma once
// JSON forms of achievements:
//   AchievementData       {"id":..,"level":..,"minMax":{"x":..,"y":..},"currentProgress":..,
//                          "reward":item|null,"payLoad":..,"lastUpdateDT":"2024-05-06T07:08:09Z",
//                          "unclaimedReward":[int,...]|null}
//   UserAchievementsData  {"dataTable":{"<id>":AchievementData}} (the level-up event is not stored)
//   AchievementsConfig    {"data":[AchievementData,...]|null}
// Items have the form of item_json.h; times are ISO 8601 (a time without a zone is read as
// UTC). Reading throws JsonFormatError on a malformed record and leaves the target unchanged.

#include "framework/achievements/achievement_data.h"
#include "framework/achievements/achievements_config.h"
#include "framework/achievements/user_achievements_data.h"
#include "framework/json/json.h"

namespace Ferrule {

void to_json(Json& o_json, const AchievementData& a_data);
void from_json(const Json& a_json, AchievementData& o_data);
void to_json(Json& o_json, const UserAchievementsData& a_data);
void from_json(const Json& a_json, UserAchievementsData& o_data);
void to_json(Json& o_json, const AchievementsConfig& a_config);
void from_json(const Json& a_json, AchievementsConfig& o_config);

}  // namespace Ferrule
