#pragma once
// QuestsConfig: the authored table of quest definitions, looked up by quest id. Call
// OnEnable once the definitions are loaded (and again after they change); it rebuilds the
// table from scratch.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/string_hash.h"
#include "framework/quests/quest_data.h"

namespace Ferrule {

class QuestsConfig {
 public:
  // The authored definitions in order; empty entries are skipped.
  std::optional<std::vector<std::shared_ptr<QuestData>>> quests;

  // Without a list nothing is built. A definition whose id is already in the table is
  // skipped with an error naming the id, so one authoring slip loses that entry only.
  void OnEnable();

  // The definition of a_id: a new copy with a_copy, else the table's own entry. An unknown
  // id (or a table not built) logs "Unable to find the quest: " + the id and gives null.
  std::shared_ptr<QuestData> GetQuestData(std::string_view a_id, bool a_copy) const;

 private:
  std::optional<std::unordered_map<std::string, std::shared_ptr<QuestData>, StringHash, std::equal_to<>>> m_dataTable;
};

}  // namespace Ferrule
