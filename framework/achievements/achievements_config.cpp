/*
 * Groups the flat entry list by achievement id and answers lookups by level or by progress from
 * that grouping. OnEnable copies the entries, so the lookups do not see later edits of data until
 * it runs again, and before its first run they find no achievement.
 */
#include "framework/achievements/achievements_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

void AchievementsConfig::OnEnable() {
  if (!data) return;
  m_dataTable.emplace();
  m_ids.clear();
  for (const AchievementData& entry : *data) {
    // The added flag is true only for a new id, which keeps repeats out of m_ids.
    auto [it, added] = m_dataTable->try_emplace(entry.id);
    if (added) m_ids.push_back(entry.id);
    Levels& levels = it->second;
    const bool duplicate = std::any_of(levels.begin(), levels.end(), [&entry](const auto& a_level) { return a_level->level == entry.level; });
    if (duplicate) {
      engine::Log::Error(fmt::format("Duplicated achievement id and level: {} - {} Skip... ", entry.id, entry.level));
      continue;
    }
    levels.push_back(std::make_shared<AchievementData>(entry));
  }
}

const AchievementsConfig::Levels* AchievementsConfig::FindLevels(std::string_view a_id) const {
  if (!m_dataTable) return nullptr;
  const auto it = m_dataTable->find(a_id);
  return it == m_dataTable->end() ? nullptr : &it->second;
}

std::shared_ptr<AchievementData> AchievementsConfig::Get(std::string_view a_id, std::int32_t a_level, bool a_copy) const {
  const Levels* levels = FindLevels(a_id);
  if (!levels) return nullptr;
  for (const auto& entry : *levels) {
    if (entry->level == a_level) return a_copy ? std::make_shared<AchievementData>(*entry) : entry;
  }
  return nullptr;
}

std::shared_ptr<AchievementData> AchievementsConfig::GetByProgress(std::string_view a_achId, std::int32_t a_currentProgress) const {
  const Levels* levels = FindLevels(a_achId);
  if (!levels) return nullptr;
  std::int32_t answer = 0;
  for (const auto& entry : *levels) {
    // With ranges 0 to 10, 10 to 50 and 50 to 100, a progress of 10 passes level 0, whose y is not
    // above it, takes level 1 and stops there because 50 is. This relies on the levels being
    // authored with rising ranges.
    if (entry->minMax.x <= a_currentProgress) answer = entry->level;
    if (entry->minMax.y > a_currentProgress) break;
  }
  return Get(a_achId, answer, true);
}

std::optional<Item> AchievementsConfig::GetRewardForLevel(std::string_view a_achId, std::int32_t a_level) const {
  const std::shared_ptr<AchievementData> entry = Get(a_achId, a_level, false);
  return entry ? entry->reward : std::nullopt;
}

std::vector<std::string> AchievementsConfig::GetAllAchievementsIds() const { return m_ids; }

}  // namespace Ferrule
