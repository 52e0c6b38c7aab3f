/*
 * Runs the once-a-day settlement at begin play and keeps the end dates of in-app bundles. Each
 * daily step compares its own stored date with the calendar, does its work and stores the current
 * time, while the end of a bundle is worked out from its end date alone. The static timer methods
 * touch only those stored dates, so they work without a controller or a running mode.
 */
#include "game/progression/rewards/daily_reward_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/rewards/item_resets.h"
#include "game/progression/rewards/local_dates.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/transform.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

constexpr double kBundleDays = 30.0;
constexpr std::int32_t kRaidKeysPerDay = 2;
constexpr std::array<const char*, 6> kRaidKeys = {Id::KEY_XP, Id::KEY_SOFT, Id::KEY_HARD, Id::KEY_PARTS, Id::KEY_UPGRADE,
                                                  Id::KEY_PARTNER};

// Not the opposite of IsTimedBundle: an id that neither of them names still gets an end date when
// extended, but EndExpiredBundles leaves it alone.
bool IsUntimed(std::string_view a_inAppItemId) { return a_inAppItemId.empty() || a_inAppItemId == Id::ADS_FREE; }

}  // namespace

std::string DailyRewardController::InAppEndTimeKey(std::string_view a_inAppItemId) {
  return std::string(SaveKey::IN_APP_END_TIME_PREFIX) + std::string(a_inAppItemId);
}

bool DailyRewardController::IsTimedBundle(std::string_view a_inAppItemId) {
  return a_inAppItemId == Id::VIP || a_inAppItemId == Id::AFK || a_inAppItemId == Id::RAID;
}

void DailyRewardController::BeginPlay() {
  // The dates and what they record reach the disk in one commit.
  const Ferrule::Persistence::SaveBatch batch;
  // The reward comes before the bundle ends, so a raid bundle that expires at this start still
  // yields its keys.
  bool changed = GrantDailyRewardIfDue();
  // The call stands left of the || so that it runs even when changed is already true.
  changed = ResetAdCapsIfDue() || changed;
  changed = EndExpiredBundles() || changed;
  if (changed) MainGameMode::Save();
}

bool DailyRewardController::GrantDailyRewardIfDue() {
  if (!LocalDates::IsDue(LocalDates::Load(SaveKey::DAILY_RAID_REWARD_LAST_TIME))) return false;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  // Returns before the date is stored, so the reward stays due for the next start.
  if (!configs) return false;

  bool changed = false;
  // A copy, so nothing that a grant sets off can alter the list during the loop.
  const std::vector<Ferrule::Item> rewards = configs->general.dalyRewards;
  for (const Ferrule::Item& item : rewards) {
    MainGameMode::Add(item, false);
    if (UIMain::Exist()) UIMain::ShowResVFXUI(&item, UIMain::I()->GetTransform().Position(), 1.0f);
    changed = true;
  }
  // Stored even when the reward list is empty; the day counts as settled either way.
  LocalDates::Save(SaveKey::DAILY_RAID_REWARD_LAST_TIME, engine::DateTime::Now());

  if (MainGameMode::GetItemAmount(Type::INAPP, Id::RAID) > 0) {
    for (const char* key : kRaidKeys) MainGameMode::Add(Ferrule::BigNum(key, kRaidKeysPerDay), false);
    changed = true;
  }
  return changed;
}

bool DailyRewardController::ResetAdCapsIfDue() {
  if (!LocalDates::IsDue(LocalDates::Load(SaveKey::AD_CAPS_RESET_LAST_TIME))) return false;
  const bool changed = ZeroStoredItemsOfType(Type::AD_WATCH);
  // Stored even when no count needed clearing, or the reset would stay due all day.
  LocalDates::Save(SaveKey::AD_CAPS_RESET_LAST_TIME, engine::DateTime::Now());
  return changed;
}

bool DailyRewardController::EndExpiredBundles() {
  return ZeroStoredItemsOfType(Type::INAPP, [](std::string_view a_id) {
    // No days left covers both an end date that has come and a missing one, so a timed bundle
    // without a stored date ends at the next start.
    return IsTimedBundle(a_id) && RemainedInAppDays(a_id) <= 0;
  });
}

void DailyRewardController::UpdateInAppTimer(std::string_view a_inAppItemId) { ExtendInAppTimer(a_inAppItemId); }

void DailyRewardController::ExtendInAppTimer(std::string_view a_inAppItemId) {
  if (IsUntimed(a_inAppItemId)) return;
  const std::string key = InAppEndTimeKey(a_inAppItemId);
  const engine::DateTime today = engine::DateTime::Today();
  engine::DateTime from = today;
  // Date() drops the time of day, so the extension counts whole dates. On 6 March, a stored end of
  // 11 March 17:45 gives 11 March, and 30 days more make 10 April.
  if (const std::optional<engine::DateTime> end = LocalDates::Load(key)) from = std::max(end->Date(), today);
  LocalDates::Save(key, from.AddDays(kBundleDays));
}

std::int32_t DailyRewardController::RemainedInAppDays(std::string_view a_inAppItemId) {
  if (IsUntimed(a_inAppItemId)) return 0;
  const std::optional<engine::DateTime> end = LocalDates::Load(InAppEndTimeKey(a_inAppItemId));
  if (!end) return 0;
  // Counts dates, not spans of 24 hours: with an end on 9 April, 8 April 23:59 still has 1 day
  // left and 9 April 0:01 has 0.
  return std::max(0, engine::DateTime::CalendarDaysBetween(engine::DateTime::Today(), *end));
}

}  // namespace game
