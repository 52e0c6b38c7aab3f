// The idle drop: rates by entry type, caps and the idle bundle, the minimum and maximum
// times, the first run, the stage reward towards the best stage, collecting with the
// doubling coefficient and the income multiplier, saving, and a clock set back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/bignum/big_num_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/idle/idle_drop_controller.h"
#include "game/progression/testing/pet_idle_fixture.h"
#include "platform/engine/clock/date_text.h"

namespace game {
namespace {

using ::testing::ElementsAre;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

constexpr double kHour = 3600.0;

// Calls the static calculation directly, so no running game is needed and each row fixes one rule
// of rate, cap or bundle.
TEST(IdleDropRewardTest, RatesCapsAndTheBundleByEntryType) {
  struct Case {
    const char* name;
    Ferrule::Item entry;
    double seconds;
    std::int32_t bestStage;
    std::int32_t bundle;
    long expected;
  };
  // As both rate and best stage this gives a product far beyond 32 bits, so the expected value is
  // the limit itself and not a wrapped number.
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const Case cases[] = {
      {"currency is per hour", {"CURRENCY", "SOFT", 120}, 2 * kHour, 0, 1, 240},
      {"big number follows the best stage", {"BIGNUM", "SOFT", 2}, 1.0, 55, 1, 11},
      {"big number for an hour", {"BIGNUM", "SOFT", 2}, kHour, 55, 1, 39600},
      {"best stage 0 pays nothing", {"BIGNUM", "SOFT", 2}, kHour, 0, 1, 0},
      {"other types are per second", {"ANY", "PARTS", 3}, 10.5, 0, 1, 31},
      {"max caps the reward", {"ANY", "PARTS", 1, 500}, 28800.0, 0, 1, 500},
      {"the bundle triples after the cap", {"ANY", "PARTS", 1, 500}, 28800.0, 0, 3, 1500},
      {"below the cap the bundle triples the value", {"CURRENCY", "SOFT", 120, 500}, kHour, 0, 3, 360},
      {"a negative rate pays nothing", {"ANY", "SOFT", -5}, kHour, 0, 1, 0},
      {"a rate past the 32-bit range saturates", {"BIGNUM", "SOFT", kMax}, 28800.0, kMax, 1, kMax},
      {"zero seconds", {"CURRENCY", "SOFT", 120}, 0.0, 0, 3, 0},
  };
  // The trace puts the row's name into a failure message, as the values alone would not tell which
  // row failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdleDropController::RewardFor(c.entry, c.seconds, c.bestStage, c.bundle), mpz_class(c.expected));
  }
}

class IdleDropControllerTest : public testing::PetIdleTest {
 protected:
  // Narrows the big integers to long for easy matching, which suits the small amounts used here.
  // The order is that of the configured entries.
  std::vector<long> Rewards() const {
    std::vector<long> amounts;
    for (const Ferrule::BigNum& reward : m_idle->GetCurrentDropRewards()) amounts.push_back(reward.amount.get_si());
    return amounts;
  }
  // Reads the saved text, not the controller's member, because the two differ on purpose after a
  // first run.
  static std::string StoredTime() {
    return Ferrule::Persistence::GetEncrypted<std::string>(SaveKey::IDLE_DROP_LAST_REWARD_TIME);
  }
};

TEST_F(IdleDropControllerTest, AFirstRunCanCollectAnHourAtOnceButARestartLosesTheHeadStart) {
  Start();
  Frame(1.05);
  EXPECT_TRUE(m_idle->CanCollectReward());
  // Exactly an hour although a frame of 1.05 seconds has run: the controller measures the clock's
  // time, not frame time.
  EXPECT_DOUBLE_EQ(m_idle->ElapsedSeconds(), kHour);
  EXPECT_THAT(Rewards(), ElementsAre(120, 0, 500)) << "best stage 0: the big-number entry pays nothing";
  EXPECT_EQ(StoredTime(), engine::ToIsoText(m_clock.UtcNow())) << "now is stored, not the head start";

  // The next run, ten minutes later and without a collection, counts from the stored time.
  m_idle->EndPlay();
  // Play ends before the restart, and BeginPlay then has only the stored time to start from. 600
  // seconds are below the 3600 needed, so the head start is gone.
  m_stored.Restart();
  m_clock.AdvanceSeconds(600.0);
  m_idle->BeginPlay();
  Frame(1.05);
  EXPECT_FALSE(m_idle->CanCollectReward());
  EXPECT_DOUBLE_EQ(m_idle->ElapsedSeconds(), 600.0);
}

TEST_F(IdleDropControllerTest, CollectingNeedsTheMinimumAndCountsAtMostTheMaximum) {
  Start();
  Set(Type::STAGE_MAX, Id::COMMON, 55);
  // Uses up the first run's head start, so the steps below count from zero.
  m_idle->CollectDrop(1.0f);
  std::vector<double> collected;
  // The listener is added after that first collection, so only the one at the end is recorded.
  GameWideEvents::e_onIdleDrop.Add(this, 1, [&collected](double a_seconds) { collected.push_back(a_seconds); });

  struct Step {
    double after;  // seconds since the collection
    bool canCollect;
    std::vector<long> rewards;
  };
  // One second short of the hour, 120 per hour gives 119.97 and pays 119, while 11 per second
  // gives 3599 * 11 = 39589. The third entry sits at its cap of 500 from the first step on. At
  // eight hours the others reach 960 and 316800, and two more hours add nothing.
  const Step steps[] = {
      {1800.0, false, {60, 19800, 500}},
      {3599.0, false, {119, 39589, 500}},
      {3600.0, true, {120, 39600, 500}},
      {8 * kHour, true, {960, 316800, 500}},
      {10 * kHour, true, {960, 316800, 500}},
  };
  double passed = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.after);
    // The steps give times since the collection, so only the difference to the previous step is
    // let pass: 1800, 1799, 1 and so on.
    Pass(step.after - passed);
    passed = step.after;
    EXPECT_EQ(m_idle->CanCollectReward(), step.canCollect);
    EXPECT_THAT(Rewards(), ::testing::ElementsAreArray(step.rewards));
  }
  m_idle->CollectDrop(1.0f);
  EXPECT_THAT(collected, ElementsAre(10 * kHour)) << "the event carries the seconds before the maximum";
  EXPECT_THAT(Rewards(), ElementsAre(0, 0, 0));
  EXPECT_FALSE(m_idle->CanCollectReward());
  // The listener refers to a local vector, so it must be gone before the test returns.
  GameWideEvents::e_onIdleDrop.Remove(this, 1);
}

