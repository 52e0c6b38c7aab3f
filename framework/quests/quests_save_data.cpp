/*
 * Keeps quest states in a list and finds them by linear scan; a later Add can invalidate a
 * returned pointer.
 */
#include "framework/quests/quests_save_data.h"

namespace Ferrule {

void QuestsSaveData::Add(const Quest& a_quest) {
  if (!states) states.emplace();
  states->push_back(a_quest.state);
}

const QuestState* QuestsSaveData::Get(std::string_view a_id) const {
  if (!states) return nullptr;
  for (const QuestState& state : *states) {
    if (state.id == a_id) return &state;
  }
  return nullptr;
}

}  // namespace Ferrule
