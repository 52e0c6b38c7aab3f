#pragma once
// JSON forms of quests:
//   QuestData       {"id":..,"priority":..,"icon":..,"aim":0|1|2,"requirements":[item]|null,
//                    "claimReward":[item]|null,"completeReward":[item]|null,"payload":..}
//   QuestsConfig    {"quests":[QuestData|null,...]|null}
//   QuestState      {"id":..,"progress":[item]|null,"completeRewardClaimed":..,"claimRewardClaimed":..}
//                   (each progress item holds the progress in "amount" and the target in "max")
//   QuestsSaveData  {"states":[QuestState,...]|null}
// Items have the form of item_json.h; null elements of item lists are skipped. Reading
// throws JsonFormatError on a malformed record (an unknown aim) and leaves the target
// unchanged.

#include "framework/json/json.h"
#include "framework/quests/quest_data.h"
#include "framework/quests/quest_state.h"
#include "framework/quests/quests_config.h"
#include "framework/quests/quests_save_data.h"

namespace Ferrule {

void to_json(Json& o_json, const QuestData& a_data);
void from_json(const Json& a_json, QuestData& o_data);
void to_json(Json& o_json, const QuestsConfig& a_config);
void from_json(const Json& a_json, QuestsConfig& o_config);
void to_json(Json& o_json, const QuestState& a_state);
void from_json(const Json& a_json, QuestState& o_state);
void to_json(Json& o_json, const QuestsSaveData& a_data);
void from_json(const Json& a_json, QuestsSaveData& o_data);

}  // namespace Ferrule
