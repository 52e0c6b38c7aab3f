/*
 * Runs the real boosts controller inside a main game mode made of fakes, and checks the boost
 * entry's arithmetic and the hours text on their own. A boost's length goes into the upgrade table
 * first and the controller takes its fake's place before play begins. The tests then move two
 * times apart from each other: the wall clock, by which a boost ends, and game time, which makes
 * the controller tick. Results are read from the item store, the controller's record, the stored
 * text and the journal.
 */
#include "game/economy/boosts/boosts_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/timed_play_fixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using testing::Journal;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

class BoostsTest : public testing::TimedPlayTest {
 protected:
  // Set before a mode is built; the SOFT boost lasts one hour in the tests that leave it alone.
  BoostsTest() { SetBoostLength(Id::SOFT, 3600.0f); }

  // Only the constant term is given, so the length is a_seconds at whatever level it is read. An
  // id without a row changes nothing.
  void SetBoostLength(const std::string& a_id, float a_seconds) {
    for (UpgradeRequirementsGeneratorData& row : *Configs().upgrades.data) {
      if (row.id == "BOOST_" + a_id) row.chanceFunction = Ferrule::QuadraticFunction{0.0f, 0.0f, a_seconds};
    }
  }
  // The fake can be replaced only once BuildMode has made it, and must be replaced before play
  // begins so that the real controller gets its begin play. ASSERT_TRUE returns from the function
  // it stands in, so this has to be a void function and cannot be the constructor.
  void StartRun() {
    BuildMode();
    m_boosts = ReplaceFake<BoostsController>(m_fakes.boosts.Get());
    ASSERT_TRUE(RunUntilPlaying());
    Frame();  // the first tick
  }
  // Moves the wall clock on and lets one tick of game time pass.
  void After(double a_seconds) {
    // The clock moves first so that the tick run by Frame sees the new time. Frame leaves the wall
    // clock alone: only a_seconds bring a boost nearer to its end.
    m_clock.AdvanceSeconds(a_seconds);
    Frame(1.0);
  }
  static Ferrule::Item Boost(const char* a_id, std::int32_t a_level = 0) { return Ferrule::Item(Type::BOOST, a_id, a_level); }
  static std::int32_t Flag(const char* a_id) { return MainGameMode::GetItemAmount(Type::BOOST, a_id); }
  // Counts saves by their "cells.save" entry in the journal; clear the journal to count from a
  // chosen moment.
  static std::int64_t Saves() { return std::count(Journal().begin(), Journal().end(), "cells.save"); }

  engine::Ref<BoostsController> m_boosts;
};

// The second activation comes at 600 s, so the end is 600 + 3600 = 4200 s after the start. At 600
// + 3599 = 4199 s one second is left and the flag still stands; at 4200 s the end is reached and
// counts as over. The flag holds 2 by then and is deleted whole, not lowered by one.
TEST_F(BoostsTest, ReactivatingRestartsTheFullLengthAndTheEndDeletesTheFlagWithOneSave) {
  StartRun();
  const engine::DateTime start = engine::DateTime::UtcNow();
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  After(600.0);
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  EXPECT_EQ(Flag(Id::SOFT), 2);
  const BoostData* data = m_boosts->GetBoostData(Boost(Id::SOFT));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->endTime, start.AddSeconds(600.0 + 3600.0)) << "time left is not added";
  EXPECT_EQ(data->remainedTimePersent, 1.0f);

  After(3599.0);
  EXPECT_EQ(Flag(Id::SOFT), 2);
  EXPECT_NEAR(m_boosts->GetBoostData(Boost(Id::SOFT))->remainedTime, 1.0, 1e-6);
  // Activations save too, so the journal is emptied to count the save of the ending alone.
  Journal().clear();
  After(1.0);
  EXPECT_FALSE(MainGameMode::Get(Type::BOOST, Id::SOFT)) << "the flag is deleted";
  EXPECT_FALSE(m_boosts->GetBoostData(Boost(Id::SOFT)));
  EXPECT_EQ(Saves(), 1);
  After(1.0);
  EXPECT_EQ(Saves(), 1) << "nothing more to save once it has ended";
}

