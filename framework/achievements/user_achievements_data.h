#pragma once
// UserAchievementsData: the player's achievements, one record per achievement id, stored as
// one enciphered record (achievements_json.h gives the form). Records are shared: a level-up
// puts a new record in place of the old one, and holders of the old one keep a live object.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/achievements/achievement_data.h"
#include "framework/achievements/achievements_config.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

struct UserAchievementsData {
  using Record = std::shared_ptr<AchievementData>;

  // (the new record, the levels gained) after a level-up. Not stored.
  engine::Event<const Record&, std::int32_t> EventOnAchievementLevelUp;
  std::map<std::string, Record, std::less<>> dataTable;

  // The record of a_id, or null.
  Record Get(std::string_view a_id) const;
  // Puts a copy of a_data in the table under its id, replacing a record there.
  void Add(AchievementData a_data);

  // Sets the progress (a_set) or adds to it (saturating), stamps the time, and moves the
  // record up to the level the table gives for the new progress when that is higher: the
  // new record is the table's entry with the progress, the update time and the unclaimed
  // levels carried over, plus each level passed (the old level up to the new one, not
  // included) as unclaimed. Never lowers the level. Returns the current record; null for an
  // empty id, or an unknown one (logged).
  Record UpdateProgress(const AchievementsConfig* a_config, std::string_view a_achId, std::int32_t a_progressDelta,
                        bool a_set);
  // The record's claim; none for an unknown id.
  std::optional<Item> ClaimReward(const AchievementsConfig* a_config, std::string_view a_achId);
  // The unclaimed levels over all records.
  int GetUnclaimedRewardsAmount() const;
};

}  // namespace Ferrule
