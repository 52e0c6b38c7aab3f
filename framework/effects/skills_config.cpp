/*
 * Indexes the skill definitions by id and answers lookups from that index, so entries added to the
 * list are found only after the next Build.
 */
#include "framework/effects/skills_config.h"

#include "platform/engine/log/log.h"

namespace Ferrule {

void SkillsConfig::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (const std::shared_ptr<SkillData>& skill : *data) {
    if (!skill) continue;
    // emplace leaves a key that is already there untouched, which keeps the first entry.
    if (!m_dataTable->emplace(skill->id, skill).second) engine::Log::Error("Duplicates consumable info in config! " + skill->id);
  }
}

std::shared_ptr<SkillData> SkillsConfig::GetData(std::string_view a_id, bool a_copy) const {
  if (a_id.empty() || !m_dataTable) return nullptr;
  const auto it = m_dataTable->find(a_id);
  if (it == m_dataTable->end()) return nullptr;
  return a_copy ? std::make_shared<SkillData>(*it->second) : it->second;
}

}  // namespace Ferrule