TEST_F(IdleDropControllerTest, CollectingPaysTheBundleTheDoublingAndTheIncomeMultiplier) {
  Start();
  // Collects the head start before the bundle and the upgrade are set, so the hour below is the
  // only time they affect.
  m_idle->CollectDrop(1.0f);
  Set(Type::INAPP, Id::AFK, 1);
  Set(Type::UPGRADE, "INCOME_MF_SOFT", 2);  // +0.1 on soft currency
  Pass(kHour);
  // The balances are noted before paying, so the checks compare gains and do not depend on what
  // the stores held.
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  const mpz_class parts = MainGameMode::GetBigNumAmount(Id::PARTS);
  // The bundle already shows here, 120 * 3 = 360 and 500 * 3 = 1500, but the income multiplier
  // does not: it appears only in what the store receives.
  EXPECT_THAT(Rewards(), ElementsAre(360, 0, 1500));

  m_idle->CollectDrop(2.0f);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT) - soft, 720 + 72) << "tripled, doubled, then +10%";
  // 1500 doubled and nothing more, because the upgrade covers soft currency only.
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS) - parts, 3000);
}

TEST_F(IdleDropControllerTest, TheStageRewardNeverPassesTheBestStage) {
  struct Case {
    const char* name;
    std::int32_t stage;
    std::int32_t best;
    double hours;
    std::int32_t stageMax;  // the rate item's cap
    std::int32_t gained;
  };
  // The rate is 10 stages an hour. Two hours from stage 10 give 20, within the gap of 50; eight
  // hours from stage 50 give 80, cut to the gap of 10. In the last row the gap would be -10 and
  // counts as 0.
  const Case cases[] = {
      {"at the best stage", 30, 30, 8.0, 0, 0},
      {"below it, the rate", 10, 60, 2.0, 0, 20},
      {"below it, the gap", 50, 60, 8.0, 0, 10},
      {"the rate item's cap", 10, 60, 2.0, 5, 5},
      {"above the best stage (stored by an older run)", 40, 30, 8.0, 0, 0},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes effect while playing, because each refresh reads the cap from the configured item and
    // not from the copy made at the start of play.
    m_idle->m_stagePerSecond.max = c.stageMax;
    Set(Type::STAGE, Id::COMMON, c.stage);
    Set(Type::STAGE_MAX, Id::COMMON, c.best);
    // Restarts the count for this row. The stage reward is still 0 at this point, so the stage
    // just set does not move.
    m_idle->CollectDrop(1.0f);
    // Cleared after that collection, so the list holds only resets made by the one under test.
    m_fakes.stages->m_resets.clear();
    Pass(c.hours * kHour);
    ASSERT_TRUE(m_idle->CurrentStageReward());
    EXPECT_EQ(m_idle->CurrentStageReward()->amount, c.gained);

    m_idle->CollectDrop(1.0f);
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), c.stage + c.gained);
    if (c.gained > 0) {
      // The reset must name the stage after the gain, 10 + 20 = 30 in the second row, which shows
      // that the stage is added before it is looked up.
      EXPECT_THAT(m_fakes.stages->m_resets, ElementsAre(c.stage + c.gained));
    } else {
      EXPECT_TRUE(m_fakes.stages->m_resets.empty()) << "no gain, no restart";
    }
  }
}

