/*
 * Runs the real weekly controller inside a timed game start and checks which counters it clears
 * and which reset moment it stores. Claims come from the configured initial items, which a new
 * game puts into the store before the check runs. Between starts the item store's record is
 * deleted while the reset date stays, so each start has fresh claims and a date of the test's
 * choosing.
 */
#include "game/progression/rewards/weekly_reward_controller.h"

#include <gmock/gmock.h>

#include <string>

#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/rewards/local_dates.h"
#include "game/core/testing/timed_play_fixture.h"
#include "platform/engine/clock/date_text.h"
#include "platform/engine/prefs/prefs.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace SaveKey = Constants::SaveKey;

class WeeklyRewardTest : public testing::TimedPlayTest {
 protected:
  // Play with the real weekly controller; the claims of two weekly entries and another
  // counter are in the store before the weekly check runs.
  void StartRun() {
    BuildMode();
    // Has to stand between building the mode and running it, since play begins inside
    // RunUntilPlaying and the fake would be begun instead.
    ReplaceFake<WeeklyRewardController>(m_fakes.weekly.Get());
    ASSERT_TRUE(RunUntilPlaying());
  }
  // The next start is a new game again (the stored dates stay).
  static void ForgetTheGame() {
    // Left in place, the record would bring one case's cleared counters into the next, where the
    // initial items are expected.
    engine::Prefs::DeleteKey(std::string(SaveKey::MAIN_ITEM_STORE) + "_cr");
    engine::Prefs::Save();
  }
  void StartOwningClaims() {
    Configs().general.initialItems.emplace_back(Type::WEEKLY_REWARD, "SHOP_WEEKLY_1", 1);
    // An amount of 3 tells a counter cleared whole from one merely lowered by one.
    Configs().general.initialItems.emplace_back(Type::WEEKLY_REWARD, "SHOP_WEEKLY_2", 3);
    Configs().general.initialItems.emplace_back(Type::AD_WATCH, "SHOP_AD_1", 2);
  }
};

TEST_F(WeeklyRewardTest, TheNextResetIsTheNextMondayAtTheSameClockTime) {
  struct Case {
    engine::DateTime lastReset;
    engine::DateTime nextReset;
  };
  const Case cases[] = {
      {Local(2024, 3, 6, 15, 0), Local(2024, 3, 11, 15, 0)},  // Wednesday
      {Local(2024, 3, 11, 9, 0), Local(2024, 3, 18, 9, 0)},   // a Monday: a full week
      {Local(2024, 3, 10, 23, 59), Local(2024, 3, 11, 23, 59)},  // Sunday night
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToIsoText(c.lastReset));
    EXPECT_EQ(WeeklyRewardController::NextResetAfter(c.lastReset), c.nextReset);
  }
}

TEST_F(WeeklyRewardTest, AStartClearsTheClaimsOnlyOnceTheNextResetHasPassed) {
  struct Case {
    engine::DateTime lastReset;
    engine::DateTime start;
    bool clears;
  };
  // The first four cases bracket the next reset by a minute. A reset on Monday the 11th at 9:00 is
  // next due on the 18th at 9:00, so 8:59 keeps the claims and 9:01 clears them.
  const Case cases[] = {
      {Local(2024, 3, 11, 9, 0), Local(2024, 3, 18, 8, 59), false},
      {Local(2024, 3, 11, 9, 0), Local(2024, 3, 18, 9, 1), true},
      {Local(2024, 3, 6, 15, 0), Local(2024, 3, 11, 14, 59), false},
      {Local(2024, 3, 6, 15, 0), Local(2024, 3, 11, 15, 1), true},
      {Local(2024, 3, 6, 15, 0), Local(2024, 2, 1, 12, 0), false},  // the clock set back
  };
  StartOwningClaims();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToIsoText(c.start));
    // Date and clock are both set before the run, because the controller reads them once, as play
    // begins.
    LocalDates::Save(SaveKey::WEEKLY_REWARD_RESET_TIME, c.lastReset);
    SetLocalNow(c.start);
    StartRun();
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::WEEKLY_REWARD, "SHOP_WEEKLY_2"), c.clears ? 0 : 3);
    // A reset stores the moment of the start, 9:01 in the second case, and not the 9:00 at which
    // it fell due.
    EXPECT_EQ(LocalDates::Load(SaveKey::WEEKLY_REWARD_RESET_TIME), c.clears ? c.start : c.lastReset);
    EndRunAbruptly();
    ForgetTheGame();
  }
}

TEST_F(WeeklyRewardTest, TheFirstStartStoresTheResetAndAResetKeepsTheEntriesAndOtherCounters) {
  StartOwningClaims();
  StartRun();
  EXPECT_EQ(LocalDates::Load(SaveKey::WEEKLY_REWARD_RESET_TIME), Local(2024, 3, 6, 15, 0));
  ASSERT_TRUE(MainGameMode::Get(Type::WEEKLY_REWARD, "SHOP_WEEKLY_1"));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::WEEKLY_REWARD, "SHOP_WEEKLY_1"), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::AD_WATCH, "SHOP_AD_1"), 2) << "only weekly claims are cleared";

  EndRunAbruptly();
  // Read back from the stored record once the run is over, so the 0 cannot come from the live
  // store.
  Ferrule::ItemStore items;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, items), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(items.Get(Type::WEEKLY_REWARD, "SHOP_WEEKLY_2")->amount, 0) << "saved with the reset moment";
}

}  // namespace
}  // namespace game
