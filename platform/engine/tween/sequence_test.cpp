#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/tween/tweens.h"

namespace engine {
namespace {

class SequenceTest : public testing::RuntimeTest {
 protected:
  // A linear tween of a_value to a_to that notes its start and completion with the time.
  Tween Step(const std::string& a_name, float& a_value, float a_to, float a_duration) {
    return Tweens::To(nullptr, [&a_value] { return a_value; }, [&a_value](float a_v) { a_value = a_v; }, a_to, a_duration)
        .SetEase(Ease::Linear)
        .OnStart([this, a_name] { Note(a_name + ".start"); })
        .OnComplete([this, a_name] { Note(a_name + ".end"); });
  }
  void Note(const std::string& a_what) {
    m_calls.push_back(a_what + "@" + std::to_string(static_cast<int>(runtime().Clock().unscaledTotal * 100 + 0.5)));
  }

  std::vector<std::string> m_calls;
  float m_a = 0.0f;
  float m_b = 0.0f;
  float m_c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacks) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Step("a", m_a, 1.0f, 0.5f))
      .Join(Step("b", m_b, 1.0f, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([this] { Note("callback"); })
      .Append(Step("c", m_c, 1.0f, 0.25f))
      .InsertCallback(0.1f, [this] { Note("early"); });
  sequence.OnComplete([this] { Note("sequence"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  runtime().RunFor(1.2, 0.05);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"a.start@5", "b.start@5", "early@10", "b.end@25", "a.end@50",
                                               "callback@75", "c.start@75", "c.end@100", "sequence@100"}));
  EXPECT_EQ(m_a, 1.0f);
  EXPECT_EQ(m_c, 1.0f);
}

TEST_F(SequenceTest, LaterStepStartsFromWhereTheEarlierEnded) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Step("up", m_a, 4.0f, 0.5f)).Append(Step("down", m_a, 0.0f, 0.5f));
  runtime().RunFor(0.75, 0.05);
  EXPECT_NEAR(m_a, 2.0f, 1e-4f) << "halfway down from 4";
}

TEST_F(SequenceTest, RestartRoundsRewindTheSteps) {
  SceneObject* pointer = SceneObject::Create("pointer");
  Transform& t = pointer->GetTransform();
  Sequence loop = Tweens::NewSequence();
  loop.Append(Tweens::LocalMove(t, {0, 0, 0}, 0.25f))
      .Append(Tweens::Scale(t, 0.75f, 0.25f))
      .Append(Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(t, 1.0f, 0.25f));
  loop.SetLoops(-1);
  runtime().RunFor(1.5, 0.05);
  EXPECT_EQ(t.LocalPosition(), Vec3(4, 0, 0));
  runtime().RunFor(0.5, 0.05);  // 0.25 s into the second round: back at the start, pressing
  EXPECT_EQ(t.LocalPosition(), Vec3(0, 0, 0));
  EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
  runtime().RunFor(0.75, 0.05);
  EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-3f) << "halfway through the drag again";
  EXPECT_NEAR(t.LocalScale().x, 0.75f, 1e-4f);
  EXPECT_TRUE(loop.IsActive());
}

TEST_F(SequenceTest, YoyoRoundsPlayTheTimelineBackwards) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Step("a", m_a, 1.0f, 0.5f)).Append(Step("b", m_b, 1.0f, 0.5f));
  sequence.SetLoops(2, LoopType::Yoyo);
  runtime().RunFor(1.75, 0.05);  // back at 0.25 of the timeline
  EXPECT_NEAR(m_a, 0.5f, 1e-4f);
  EXPECT_EQ(m_b, 0.0f) << "the second step is back at its start";
  runtime().RunFor(0.5, 0.05);
  EXPECT_EQ(m_a, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "a.start@5"), 1) << "steps begin once";
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsSteps) {
  Sequence sequence = Tweens::NewSequence();
  Tween first = Step("a", m_a, 1.0f, 0.5f);
  sequence.Append(first).Append(Step("b", m_b, 1.0f, 0.5f));
  runtime().RunFor(0.25, 0.05);
  sequence.Kill(true);
  EXPECT_EQ(m_a, 1.0f);
  EXPECT_EQ(m_b, 1.0f) << "completing jumps through every step";
  EXPECT_FALSE(first.IsActive());
}

TEST_F(SequenceTest, RefusesChangesOnceBegun) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Step("a", m_a, 1.0f, 0.5f));
  Frame();
  Tween late = Step("b", m_b, 1.0f, 0.5f);
  sequence.Append(late);
  EXPECT_EQ(m_log.Errors(), (std::vector<std::string>{"A tween sequence cannot change once it has begun."}));
  runtime().RunFor(1.0, 0.05);
  EXPECT_EQ(m_b, 1.0f) << "the refused tween runs on its own";
}

}  // namespace
}  // namespace engine
