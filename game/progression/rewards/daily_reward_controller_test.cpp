/*
 * Tests the daily settlement over whole runs of the game: a test sets the local clock, starts a
 * run with the real daily and weekly controllers, ends it abruptly and starts another at a later
 * time. What one run stored is what the next one finds, so these tests cover saving as well as
 * granting. The timer tests call the static methods directly, partly without any run. Unless a
 * test sets the clock, it stands at 6 March 2024, 15:00 local time.
 */
#include "game/progression/rewards/daily_reward_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/bignum/big_num_json.h"
#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/progression/rewards/local_dates.h"
#include "game/progression/rewards/weekly_reward_controller.h"
#include "platform/engine/clock/date_text.h"

namespace game {
namespace {

using testing::Journal;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

class DailyRewardTest : public testing::TimedPlayTest {
 protected:
  DailyRewardTest() {
    // The amounts behind the expected numbers below: each granted day adds 20 HARD and 1 KEY_SOFT.
    Configs().general.dalyRewards = {Ferrule::Item(Type::BIGNUM, Id::HARD, 20), Ferrule::Item(Type::BIGNUM, Id::KEY_SOFT, 1)};
    BuildMainUIWithCounters({540.0f, 960.0f, 0.0f}, {Id::HARD, Id::KEY_SOFT});
  }

  // One start of the game, up to the end of begin play, with the real reward controllers.
  void StartRun() {
    BuildMode();
    // The fakes exist only once the mode is built, and they must be replaced before begin play,
    // which is where the daily controller does its work.
    ReplaceFake<DailyRewardController>(m_fakes.daily.Get());
    ReplaceFake<WeeklyRewardController>(m_fakes.weekly.Get());
    Journal().clear();
    ASSERT_TRUE(RunUntilPlaying());
  }
  void NextRunAt(const engine::DateTime& a_local) {
    // The old run ends before the clock moves, so it never sees the new date.
    EndRunAbruptly();
    SetLocalNow(a_local);
    StartRun();
  }
  // A new game that starts owning these items.
  void StartOwning(std::vector<Ferrule::Item> a_items) {
    // Only adds to the configuration, so it has to come before the first StartRun, which hands the
    // items out.
    for (Ferrule::Item& item : a_items) Configs().general.initialItems.push_back(std::move(item));
  }
  static mpz_class Keys(const char* a_id) { return MainGameMode::GetBigNumAmount(a_id); }
};

TEST_F(DailyRewardTest, TheFirstStartGrantsTheRewardFliesItFromTheInterfaceAndStoresEveryDate) {
  StartRun();
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 20);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::KEY_SOFT), 1);
  const std::vector<engine::Vec3> icons = IconStartsUntilLanded();
  EXPECT_EQ(icons.size(), 13u) << "12 (the most for one item) for the 20 HARD and 1 for the key";
  for (const engine::Vec3& icon : icons) {
    // The tolerance leaves room for icons that start scattered around the root at (540, 960).
    EXPECT_NEAR(icon.x, 540.0f, 40.0f) << "from the interface root";
    EXPECT_NEAR(icon.y, 960.0f, 40.0f);
  }
  // The weekly date is among them because StartRun also puts the real weekly controller in place.
  for (const char* key : {SaveKey::DAILY_RAID_REWARD_LAST_TIME, SaveKey::AD_CAPS_RESET_LAST_TIME, SaveKey::WEEKLY_REWARD_RESET_TIME}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(LocalDates::Load(key), Local(2024, 3, 6, 15, 0));
  }
}

TEST_F(DailyRewardTest, TheRewardIsAnOrdinaryGrantWithTheIncomeMultiplier) {
  StartOwning({Ferrule::Item(Type::BOOST, Id::HARD, 1)});  // +2 on HARD
  StartRun();
  // The boost adds 2 to the basic multiplier of 1, so 20 becomes 60; the key has no boost and
  // stays at 1.
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 60);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::KEY_SOFT), 1);
}