TEST_F(IdleDropControllerTest, ACollectionIsCommittedWithTheStores) {
  Start();
  Pass(kHour);
  m_idle->CollectDrop(1.0f);
  // The clock has not moved since the collection, so this is the time it stored.
  const std::string collectedAt = engine::ToIsoText(m_clock.UtcNow());
  m_stored.Restart();  // only what was committed survives
  EXPECT_EQ(StoredTime(), collectedAt);
  // Read from storage into a fresh store; the live one would show the payment even if it had never
  // been committed.
  Ferrule::BigNumStore store;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_BIGNUM_STORE, store), Ferrule::StoredRead::Loaded);
  // Two hours at 120 give the 240; the 50 is what the store held besides.
  EXPECT_EQ(store.Get(Id::SOFT).amount, 50 + 240) << "the first run's hour and the hour that passed";
}

TEST_F(IdleDropControllerTest, AClockSetBackStartsTheCountAgainWithoutNegativeRewards) {
  Start();
  Pass(2 * kHour);
  m_idle->CollectDrop(1.0f);
  // The last collection now lies five hours ahead of the clock, and the next tick has to notice
  // it.
  m_clock.AdvanceSeconds(-5 * kHour);
  Frame(1.05);
  EXPECT_THAT(Rewards(), ElementsAre(0, 0, 0));
  EXPECT_FALSE(m_idle->CanCollectReward());
  EXPECT_EQ(StoredTime(), engine::ToIsoText(m_clock.UtcNow())) << "the future collection time moved to now";
  Pass(kHour);
  // Left in the future, the collection time would need five hours to be reached and one more to
  // pass the minimum.
  EXPECT_TRUE(m_idle->CanCollectReward()) << "an hour after the clock was set back, not six";
}

TEST_F(IdleDropControllerTest, AnUnreadableStoredTimeIsAFirstRunAndIsKeptAside) {
  // Written before Start, so BeginPlay finds text that is present but cannot be parsed, a
  // different path from an empty value.
  Ferrule::Persistence::SaveEncrypted(SaveKey::IDLE_DROP_LAST_REWARD_TIME, std::string("yesterday"));
  Start();
  Frame(1.05);
  EXPECT_TRUE(m_idle->CanCollectReward());
  EXPECT_THAT(m_log.Errors(), ::testing::Contains(::testing::HasSubstr("IDLE_DROP_LAST_REWARD_TIME")));
  // The old text must survive under its own key, since the first run writes a new time over the
  // original one.
  EXPECT_NE(m_stored.Disk().find(std::string(SaveKey::IDLE_DROP_LAST_REWARD_TIME) + "_unreadable"), m_stored.Disk().end());
}

TEST_F(IdleDropControllerTest, NothingIsComputedOrPaidBeforePlayOrAfterItEnds) {
  Start(false);
  m_idle->CollectDrop(1.0f);
  EXPECT_FALSE(m_idle->CanCollectReward());
  // CollectDrop returned before storing anything. A time written here would keep BeginPlay from
  // seeing a first run.
  EXPECT_TRUE(StoredTime().empty());
  ASSERT_TRUE(RunUntilPlaying());
  Pass(kHour);
  m_idle->EndPlay();
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  // An hour's rewards are waiting at this point, so the unchanged balance comes from the playing
  // check and not from empty rewards.
  m_idle->CollectDrop(1.0f);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), soft);
}

}  // namespace
}  // namespace game
