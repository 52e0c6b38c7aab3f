/*
 * Keeps the player's records by id and moves them up through the levels. Progress is changed in
 * place, but a level-up builds a new record from the table's entry, carries the player's state
 * over and puts it in the map under the same id before the event is raised. A Record fetched
 * earlier then still points to the replaced object, so it has to be looked up again.
 */
#include "framework/achievements/user_achievements_data.h"

#include <string>
#include <utility>

#include "platform/engine/log/log.h"

namespace Ferrule {

UserAchievementsData::Record UserAchievementsData::Get(std::string_view a_id) const {
  const auto it = dataTable.find(a_id);
  return it == dataTable.end() ? nullptr : it->second;
}

void UserAchievementsData::Add(AchievementData a_data) {
  // Copied out first: the right side of the assignment below is evaluated before the index, when
  // a_data has already been moved from.
  std::string id = a_data.id;
  dataTable[std::move(id)] = std::make_shared<AchievementData>(std::move(a_data));
}

UserAchievementsData::Record UserAchievementsData::UpdateProgress(const AchievementsConfig* a_config,
                                                                  std::string_view a_achId,
                                                                  std::int32_t a_progressDelta, bool a_set) {
  if (a_achId.empty()) return nullptr;
  Record record = Get(a_achId);
  if (!record) {
    engine::Log::Error("UpdateProgress -> Unable to find achievement! " + std::string(a_achId));
    return nullptr;
  }
  // Added in 64 bits, so a progress near the 32-bit maximum cannot overflow before
  // SaturateItemAmount receives the sum.
  const std::int64_t progress = a_set ? a_progressDelta : static_cast<std::int64_t>(record->currentProgress) + a_progressDelta;
  record->currentProgress = SaturateItemAmount(progress, [&a_achId] { return "progress of achievement " + std::string(a_achId); });
  record->lastUpdateDT = engine::DateTime::UtcNow();

  const std::shared_ptr<AchievementData> entry = a_config ? a_config->GetByProgress(a_achId, record->currentProgress) : nullptr;
  // The new progress and time are already in the record here. At level 1, setting the progress to
  // 3 finds level 0 and so keeps level 1.
  if (!entry || entry->level <= record->level) return record;

  const std::int32_t oldLevel = record->level;
  AchievementData next = *entry;
  next.currentProgress = record->currentProgress;
  // Levels earned before and not yet claimed stay claimable, and the record keeps its time.
  next.lastUpdateDT = record->lastUpdateDT;
  next.unclaimedReward = record->unclaimedReward;
  // Going from level 0 to 2 adds 0 and 1; the level just reached is not owed until it is passed
  // too.
  for (std::int32_t level = oldLevel; level < entry->level; ++level) next.AddUnclaimedReward(level);
  Add(std::move(next));
  const Record current = Get(a_achId);
  const std::int64_t gained = static_cast<std::int64_t>(entry->level) - oldLevel;
  EventOnAchievementLevelUp.Raise(current, SaturateItemAmount(gained, [] { return std::string("achievement levels gained"); }));
  return current;
}

std::optional<Item> UserAchievementsData::ClaimReward(const AchievementsConfig* a_config, std::string_view a_achId) {
  const Record record = Get(a_achId);
  return record ? record->ClaimReward(a_config) : std::nullopt;
}

int UserAchievementsData::GetUnclaimedRewardsAmount() const {
  int amount = 0;
  for (const auto& [id, record] : dataTable) {
    if (record) amount += record->GetUnclaimedRewardsAmount();
  }
  return amount;
}

}  // namespace Ferrule