TEST_F(DailyRewardTest, TheRewardAndTheAdCapResetComeOncePerLocalDay) {
  // Both moments lie on 6 March in UTC (21:50 and 22:10); only the local date turns.
  SetLocalNow(Local(2024, 3, 6, 23, 50));
  StartRun();
  MainGameMode::Add(Ferrule::Item(Type::AD_WATCH, "SHOP_AD_1", 3));
  MainGameMode::Add(Ferrule::Item(Type::AD_WATCH, "SHOP_AD_2", 1));
  MainGameMode::Save();
  // Lets the first run's icons land, and shows that the helper does see icons, which gives the
  // empty result below its meaning.
  ASSERT_FALSE(IconStartsUntilLanded().empty());

  // Nine minutes later on the same local date: neither the reward nor the reset is due.
  NextRunAt(Local(2024, 3, 6, 23, 59));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 20);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "SHOP_AD_1"), 3);
  EXPECT_TRUE(IconStartsUntilLanded(60).empty()) << "nothing granted, nothing flies";

  // Only 20 minutes after the first start, but the local date has turned, so both come again.
  NextRunAt(Local(2024, 3, 7, 0, 10));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 40);
  ASSERT_TRUE(MainGameMode::Get(Type::AD_WATCH, "SHOP_AD_1")) << "the counters stay, at 0";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "SHOP_AD_1"), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "SHOP_AD_2"), 0);
  EXPECT_EQ(LocalDates::Load(SaveKey::AD_CAPS_RESET_LAST_TIME), Local(2024, 3, 7, 0, 10));
}

TEST_F(DailyRewardTest, WhatTheStartGrantsAndClearsIsOnDiskWithItsDateEvenIfTheRunEndsAtOnce) {
  StartRun();
  MainGameMode::Add(Ferrule::Item(Type::AD_WATCH, "SHOP_AD_1", 2));
  MainGameMode::Save();
  NextRunAt(Local(2024, 3, 7, 9, 0));
  // Ends the run straight after begin play, so only what the start itself wrote can be on disk.
  EndRunAbruptly();

  // Reads the records into fresh stores instead of asking MainGameMode, whose values in memory
  // would prove nothing about the disk.
  Ferrule::BigNumStore bigNumbers;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_BIGNUM_STORE, bigNumbers), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(bigNumbers.Get(Id::HARD).amount, 40) << "both days' rewards";
  Ferrule::ItemStore items;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, items), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(items.Get(Type::AD_WATCH, "SHOP_AD_1")->amount, 0);
  EXPECT_EQ(LocalDates::Load(SaveKey::DAILY_RAID_REWARD_LAST_TIME), Local(2024, 3, 7, 9, 0));
}

TEST_F(DailyRewardTest, RaidKeysComeOncePerLocalDayWhileTheRaidBundleRuns) {
  // The configured reward holds a KEY_SOFT of its own, which would make that count 3 instead of 2.
  Configs().general.dalyRewards.clear();
  StartOwning({Ferrule::Item(Type::INAPP, Id::RAID, 1)});
  // Without an end date the bundle would end at the first start, and the later days would bring no
  // keys.
  DailyRewardController::ExtendInAppTimer(Id::RAID);
  StartRun();
  for (const char* key : {Id::KEY_XP, Id::KEY_SOFT, Id::KEY_HARD, Id::KEY_PARTS, Id::KEY_UPGRADE, Id::KEY_PARTNER}) {
    EXPECT_EQ(Keys(key), 2) << key;
  }
  NextRunAt(Local(2024, 3, 6, 22, 0));
  EXPECT_EQ(Keys(Id::KEY_PARTNER), 2);
  // The next local date adds 2 more of each key, which makes 4.
  NextRunAt(Local(2024, 3, 7, 8, 0));
  EXPECT_EQ(Keys(Id::KEY_PARTNER), 4);
  EXPECT_EQ(Keys(Id::KEY_XP), 4);
}

TEST_F(DailyRewardTest, TimedBundlesWithoutAnEndDateEndAtStartAfterTheirLastKeys) {
  StartOwning({Ferrule::Item(Type::INAPP, Id::VIP, 1), Ferrule::Item(Type::INAPP, Id::RAID, 1),
               Ferrule::Item(Type::INAPP, Id::AFK, 2), Ferrule::Item(Type::INAPP, Id::ADS_FREE, 1)});
  // Of the three timed bundles only AFK gets an end date; VIP and RAID go without.
  DailyRewardController::ExtendInAppTimer(Id::AFK);
  StartRun();
  // KEY_HARD is not in the configured reward, so these 2 can only come from the raid bundle that
  // ends in the same start.
  EXPECT_EQ(Keys(Id::KEY_HARD), 2) << "the daily reward comes before the bundle ends";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::VIP), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::RAID), 0);
  ASSERT_TRUE(MainGameMode::Get(Type::INAPP, Id::VIP)) << "ended bundles keep their entries";
  // The amount of 2 stays whole, since a running bundle is not touched.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::AFK), 2);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::ADS_FREE), 1) << "never timed";
}

