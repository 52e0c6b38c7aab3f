#pragma once
// DailyRewardController: settles, once when play begins, what the local calendar decides
// each day: the daily reward (the configured items, and the raid keys while the raid bundle
// is owned), the daily reset of the rewarded-ad watch counts, and the end of the 30-day
// bundles. It also keeps the bundles' end dates, which a grant of a bundle extends.
//
// Rules callers rely on:
// - It lives on the main game mode's own object; the mode begins it last but one, after the
//   main interface, and a day that turns during play counts at the next start.
// - What it grants or clears is saved together with the dates that record it, so a run
//   that ends early never keeps a date without its grant.
// - Bundle timers only ever move forward: a clock set back shows more days left, never
//   ends a bundle, and no count of days left is below 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/core/component.h"

namespace game {

class DailyRewardController : public engine::Component, public IDailyRewardController {
 public:
  // The daily reward when due, the ad-cap reset when due, then the bundle ends.
  void BeginPlay() override;
  void EndPlay() override {}
  // Extends the end date of the bundle a_inAppItemId: the later of its stored end date and
  // today, plus 30 days (today + 30 with none stored). Nothing for "" or "ADS_FREE".
  void UpdateInAppTimer(std::string_view a_inAppItemId) override;

  // The same, without a controller.
  static void ExtendInAppTimer(std::string_view a_inAppItemId);
  // Whole days from today's local date to the bundle's end date; 0 for "", "ADS_FREE", a
  // bundle without an end date and one whose end date has come.
  static std::int32_t RemainedInAppDays(std::string_view a_inAppItemId);
  // The key of the bundle's end date.
  static std::string InAppEndTimeKey(std::string_view a_inAppItemId);
  // The bundles that end after their 30 days.
  static bool IsTimedBundle(std::string_view a_inAppItemId);

 private:
  // Each true when it changed the stores.
  bool GrantDailyRewardIfDue();
  bool ResetAdCapsIfDue();
  bool EndExpiredBundles();
};

}  // namespace game
