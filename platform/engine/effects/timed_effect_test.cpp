/*
 * Runs effects in frames of 0.1 seconds and checks when they finish, for several durations and
 * speeds, after reuse and under a changed time scale. MakeEffect attaches a listener that records
 * the clock at each finish. The tests compare those records with the expected times.
 */
#include "platform/engine/effects/timed_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace engine {
namespace {

class TimedEffectTest : public testing::RuntimeTest {
 protected:
  TimedEffect* MakeEffect(float a_duration, float a_speed) {
    auto* effect = SceneObject::Create("effect")->AddComponent<TimedEffect>();
    // The effect is already playing here; Update reads duration and speed on each frame, so
    // setting them now still counts for this play.
    effect->SetDuration(a_duration);
    effect->SetSimulationSpeed(a_speed);
    effect->e_onFinished.Add(this, 1, [this](TimedEffect&) { m_finishedAt.push_back(runtime().Clock().total); });
    return effect;
  }
  std::vector<double> m_finishedAt;
};

TEST_F(TimedEffectTest, FinishesAfterDurationOverSpeed) {
  struct Case {
    float duration;
    float speed;
    float length;
    double finishedAt;  // negative: never
  };
  // Duration 0.5 at speed 0.5 takes 1 second. Duration 0 has length 0 but finishes at 0.1, since
  // the end is only noticed in the first Update.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 1.0}, {1.0f, 2.0f, 0.5f, 0.5}, {0.5f, 0.5f, 1.0f, 1.0}, {0.0f, 1.0f, 0.0f, 0.1},
      {1.0f, 0.0f, INFINITY, -1.0},
  };
  for (const Case& c : cases) {
    m_finishedAt.clear();
    // Set back for each case, so finish times count from zero.
    runtime().Clock().total = 0.0;
    TimedEffect* effect = MakeEffect(c.duration, c.speed);
    EXPECT_EQ(effect->PlayLength(), c.length);
    EXPECT_TRUE(effect->IsPlaying()) << "plays when it comes into being";
    runtime().RunFor(3.0, 0.1);
    if (c.finishedAt < 0.0) {
      EXPECT_TRUE(m_finishedAt.empty()) << "speed 0 holds the effect";
      EXPECT_TRUE(effect->IsPlaying());
    } else {
      ASSERT_EQ(m_finishedAt.size(), 1u) << c.duration << "/" << c.speed;
      EXPECT_NEAR(m_finishedAt[0], c.finishedAt, 1e-6) << c.duration << "/" << c.speed;
    }
    Destroy(&effect->Owner(), true);
  }
}

TEST_F(TimedEffectTest, PooledEffectPlaysAnewWhenReused) {
  TimedEffect* effect = MakeEffect(1.0f, 1.0f);
  runtime().RunFor(0.5, 0.1);
  effect->Owner().SetActive(false);  // back to its pool half way
  EXPECT_FALSE(effect->IsPlaying());
  // Longer than the 0.5 seconds left, so a play that went on while inactive would show up as a
  // finish.
  runtime().RunFor(2.0, 0.1);
  EXPECT_TRUE(m_finishedAt.empty());
  effect->Owner().SetActive(true);
  EXPECT_FLOAT_EQ(effect->Time(), 0.0f);
  Time::SetTimeScale(0.5f);
  // At half scale 1.9 seconds move the effect by 0.95, short of its duration of 1; the next frame
  // brings it to 1.0.
  runtime().RunFor(1.9, 0.1);
  EXPECT_TRUE(m_finishedAt.empty()) << "game time runs at half speed";
  runtime().RunFor(0.1, 0.1);
  EXPECT_EQ(m_finishedAt.size(), 1u);
}

}  // namespace
}  // namespace engine
