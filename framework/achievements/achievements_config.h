#pragma once
// AchievementsConfig: the authored table of achievement levels, looked up by achievement id
// and level. Call OnEnable once the entries are loaded (and again after they change); it
// rebuilds the table from scratch. Levels of one id are kept in the order they were
// authored, which is the order GetByProgress walks them in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/achievements/achievement_data.h"
#include "framework/events/string_hash.h"

namespace Ferrule {

class AchievementsConfig {
 public:
  std::optional<std::vector<AchievementData>> data;

  // Without entries nothing happens. An (id, level) pair already in the table logs
  // "Duplicated achievement id and level: {id} - {level} Skip... " and is skipped.
  void OnEnable();

  // The entry (a new copy with a_copy, else the table's own), or null.
  std::shared_ptr<AchievementData> Get(std::string_view a_id, std::int32_t a_level, bool a_copy = true) const;
  // A copy of the level entry that a progress stands at: the walk starts at level 0, each
  // entry whose x is not above the progress becomes the answer, and it stops after the first
  // entry whose y is above it. Null for an unknown id or an answer without an entry.
  std::shared_ptr<AchievementData> GetByProgress(std::string_view a_achId, std::int32_t a_currentProgress) const;
  // A copy of that level's reward, or none.
  std::optional<Item> GetRewardForLevel(std::string_view a_achId, std::int32_t a_level) const;
  // The ids in the order they first appear.
  std::vector<std::string> GetAllAchievementsIds() const;

 private:
  using Levels = std::vector<std::shared_ptr<AchievementData>>;
  const Levels* FindLevels(std::string_view a_id) const;

  std::optional<std::unordered_map<std::string, Levels, StringHash, std::equal_to<>>> m_dataTable;
  std::vector<std::string> m_ids;
};

}  // namespace Ferrule
