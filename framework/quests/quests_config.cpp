/*
 * Builds an id lookup over the authored list and answers queries from it; the table shares the
 * list's definitions instead of copying them.
 */
#include "framework/quests/quests_config.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

void QuestsConfig::OnEnable() {
  if (!quests) return;
  m_dataTable.emplace();
  m_dataTable->reserve(quests->size());
  for (const std::shared_ptr<QuestData>& quest : *quests) {
    if (!quest) continue;
    if (m_dataTable->contains(quest->id)) {
      engine::Log::Error(fmt::format("Quests table: the id \"{}\" is defined twice; the later definition was skipped.", quest->id));
      continue;
    }
    m_dataTable->emplace(quest->id, quest);
  }
}

std::shared_ptr<QuestData> QuestsConfig::GetQuestData(std::string_view a_id, bool a_copy) const {
  if (m_dataTable) {
    const auto it = m_dataTable->find(a_id);
    // Without a_copy the caller gets the very object that the list and the table hold, so a change
    // to it changes the definition itself.
    if (it != m_dataTable->end()) return a_copy ? std::make_shared<QuestData>(*it->second) : it->second;
  }
  engine::Log::Error("Unable to find the quest: " + std::string(a_id));
  return nullptr;
}

}  // namespace Ferrule
