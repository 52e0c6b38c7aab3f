/*
 * Tests the record on its own and through the Stats component, including its way into storage and
 * back. The fixture fixes the clock at 2024-05-06 07:08:09 UTC and keeps the preferences in
 * memory, so creation times are known and saved records can be read again after a simulated
 * restart. The component starts without a record, and tests that need one call BeginPlay
 * themselves.
 */
#include "framework/trophy/stats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/json/json_text.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/stored_values_scope.h"
#include "framework/trophy/trophy_json.h"
#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace Ferrule {
namespace {

// The result of FromParts is dereferenced unchecked, so the parts must form a real date.
engine::DateTime At(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second,
                    engine::DateKind a_kind = engine::DateKind::Unspecified) {
  return *engine::DateTime::FromParts(a_year, a_month, a_day, a_hour, a_minute, a_second, a_kind);
}

class StatsTest : public engine::testing::RuntimeTest {
 protected:
  StatsTest() : m_clock(At(2024, 5, 6, 7, 8, 9, engine::DateKind::Utc)), m_scopedClock(m_clock) {
    m_stats = engine::SceneObject::Create("Stats")->AddComponent<Stats>();
  }

  // Members are initialized in this order, and m_scopedClock needs a finished m_clock.
  engine::ManualClock m_clock;
  engine::ScopedClock m_scopedClock;
  // Declared per fixture, so no test sees what another has saved.
  testing::StoredValuesScope m_stored;
  Stats* m_stats = nullptr;
};

TEST_F(StatsTest, NewRecordHoldsAFloatAndItsCreationTime) {
  const StatsData data = StatsData::New();
  EXPECT_EQ(data.GetFloat("Placeholder"), 123.0f);
  EXPECT_EQ(data.GetString("DateTime_Created"), "05/06/2024 07:08:09");
  EXPECT_EQ(ToJsonText(data), R"({"fData":{"Placeholder":123.0},"sData":{"DateTime_Created":"05/06/2024 07:08:09"}})");
}

TEST_F(StatsTest, IntegersAreKeptAsFloatsAndReadBackHalfToEven) {
  struct Case {
    std::int32_t set;
    float delta;
    std::int32_t read;
  };
  // The halves show the rounding: 3.5 goes to 4 and 2.5 to 2, both even, and -3.5 goes to -4. The
  // 3.4 case is an ordinary round down.
  const Case cases[] = {{3, 0.5f, 4}, {2, 0.5f, 2}, {3, 0.4f, 3}, {-3, -0.5f, -4}, {7, 0.0f, 7}};
  m_stats->BeginPlay(std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_EQ(m_stats->Set_INT("KILLS", c.set), c.set);
    // Set_INT can only store whole numbers, so the fraction is added on the record itself.
    m_stats->data->DeltaStat("KILLS", c.delta);
    EXPECT_EQ(m_stats->Get_INT("KILLS"), c.read);
  }
  m_stats->Set_FLOAT("HUGE", std::numeric_limits<float>::max());
  EXPECT_EQ(m_stats->Get_INT("HUGE"), std::numeric_limits<std::int32_t>::max()) << "beyond 32 bits it saturates";
}

TEST_F(StatsTest, EmptyIdsMissingEntriesAndNoRecordGiveEmptyValues) {
  EXPECT_EQ(m_stats->Set_FLOAT("A", 2.0f), 0.0f) << "no record before BeginPlay";
  EXPECT_EQ(m_stats->Get_INT("A"), 0);
  EXPECT_EQ(m_stats->Set_STRING("A", "x"), "");
  EXPECT_EQ(m_stats->Get_DT("A"), engine::DateTime());
  EXPECT_FALSE(m_stats->Save());

  // Made without New(), which would have created both maps.
  StatsData data;  // both maps absent
  EXPECT_EQ(data.GetFloat("A"), 0.0f);
  EXPECT_EQ(data.GetString("A"), "");
  EXPECT_EQ(data.SetFloatStat("", 5.0f), 0.0f);
  EXPECT_EQ(data.SetStringStat("", "x"), "");
  EXPECT_FALSE(data.fData.has_value()) << "an empty id makes no map";
  EXPECT_FALSE(data.sData.has_value());
  // The entry does not exist yet and counts as 0; the second call adds to the 1.5 left by this
  // one.
  EXPECT_EQ(data.DeltaStat("A", 1.5f), 1.5f);
  EXPECT_EQ(data.DeltaStat("A", 1.5f), 3.0f);
  EXPECT_EQ(data.GetFloat("B"), 0.0f);
}

TEST_F(StatsTest, RecordIsStoredOnlyWhenSavedAndComesBack) {
  m_stats->BeginPlay(std::string("PLAYER_STATS"));
  EXPECT_EQ(m_stats->Get_FLOAT("Placeholder"), 123.0f) << "nothing stored yet: a new record";
  m_stats->Set_FLOAT("DISTANCE", 12.25f);
  m_stats->Set_STRING("NAME", "Ada");
  // Opens a new store over the same disk, so the Load below sees only what was committed. It finds
  // no record and falls back to a new one without "DISTANCE".
  m_stored.Restart();
  EXPECT_EQ(Stats::Load("PLAYER_STATS").GetFloat("DISTANCE"), 0.0f) << "nothing saves on its own";

  m_stats->Set_FLOAT("DISTANCE", 12.25f);
  ASSERT_TRUE(m_stats->Save());
  // Save must have committed the record for it to outlast this restart.
  m_stored.Restart();
  Stats* next = engine::SceneObject::Create("Stats2")->AddComponent<Stats>();
  next->BeginPlay(std::string("PLAYER_STATS"));
  EXPECT_EQ(next->Get_FLOAT("DISTANCE"), 12.25f);
  EXPECT_EQ(next->Get_STR("NAME"), "Ada");

  Stats* defaults = engine::SceneObject::Create("Stats3")->AddComponent<Stats>();
  StatsData given;
  given.SetFloatStat("GIVEN", 1.0f);
  // The overload that takes a record sets the default key itself, so Save works without a key from
  // the caller.
  defaults->BeginPlay(given);
  EXPECT_EQ(defaults->SaveKey(), "DefaultStatsSaveKey");
  ASSERT_TRUE(defaults->Save());
  EXPECT_EQ(Stats::Load("DefaultStatsSaveKey").GetFloat("GIVEN"), 1.0f);
  EXPECT_EQ(Stats::Load("DefaultStatsSaveKey").GetFloat("Placeholder"), 0.0f) << "the given record, not a new one";
}

TEST_F(StatsTest, ValueJsonCannotHoldLosesOnlyThatValue) {
  m_stats->BeginPlay(std::string("PLAYER_STATS"));
  // JSON has no number for NaN. The save is still expected to succeed, with the other entries
  // intact.
  m_stats->Set_FLOAT("BROKEN", std::nanf(""));
  m_stats->Set_FLOAT("KEPT", 4.0f);
  ASSERT_TRUE(m_stats->Save());
  const StatsData loaded = Stats::Load("PLAYER_STATS");
  EXPECT_EQ(loaded.GetFloat("KEPT"), 4.0f);
  // Looks into the map because GetFloat gives 0 for a missing entry and for a stored 0 alike.
  EXPECT_FALSE(loaded.fData->contains("BROKEN"));
}

TEST_F(StatsTest, DateTimesAreKeptToTheSecondAndReadLeniently) {
  m_stats->BeginPlay(std::nullopt);
  // The 750 ms tell cutting from rounding: the expected second is 58, where rounding would give
  // 59.
  const engine::DateTime precise = At(2024, 12, 31, 23, 59, 58).AddMilliseconds(750);
  EXPECT_EQ(m_stats->Set_DT("LAST", precise), At(2024, 12, 31, 23, 59, 58));
  EXPECT_EQ(m_stats->Get_STR("LAST"), "12/31/2024 23:59:58");
  EXPECT_EQ(m_stats->Get_DT("LAST"), At(2024, 12, 31, 23, 59, 58));

  struct Case {
    const char* text;
    engine::DateTime expected;
  };
  // The month comes first, so 03/04 is the 4th of March, and absent seconds read as 0. The ISO
  // text ends in Z and is expected as UTC. Empty and unreadable text both give the empty date.
  const Case cases[] = {
      {"03/04/2025 05:06", At(2025, 3, 4, 5, 6, 0)},
      {"2025-03-04T05:06:07Z", At(2025, 3, 4, 5, 6, 7, engine::DateKind::Utc)},
      {"", engine::DateTime()},
      {"yesterday", engine::DateTime()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set_STRING stores the text as it is, which brings in forms that Set_DT never writes.
    m_stats->Set_STRING("OTHER", c.text);
    EXPECT_EQ(m_stats->Get_DT("OTHER"), c.expected);
  }
}

}  // namespace
}  // namespace Ferrule
