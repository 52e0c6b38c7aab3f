/*
 * Decides when play begins whether a week has turned since the stored reset, and if so clears the
 * weekly counters and makes the present moment the new reset.
 */
#include "game/progression/rewards/weekly_reward_controller.h"

#include <optional>

#include "framework/extensions/extension_methods.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/rewards/item_resets.h"
#include "game/progression/rewards/local_dates.h"

namespace game {

engine::DateTime WeeklyRewardController::NextResetAfter(const engine::DateTime& a_lastReset) {
  return Ferrule::ExtensionMethods::NextDayOfTheWeek(a_lastReset, engine::Weekday::Monday);
}

void WeeklyRewardController::BeginPlay() {
  const std::optional<engine::DateTime> last = LocalDates::Load(Constants::SaveKey::WEEKLY_REWARD_RESET_TIME);
  const engine::DateTime now = engine::DateTime::Now();
  // A start at exactly the next reset moment still clears nothing; with no date stored the reset
  // runs.
  if (last && !(NextResetAfter(*last) < now)) return;

  // Opened before the first write and held to the end of the function, so the date and the game's
  // save share one commit.
  const Ferrule::Persistence::SaveBatch batch;
  const bool changed = ZeroStoredItemsOfType(Constants::Item::Type::WEEKLY_REWARD);
  LocalDates::Save(Constants::SaveKey::WEEKLY_REWARD_RESET_TIME, now);
  if (changed) MainGameMode::Save();
}

}  // namespace game
