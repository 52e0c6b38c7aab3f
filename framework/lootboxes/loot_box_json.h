#pragma once
// Stored JSON forms of loot boxes:
//   LootBoxData       {"id":..,"openConditions":item,"gachaId":..,"state":int,
//                      "timeLabel":"ISO 8601","rewardAmount":int}
//                     (a set timeLabel is written as UTC, ending in Z; the unset one as
//                     the empty date without a zone)
//   LootBoxStoreData  {"slots":[box|null,...],"simultaneousOpeningBoxesCount":int}
// Reading throws JsonFormatError on a malformed record; missing keys keep their defaults.

#include "framework/json/json.h"
#include "framework/lootboxes/loot_box_data.h"

namespace Ferrule {

void to_json(Json& o_json, const LootBoxData& a_box);
void from_json(const Json& a_json, LootBoxData& o_box);
void to_json(Json& o_json, const LootBoxStoreData& a_store);
void from_json(const Json& a_json, LootBoxStoreData& o_store);

}  // namespace Ferrule
