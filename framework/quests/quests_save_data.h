#pragma once
// QuestsSaveData: the stored record of the quests controller: the states of its active
// quests, then of its completed ones (quests_json.h gives the JSON form).

#include <optional>
#include <string_view>
#include <vector>

#include "framework/quests/quest.h"
#include "framework/quests/quest_state.h"

namespace Ferrule {

struct QuestsSaveData {
  std::optional<std::vector<QuestState>> states;  // absent in a new record

  // Appends a copy of the quest's state, making the list when absent.
  void Add(const Quest& a_quest);
  // The first state of a_id, or null.
  const QuestState* Get(std::string_view a_id) const;
};

}  // namespace Ferrule