TEST_F(DailyRewardTest, ABundleGrantedOnTheTenthRunsThirtyDays) {
  StartOwning({Ferrule::Item(Type::INAPP, Id::VIP, 1)});
  SetLocalNow(Local(2024, 3, 10, 18, 30));
  // 10 March plus 30 days is 9 April; the time of day, 18:30, plays no part.
  DailyRewardController::ExtendInAppTimer(Id::VIP);

  struct Case {
    engine::DateTime now;
    std::int32_t daysLeft;
    bool active;
  };
  const Case cases[] = {
      {Local(2024, 3, 10, 18, 30), 30, true},
      {Local(2024, 4, 8, 23, 59), 1, true},  // the 39th day of March
      {Local(2024, 4, 9, 0, 1), 0, false},
      {Local(2024, 5, 30, 12, 0), 0, false},  // long past: no count below 0
  };
  // The cases must stay in order of time: an ended bundle is stored as 0 and would not come back
  // for an earlier date.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToIsoText(c.now));
    SetLocalNow(c.now);
    // Asked before the run starts, because the count needs only the stored end date and the clock.
    EXPECT_EQ(DailyRewardController::RemainedInAppDays(Id::VIP), c.daysLeft);
    EndRunAbruptly();
    StartRun();
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::VIP) > 0, c.active);
  }
}

TEST_F(DailyRewardTest, AGrantExtendsFromTheLaterOfTheEndDateAndToday) {
  struct Case {
    const char* what;
    engine::DateTime storedEnd;
    std::int32_t daysLeftAfterGrant;
  };
  // Today is 6 March in each case. An end on 11 March extends to 10 April, 35 days away; an end
  // that has come counts from today and gives 30.
  const Case cases[] = {
      {"ended 40 days ago", Local(2024, 1, 26, 0, 0), 30},
      {"ends today", Local(2024, 3, 6, 0, 0), 30},
      {"5 days left", Local(2024, 3, 11, 0, 0), 35},
      {"an end stored with a time of day counts by its date", Local(2024, 3, 11, 17, 45), 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Overwrites the end date left by the previous case, so the cases do not add up.
    LocalDates::Save(DailyRewardController::InAppEndTimeKey(Id::AFK), c.storedEnd);
    DailyRewardController::ExtendInAppTimer(Id::AFK);
    EXPECT_EQ(DailyRewardController::RemainedInAppDays(Id::AFK), c.daysLeftAfterGrant);
  }
  DailyRewardController::ExtendInAppTimer(Id::ADS_FREE);
  DailyRewardController::ExtendInAppTimer("");
  // Checks the stored record itself, since the count of days is 0 for this id whatever is stored.
  EXPECT_FALSE(LocalDates::Load(DailyRewardController::InAppEndTimeKey(Id::ADS_FREE)));
  EXPECT_EQ(DailyRewardController::RemainedInAppDays(Id::ADS_FREE), 0);
}

TEST_F(DailyRewardTest, AClockSetBackKeepsTheBundleAndTheDaysLeftGrow) {
  StartOwning({Ferrule::Item(Type::INAPP, Id::VIP, 1)});
  DailyRewardController::ExtendInAppTimer(Id::VIP);  // ends 5 April
  SetLocalNow(Local(2024, 2, 20, 12, 0));
  // From 20 February to 5 April in a leap year: 9 days to the end of February, 31 in March and 5
  // in April.
  EXPECT_EQ(DailyRewardController::RemainedInAppDays(Id::VIP), 45);
  StartRun();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::INAPP, Id::VIP), 1);
  // Extends 5 April to 5 May, 30 days on top of the 45.
  DailyRewardController::ExtendInAppTimer(Id::VIP);
  EXPECT_EQ(DailyRewardController::RemainedInAppDays(Id::VIP), 75) << "from the stored end, not from the earlier today";
}

TEST_F(DailyRewardTest, AStoredDateThatIsNoDateIsKeptAsideAndTheRewardComes) {
  // Stored as readable text that is not a date, so reading the record works and only parsing the
  // date fails. The reward then counts as due, as if no date were stored.
  Ferrule::Persistence::SaveEncrypted(SaveKey::DAILY_RAID_REWARD_LAST_TIME, std::string("yesterday"));
  StartRun();
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::HARD), 20);
  EXPECT_TRUE(m_log.Contains("Stored record \"DAILY_RAID_REWARD_LAST_TIME\" cannot be read (not an ISO 8601 date-time); "
                             "its stored text is kept under \"DAILY_RAID_REWARD_LAST_TIME_unreadable\""));
  // The start has replaced the bad text with its own time, so the next start finds a proper date.
  EXPECT_EQ(LocalDates::Load(SaveKey::DAILY_RAID_REWARD_LAST_TIME), Local(2024, 3, 6, 15, 0));
}

}  // namespace
}  // namespace game