TEST_F(BoostsTest, ABoostThatRanOutWhileTheGameWasClosedEndsAtTheFirstTick) {
  StartRun();
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  EndRunAbruptly();
  Ferrule::ItemStore stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, stored), Ferrule::StoredRead::Loaded);
  ASSERT_TRUE(stored.Get(Type::BOOST, Id::SOFT)) << "the flag was saved with the activation";
  // Two hours pass for a boost of one hour, with no controller running to notice it.
  m_clock.AdvanceSeconds(2.0 * 3600.0);

  BuildMode();
  m_boosts = ReplaceFake<BoostsController>(m_fakes.boosts.Get());
  ASSERT_TRUE(RunUntilPlaying());
  Frame();
  EXPECT_FALSE(MainGameMode::Get(Type::BOOST, Id::SOFT));
  ASSERT_TRUE(m_boosts->Data());
  EXPECT_THAT(m_boosts->Data()->data, IsEmpty());
}

TEST_F(BoostsTest, EveryTickAnnouncesEveryBoostInActivationOrder) {
  StartRun();
  std::vector<std::string> updates;
  int tag = 0;
  // The same pair of &tag and 1 removes the listener again, which must happen before the locals it
  // writes to go out of scope.
  m_boosts->e_onBoostUpdate.Add(&tag, 1, [&updates](const BoostData* a_data) { updates.push_back(a_data->item.id); });
  m_boosts->ActivateBoost(Boost(Id::XP));
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  // No frame has run yet: activating a boost announces it at once, without waiting for the tick.
  EXPECT_EQ(updates, (std::vector<std::string>{Id::XP, Id::SOFT}));
  updates.clear();
  After(1.0);
  After(1.0);
  EXPECT_EQ(updates, (std::vector<std::string>{Id::XP, Id::SOFT, Id::XP, Id::SOFT}));
  m_boosts->e_onBoostUpdate.Remove(&tag, 1);
}

TEST_F(BoostsTest, AListenerMayStartAnotherBoostWhileATickAnnouncesThem) {
  StartRun();
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  int tag = 0;
  std::vector<std::string> seen;
  m_boosts->e_onBoostUpdate.Add(&tag, 1, [this, &seen](const BoostData* a_data) {
    seen.push_back(a_data->item.id);
    // Starting XP raises the event again inside this one. That inner call carries XP and stops at
    // the first condition, and the lookup keeps later SOFT updates from starting XP a second time,
    // so its flag stays at 1.
    if (a_data->item.id == Id::SOFT && !m_boosts->GetBoostData(Boost(Id::XP))) m_boosts->ActivateBoost(Boost(Id::XP));
  });
  After(1.0);
  m_boosts->e_onBoostUpdate.Remove(&tag, 1);
  // Whether XP is announced within the same tick is left open; only SOFT is required.
  EXPECT_THAT(seen, Contains(std::string(Id::SOFT)));
  EXPECT_EQ(Flag(Id::XP), 1);
  EXPECT_EQ(m_boosts->Data()->data.size(), 2u);
}

TEST_F(BoostsTest, TheRecordIsStoredWithTheStoresInItsJsonForm) {
  StartRun();
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  // No tick has run since the activation, so the full 3600 s and the fraction 1.0 are stored. The
  // item's amount 0 is the level it was activated at, not the flag's count, which is 1 in the item
  // store. The key "remainedTimePersent" is part of the stored form: spelled otherwise, it would
  // no longer match existing records.
  EXPECT_EQ(Ferrule::WriteJson(Ferrule::Persistence::GetEncrypted(SaveKey::BOOSTS, Ferrule::Json())),
            R"({"data":[{"item":{"type":"BOOST","id":"SOFT","amount":0,"max":0,"TypeIDPair":"BOOST_SOFT"},)"
            R"("startTime":"2024-03-06T13:00:00Z","endTime":"2024-03-06T14:00:00Z","remainedTime":3600.0,)"
            R"("remainedTimePersent":1.0}]})");
  Ferrule::ItemStore stores;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, stores), Ferrule::StoredRead::Loaded);
  EXPECT_EQ(stores.Get(Type::BOOST, Id::SOFT)->amount, 1) << "the flag is saved with the record";
}

TEST_F(BoostsTest, RecordsWithoutAListOrThatCannotBeReadGiveNoBoosts) {
  const char* cases[] = {R"({})", R"({"data":null})", R"({"data":[{"item":{"type":"BOOST","id":"SOFT"},"startTime":"soon"}]})"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Ferrule::Json json;
    ASSERT_TRUE(Ferrule::ParseJson(text, json));
    Ferrule::Persistence::SaveEncrypted(SaveKey::BOOSTS, json);
    EXPECT_THAT(BoostsController::Load().data, IsEmpty());
  }
  // The message belongs to the third case, whose start time "soon" is no date.
  EXPECT_TRUE(m_log.Contains("Stored record \"BOOSTS\" cannot be read (startTime: not an ISO 8601 date-time: soon); "
                             "its stored text is kept under \"BOOSTS_unreadable\""));
}

