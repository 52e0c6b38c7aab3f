/*
 * Builds a quest from its definition; the random source is handed on only when the save data holds
 * no state for that id.
 */
#include "framework/quests/quests_statics.h"

namespace Ferrule {

std::shared_ptr<Quest> QuestsStatics::CreateQuest(const QuestData* a_data, const QuestsSaveData* a_saveData,
                                                  RandomSource& a_random) {
  if (!a_data) return nullptr;
  const QuestState* stored = a_saveData ? a_saveData->Get(a_data->id) : nullptr;
  return std::make_shared<Quest>(*a_data, stored ? *stored : QuestState(*a_data, a_random));
}

}  // namespace Ferrule
