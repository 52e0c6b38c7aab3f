// The wall clock moved under the game, between two runs and while it plays: a day back and a
// year forward. Nothing crashes, no reward or timer goes below zero, and a clock set back
// takes no running boost or bundle away.

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/boosts/boosts_controller.h"
#include "game/progression/idle/idle_drop_controller.h"
#include "game/progression/rewards/daily_reward_controller.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"
#include "tests/persistence/game_runs.h"

namespace {

using Ferrule::Item;
using orvane_e2e::GameRuns;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// The same item activates the boost and looks it up in Take, so both sides have to use this one
// constant.
const Item kBoost(Type::BOOST, "DAMAGE", 1);

// What a clock change could take away, read at one moment. The zero defaults stand for "not
// running" and "not owned".
struct Snapshot {
  double boostLeft = 0.0;  // seconds, 0 when the boost is not running
  std::int32_t bundleDays = 0;
  std::int32_t bundleOwned = 0;
};

// Reads the live game, so it is called between Launch and Quit. A missing controller or boost
// leaves boostLeft at 0, which is how an ended boost shows up.
Snapshot Take() {
  Snapshot now;
  if (const game::BoostsController* boosts = game::BoostsController::Live()) {
    if (const game::BoostData* boost = boosts->GetBoostData(kBoost)) now.boostLeft = boost->remainedTime;
  }
  now.bundleDays = game::DailyRewardController::RemainedInAppDays(Id::VIP);
  now.bundleOwned = game::MainGameMode::GetItemAmount(Type::INAPP, Id::VIP);
  return now;
}

// What must hold whatever the clock did: no amount or timer text below zero.
void ExpectNothingNegative(GameRuns& a_runs) {
  // Matches a minus before a number with a unit, as in "-5 h", or before a clock text, as in
  // "-1:30". The word boundary keeps "-3 damage" from counting as three days.
  static const std::regex kNegativeTime(R"(-\s*\d+\s*[dhms]\b|-\d+:\d\d)");
  for (const engine::Label* label : a_runs.Runtime().FindObjectsOfType<engine::Label>(true)) {
    EXPECT_FALSE(std::regex_search(label->Text(), kNegativeTime)) << label->Owner().Name() << ": " << label->Text();
  }
  if (const game::MainGameMode* mode = game::MainGameMode::Live()) {
    // The cast gives null for another kind of idle drop, and these checks are then passed over.
    if (const auto* idle = dynamic_cast<const game::IdleDropController*>(mode->IdleDrop())) {
      EXPECT_GE(idle->ElapsedSeconds(), 0.0);
      for (const Ferrule::BigNum& reward : idle->GetCurrentDropRewards()) EXPECT_GE(reward.amount, 0) << reward.id;
    }
  }
  for (const char* id : {Id::SOFT, Id::PARTS}) EXPECT_GE(game::MainGameMode::GetBigNumAmount(id), 0) << id;
}

// A negative shiftDays sets the clock back. duringRun chooses whether the clock moves while the
// game plays or between its two runs.
struct ClockCase {
  const char* name;
  double shiftDays;
  bool duringRun;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ClockCase& a_case, std::ostream* o_out) { *o_out << a_case.name; }

class ClockChangeTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockChangeTest, NothingGoesNegativeAndASetBackClockTakesNothingAway) {
  // Called for its cached result. Otherwise Unexpected, at the end of the test, would be the first
  // to ask and would launch other games while runs is still alive.
  GameRuns::ErrorsOfEveryStart();
  GameRuns runs;
  // Opened before the first launch, so the last check covers the errors of both runs.
  engine::LogCapture log;
  ASSERT_TRUE(runs.Launch());
  game::BoostsController* boosts = game::BoostsController::Live();
  ASSERT_NE(boosts, nullptr);
  boosts->ActivateBoost(kBoost);
  // Owning the bundle and its days left are set by two calls, and Snapshot reads them as two
  // values.
  game::MainGameMode::Add(Item(Type::INAPP, Id::VIP, 1), true);
  game::DailyRewardController::ExtendInAppTimer(Id::VIP);
  runs.RunFor(3.0);
  game::MainGameMode::Save();
  // Taken with no frame after the save, so before describes what was stored.
  const Snapshot before = Take();
  // With nothing running at this point, the later "not less than before" checks would pass without
  // proving anything.
  ASSERT_GT(before.boostLeft, 0.0);
  ASSERT_GT(before.bundleDays, 0);

  // A day back is -86400 seconds and a year forward is 31536000.
  const engine::Duration shift = engine::Duration::FromSeconds(GetParam().shiftDays * 86400.0);
  if (GetParam().duringRun) {
    // Moves the wall clock alone. The runtime's own time does not jump, so the next RunFor still
    // plays five seconds.
    runs.WallClock().Advance(shift);
    runs.RunFor(5.0);
    ExpectNothingNegative(runs);
    if (shift < engine::Duration::Zero()) {
      const Snapshot after = Take();
      // Five seconds of play may use up five seconds of the boost, so a tolerance of 6 leaves one
      // to spare. A boost that followed the wall clock would be off by 86400.
      EXPECT_NEAR(after.boostLeft, before.boostLeft, 6.0) << "the boost runs on where it was";
      EXPECT_GE(after.bundleDays, before.bundleDays);
    }
    runs.Quit();
  } else {
    // Quitting first means no frame of the old run sees the moved clock.
    runs.Quit();
    runs.WallClock().Advance(shift);
  }
  // The next run, on the moved clock.
  ASSERT_TRUE(runs.Launch());
  runs.RunFor(5.0);
  ExpectNothingNegative(runs);
  const Snapshot after = Take();
  if (shift < engine::Duration::Zero()) {
    EXPECT_GT(after.boostLeft, 0.0) << "the boost is still running";
    // The boost must survive a clock set back but not grow from it: a day back may not add a day.
    EXPECT_LE(after.boostLeft, before.boostLeft);
    EXPECT_GE(after.bundleDays, before.bundleDays) << "the bundle's days left";
    EXPECT_EQ(after.bundleOwned, before.bundleOwned) << "the bundle is still owned";
  } else {
    EXPECT_EQ(after.boostLeft, 0.0) << "a year later the boost has ended";
    EXPECT_EQ(after.bundleOwned, 0) << "and so has the 30-day bundle";
    EXPECT_EQ(after.bundleDays, 0);
  }
  runs.Quit();
  // Comparing with an empty list, rather than asking whether it is empty, prints the leftover
  // errors on failure.
  EXPECT_EQ(GameRuns::Unexpected(log.Errors()), std::vector<std::string>{});
}

// Both shifts at both moments. The names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shifts, ClockChangeTest,
                         ::testing::Values(ClockCase{"BackADayBetweenRuns", -1.0, false},
                                           ClockCase{"ForwardAYearBetweenRuns", 365.0, false},
                                           ClockCase{"BackADayDuringARun", -1.0, true},
                                           ClockCase{"ForwardAYearDuringARun", 365.0, true}),
                         [](const ::testing::TestParamInfo<ClockCase>& a_info) { return std::string(a_info.param.name); });

}  // namespace
