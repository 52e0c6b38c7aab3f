/*
 * Checks when ticks come by stepping frames by hand and looking at the times a Ticker has noted.
 * Most frames last 0.25 s, which a float holds exactly, so times can be compared for equality.
 * Each test sets delay and interval through MakeTicker before it starts the ticking.
 */
#include "framework/ticking/with_ticking_coroutine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace Ferrule {
namespace {

// Notes the game time of every tick.
class Ticker : public WithTickingCoroutine {
 public:
  std::vector<float> ticks;
  bool destroyOnTick = false;

 protected:
  void TickRoutine() override {
    ticks.push_back(engine::Time::TotalTime());
    // Comes after the push, since no member may be touched once the component is destroyed.
    if (destroyOnTick) engine::Destroy(this, true);
  }
};

class TickingTest : public engine::testing::RuntimeTest {
 protected:
  Ticker* MakeTicker(float a_delay, float a_interval) {
    Ticker* ticker = engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
    ticker->InitialDelayTimeInSec = a_delay;
    ticker->TickDeltaTimeInSec = a_interval;
    return ticker;
  }
};

TEST_F(TickingTest, FirstTickAfterTheDelayThenOneEachInterval) {
  struct Case {
    float delay;
    float interval;
    std::vector<float> ticks;  // game time of each tick within 3 s, frames of 0.25 s
  };
  // Twelve frames make 3 s. With delay 0.5 and interval 1 the ticks fall at 0.5, 1.5 and 2.5, and
  // the next, at 3.5, is out of reach. In the last case the tick at 3.0 falls on the final frame.
  const Case cases[] = {
      {0.0f, 1.0f, {0.25f, 1.25f, 2.25f}},  // right after a zero-length wait: the next frame
      {0.5f, 1.0f, {0.5f, 1.5f, 2.5f}},
      {1.0f, 0.5f, {1.0f, 1.5f, 2.0f, 2.5f, 3.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // The cases share one running clock, so tick times are taken relative to the start of their
    // case.
    const double start = engine::Time::TotalTimeD();
    Ticker* ticker = MakeTicker(c.delay, c.interval);
    ticker->ToggleTickCoroutine(true);
    EXPECT_TRUE(ticker->ticks.empty()) << "no tick inside the start call";
    Frames(12, 0.25);
    std::vector<float> relative;
    for (float t : ticker->ticks) relative.push_back(t - static_cast<float>(start));
    EXPECT_EQ(relative, c.ticks);
    engine::Destroy(&ticker->Owner(), true);
  }
}

TEST_F(TickingTest, TicksFollowGameTime) {
  struct Case {
    float timeScale;
    std::size_t ticksIn4RealSeconds;
  };
  // Sixteen frames of 0.25 s are 4 real seconds. At scale 2 they make 8 game seconds and so 8
  // ticks; at scale 0 the initial delay never runs out.
  for (const Case& c : {Case{0.0f, 0u}, Case{1.0f, 4u}, Case{2.0f, 8u}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    Ticker* ticker = MakeTicker(1.0f, 1.0f);
    ticker->ToggleTickCoroutine(true);
    Frames(16, 0.25);
    EXPECT_EQ(ticker->ticks.size(), c.ticksIn4RealSeconds);
    engine::Destroy(&ticker->Owner(), true);
  }
  // The scale is global to the engine's time, so it is put back after the last case.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TickingTest, LateFrameAddsNoSecondTick) {
  Ticker* ticker = MakeTicker(0.0f, 1.0f);
  ticker->ToggleTickCoroutine(true);
  Frame(0.25);
  ASSERT_EQ(ticker->ticks.size(), 1u);
  // This frame runs from 0.25 to 2.75 and passes both 1.25 and 2.25, yet brings a single tick.
  Frame(2.5);
  EXPECT_EQ(ticker->ticks.size(), 2u);
}

TEST_F(TickingTest, SecondStartIsRefusedWithOneError) {
  Ticker* ticker = MakeTicker(0.0f, 1.0f);
  ticker->ToggleTickCoroutine(true);
  ticker->ToggleTickCoroutine(true, 5.0f);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"Coroutine is already running!"}));
  EXPECT_EQ(m_log.Entries().front().context, "ticker");
  EXPECT_EQ(ticker->InitialDelayTimeInSec, 5.0f) << "the refused start still takes the delay";
  // Two seconds hold the ticks at 0.25 and 1.25.
  Frames(8, 0.25);
  EXPECT_EQ(ticker->ticks.size(), 2u) << "one routine";
}

TEST_F(TickingTest, StartsAgainAfterADisableEndedItsRoutine) {
  Ticker* ticker = MakeTicker(0.0f, 1.0f);
  ticker->ToggleTickCoroutine(true);
  Frame(0.25);
  ticker->SetEnabled(false);  // the engine ends the routine; the subclass never stopped it
  ticker->SetEnabled(true);
  ticker->TickDeltaTimeInSec = 0.5f;
  ticker->ToggleTickCoroutine(true);
  EXPECT_TRUE(m_log.Errors().empty());
  ticker->ticks.clear();
  // Within this second the ticks come after 0.25 and 0.75 s; the old interval of 1 s would give
  // only the first.
  Frames(4, 0.25);
  EXPECT_EQ(ticker->ticks.size(), 2u) << "the new run uses the interval current at its start";
}

TEST_F(TickingTest, StopAndStartWaitsTheDelayAgain) {
  Ticker* ticker = MakeTicker(0.5f, 1.0f);
  ticker->ToggleTickCoroutine(true);
  Frames(2, 0.25);
  ASSERT_EQ(ticker->ticks.size(), 1u);
  ticker->TickDeltaTimeInSec = 0.25f;
  // These frames lead from 0.5 to 1.5 s, where the old interval gives one more tick. The new one
  // would give four.
  Frames(4, 0.25);
  EXPECT_EQ(ticker->ticks.size(), 2u) << "a changed interval waits for the next start";
  ticker->ToggleTickCoroutine(false);
  EXPECT_FALSE(ticker->IsTicking());
  ticker->ToggleTickCoroutine(false);  // stopping while idle does nothing
  ticker->ToggleTickCoroutine(true);
  ticker->ticks.clear();
  Frame(0.25);
  EXPECT_TRUE(ticker->ticks.empty()) << "the delay again";
  // Counted from the restart, the delay ends at 0.5 s and the new interval adds ticks at 0.75 and
  // 1.0.
  Frames(3, 0.25);
  EXPECT_EQ(ticker->ticks.size(), 3u);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(TickingTest, TickThatEndsItsComponentStopsQuietly) {
  Ticker* ticker = MakeTicker(0.0f, 1.0f);
  ticker->destroyOnTick = true;
  ticker->ToggleTickCoroutine(true);
  // The first frame's tick destroys the ticker, so the other frames show that nothing resumes. The
  // pointer is not used after this.
  Frames(8, 0.25);
  EXPECT_TRUE(m_log.Errors().empty());
}

}  // namespace
}  // namespace Ferrule