TEST_F(BoostsTest, WithoutItsRowOrBeforeBeginPlayNothingStarts) {
  // StartRun is not used here because the activation has to come before begin play.
  BuildMode();
  m_boosts = ReplaceFake<BoostsController>(m_fakes.boosts.Get());
  m_boosts->ActivateBoost(Boost(Id::SOFT));
  ASSERT_TRUE(m_boosts->Data()) << "the record is loaded";
  EXPECT_THAT(m_boosts->Data()->data, IsEmpty());
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_FALSE(MainGameMode::Get(Type::BOOST, Id::SOFT)) << "and nothing was started";

  m_boosts->ActivateBoost(Boost("UNKNOWN"));
  EXPECT_THAT(m_boosts->Data()->data, IsEmpty());
  EXPECT_FALSE(MainGameMode::Get(Type::BOOST, "UNKNOWN"));
}

TEST_F(BoostsTest, TheLengthIsReadAtTheLevelOfTheActivatedItem) {
  for (UpgradeRequirementsGeneratorData& row : *Configs().upgrades.data) {
    // At level 1 this gives 0 * 1 + 600 * 1 + 600 = 1200 s, while level 0 would give 600 s. The
    // lookup below passes level 0 and still finds the entry, as entries are matched by type and
    // id.
    if (row.id == "BOOST_SPECIAL_SPEED") row.chanceFunction = Ferrule::QuadraticFunction{0.0f, 600.0f, 600.0f};
  }
  StartRun();
  m_boosts->ActivateBoost(Boost(Id::SPECIAL_SPEED, 1));
  EXPECT_DOUBLE_EQ(m_boosts->GetBoostData(Boost(Id::SPECIAL_SPEED))->LengthInSeconds(), 1200.0);
}

// A clock set back by an hour must not lengthen the boost: the 2400 s found by the previous tick
// are kept, 2400 / 3600 = 2/3, and start and end move together so that the length stays 3600 s. A
// length of zero gives the fraction 0 instead of a division by zero.
TEST(BoostDataTest, TheRemaindersStayInsideTheBoostsLengthWhateverTheClockDoes) {
  engine::ManualClock clock(*engine::DateTime::FromParts(2024, 3, 6, 13, 0, 0, engine::DateKind::Utc));
  const engine::ScopedClock scope(clock);
  struct Case {
    const char* what;
    double length;
    double lastTickLeft;  // what the previous tick found
    double clockMove;     // from the start
    double left;
    float fraction;
  };
  const Case cases[] = {
      {"at the start", 3600.0, 3600.0, 0.0, 3600.0, 1.0f},
      {"half way", 3600.0, 1800.0, 1800.0, 1800.0, 0.5f},
      {"past the end", 3600.0, 1.0, 4000.0, 0.0, 0.0f},
      {"no length", 0.0, 0.0, 0.0, 0.0, 0.0f},
      {"set back before the start keeps what was left", 3600.0, 2400.0, -3600.0, 2400.0, 2.0f / 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoostData data;
    data.startTime = clock.UtcNow();
    data.endTime = data.startTime.AddSeconds(c.length);
    data.remainedTime = c.lastTickLeft;
    clock.AdvanceSeconds(c.clockMove);
    data.Tick();
    EXPECT_NEAR(data.remainedTime, c.left, 1e-6);
    EXPECT_NEAR(data.remainedTimePersent, c.fraction, 1e-6f);
    EXPECT_DOUBLE_EQ(data.LengthInSeconds(), c.length) << "the run moves, its length stays";
    // Puts the clock back, so the next case starts from the same instant.
    clock.AdvanceSeconds(-c.clockMove);
  }
}

TEST(BoostHoursTextTest, BelowAnHourOneDecimalElseWholeHoursHalvesToEven) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 5400 s are 1.5 h and 9000 s are 2.5 h, and both round to the even 2; 12600 s are 3.5 h and
  // round to 4.
  const Case cases[] = {{1800.0f, "0.5"}, {360.0f, "0.1"}, {3600.0f, "1"}, {5400.0f, "2"}, {7200.0f, "2"}, {9000.0f, "2"},
                        {12600.0f, "4"}};
  for (const Case& c : cases) EXPECT_EQ(BoostsController::HoursText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace game
