#include "platform/engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace engine {
namespace {

class TweenTest : public testing::RuntimeTest {
 protected:
  // A float tween from 0 to 10 over 1 s, tied to a scene object.
  Tween Tween010(float a_duration = 1.0f) {
    return Tweens::To(m_holder, [this] { return m_value; }, [this](float a_v) { m_value = a_v; }, 10.0f, a_duration);
  }
  void RunTo(double a_seconds) {
    while (runtime().Clock().unscaledTotal < a_seconds - 1e-9) Frame(0.05);
  }

  SceneObject* m_holder = SceneObject::Create("holder");
  float m_value = 0.0f;
};

struct EasedCase {
  Ease ease;
  double at;
  float expected;
};

TEST_F(TweenTest, ValueFollowsTheEaseOverFrames) {
  const EasedCase cases[] = {
      {Ease::Linear, 0.25, 2.5f},     {Ease::Linear, 1.0, 10.0f},   {Ease::InQuad, 0.5, 2.5f},
      {Ease::OutQuad, 0.5, 7.5f},     {Ease::InOutSine, 0.5, 5.0f}, {Ease::OutBack, 0.5, 10.876975f},
      {Ease::OutCirc, 0.5, 8.660254f}, {Ease::InBack, 0.5, -0.876975f},
  };
  for (const EasedCase& c : cases) {
    m_value = 0.0f;
    Tweens::KillAll();
    runtime().Clock().unscaledTotal = 0.0;
    Tween010().SetEase(c.ease);
    RunTo(c.at);
    EXPECT_NEAR(m_value, c.expected, 1e-3f) << "ease " << static_cast<int>(c.ease) << " at " << c.at;
  }
}

TEST_F(TweenTest, DefaultEaseIsDocumentedOne) {
  Tween010();
  RunTo(0.5);
  EXPECT_NEAR(m_value, 10.0f * EvaluateEase(kDefaultEase, 0.5f), 1e-4f);
}

struct TimingCase {
  const char* name;
  float delay;
  int loops;
  LoopType type;
  double at;
  float expected;
  bool active;
};

TEST_F(TweenTest, DelaysAndLoops) {
  const TimingCase cases[] = {
      {"inside the delay the value is untouched", 0.5f, 1, LoopType::Restart, 0.4, 0.0f, true},
      {"the delay shifts the whole tween", 0.5f, 1, LoopType::Restart, 1.0, 5.0f, true},
      {"completes after delay and duration", 0.5f, 1, LoopType::Restart, 1.5, 10.0f, false},
      {"restart loops start over", 0.0f, 3, LoopType::Restart, 1.25, 2.5f, true},
      {"restart loops end at the end value", 0.0f, 3, LoopType::Restart, 3.0, 10.0f, false},
      {"yoyo comes back on the second round", 0.0f, 2, LoopType::Yoyo, 1.25, 7.5f, true},
      {"two yoyo rounds end at the start value", 0.0f, 2, LoopType::Yoyo, 2.0, 0.0f, false},
      {"endless yoyo keeps going", 0.0f, -1, LoopType::Yoyo, 5.25, 7.5f, true},
      {"endless restart keeps going", 0.2f, -1, LoopType::Restart, 40.45, 2.5f, true},
  };
  for (const TimingCase& c : cases) {
    m_value = 0.0f;
    Tweens::KillAll();
    runtime().Clock().unscaledTotal = 0.0;
    Tween tween = Tween010().SetEase(Ease::Linear).SetDelay(c.delay).SetLoops(c.loops, c.type);
    RunTo(c.at);
    EXPECT_NEAR(m_value, c.expected, 1e-3f) << c.name;
    EXPECT_EQ(tween.IsActive(), c.active) << c.name;
  }
}

TEST_F(TweenTest, CallbacksRunOnceInOrder) {
  std::vector<std::string> calls;
  Tween010(0.2f).SetDelay(0.1f).OnStart([&] { calls.push_back("start@" + std::to_string(m_value)); }).OnComplete([&] {
    calls.push_back("complete");
  });
  Frames(20, 0.05);
  // Start runs before the first value is applied, so it sees the untouched value.
  EXPECT_EQ(calls, (std::vector<std::string>{"start@0.000000", "complete"}));
}

TEST_F(TweenTest, DelayedCallAndPause) {
  int calls = 0;
  Tween call = Tweens::DelayedCall(0.3f, [&] { ++calls; });
  Tween paused = Tween010().SetEase(Ease::Linear);
  paused.Pause();
  RunTo(0.25);
  EXPECT_EQ(calls, 0);
  RunTo(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(m_value, 0.0f) << "a paused tween keeps still";
  paused.Play();
  RunTo(1.0);
  EXPECT_NEAR(m_value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenBegins) {
  Tween010().SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(5, 0.05);
  m_value = 6.0f;  // changed during the delay
  RunTo(1.0);
  EXPECT_NEAR(m_value, 8.0f, 1e-3f) << "halfway from 6 to 10";
}

struct KillCase {
  bool complete;
  float value;
  int completions;
};

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  for (const KillCase& c : {KillCase{false, 2.5f, 0}, KillCase{true, 10.0f, 1}}) {
    m_value = 0.0f;
    int completions = 0;
    Tween tween = Tween010().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(5, 0.05);
    tween.Kill(c.complete);
    Frames(5, 0.05);
    tween.Kill(c.complete);  // a second kill changes nothing
    EXPECT_FLOAT_EQ(m_value, c.value) << c.complete;
    EXPECT_EQ(completions, c.completions) << c.complete;
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargets) {
  SceneObject* other = SceneObject::Create("other");
  Tweens::LocalMove(m_holder->GetTransform(), {1, 0, 0}, 1.0f);
  Tweens::Scale(m_holder->GetTransform(), 2.0f, 1.0f);
  Tween kept = Tweens::Scale(other->GetTransform(), 2.0f, 1.0f);
  EXPECT_EQ(Tweens::Kill(m_holder->GetTransform(), true), 2);
  EXPECT_EQ(m_holder->GetTransform().LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(m_holder->GetTransform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(m_holder->GetTransform()));
  EXPECT_TRUE(Tweens::IsTweening(other->GetTransform()));
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  float scaled = 0.0f;
  Tweens::To(nullptr, [&] { return scaled; }, [&](float a_v) { scaled = a_v; }, 1.0f, 0.5f);
  Tween unscaled = Tween010(0.5f).SetUnscaled();
  Frames(10, 0.05);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(m_value, 10.0f);
  EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
  Transform& transform = m_holder->GetTransform();
  int completions = 0;
  int setterCalls = 0;
  Tween move = Tweens::LocalMove(transform, {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  Tweens::To(m_holder, [] { return 0.0f; }, [&](float) { ++setterCalls; }, 1.0f, 1.0f);
  Frames(2, 0.05);
  Destroy(m_holder);
  Frame(0.05);  // the object lives until the end of this frame
  const int callsBefore = setterCalls;
  Frames(30, 0.05);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(setterCalls, callsBefore);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(TweenTest, TweenMadeDuringTheTweenPassWaitsForTheNextFrame) {
  float second = 0.0f;
  Tween010(0.1f).SetEase(Ease::Linear).OnComplete([&] {
    Tweens::To(nullptr, [&] { return second; }, [&](float a_v) { second = a_v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frame(0.1);
  EXPECT_EQ(m_value, 10.0f);
  EXPECT_EQ(second, 0.0f);
  Frame(0.1);
  EXPECT_NEAR(second, 0.1f, 1e-5f);
}

TEST_F(TweenTest, TransformTweensReachTheirEnds) {
  Transform& t = m_holder->GetTransform();
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  SceneObject* child = SceneObject::Create("child", parent);
  t.SetLocalPosition({10, 0, 0});
  Tweens::Move(child->GetTransform(), {12, 3, 0}, 0.5f);
  Tweens::LocalMoveY(t, 4.0f, 0.5f);
  Tweens::LocalRotate(t, 90.0f, 0.5f);
  Tweens::Scale(t, Vec3{2, 3, 1}, 0.5f);
  Frames(12, 0.05);
  EXPECT_NEAR(child->GetTransform().Position().x, 12.0f, 1e-4f);
  EXPECT_NEAR(child->GetTransform().Position().y, 3.0f, 1e-4f);
  EXPECT_EQ(t.LocalPosition(), Vec3(10, 4, 0)) << "only y moves";
  EXPECT_FLOAT_EQ(t.LocalRotation(), 90.0f);
  EXPECT_EQ(t.LocalScale(), Vec3(2, 3, 1));
}

TEST_F(TweenTest, PunchScalePeaksAndReturnsExactly) {
  Transform& t = m_holder->GetTransform();
  t.SetLocalScale({2, 2, 2});
  float peak = 0.0f;
  Tweens::PunchScale(t, {0.25f, 0.25f, 0.25f}, 0.25f, 1, 1.0f).OnUpdate([&] { peak = std::max(peak, t.LocalScale().x); });
  Frames(40, 0.0125);
  EXPECT_NEAR(peak, 2.25f, 1e-4f);
  EXPECT_EQ(t.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, PathTweenEndsAtItsDestination) {
  Transform& t = m_holder->GetTransform();
  const Vec3 start{0, 0, 0};
  const Vec3 end{4, 0, 0};
  const Vec3 middle = (start + end) * 0.5f + Vec3{-1, 2, 0};
  float highest = 0.0f;
  // The start point itself may lead the waypoints, as callers often pass it.
  Tweens::MovePath(t, {start, middle, end}, 0.6f).SetEase(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, t.Position().y);
  });
  Frames(30, 0.05);
  EXPECT_EQ(t.Position(), end);
  EXPECT_NEAR(highest, 2.0f, 0.05f) << "the curve passes the middle waypoint";
}

}  // namespace
}  // namespace engine
