// The wandering follower: its drop-in, how it follows a curve and re-plans from where it
// stands, the move area and the tolerance of odd settings.

#include "game/battle/follower/complex_follower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(const engine::Vec3& a_actual, const engine::Vec3& a_expected, float a_tolerance = kNear) {
  EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
  EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
  EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

// Provides a target at (10, 5) and a follower whose area therefore spans x 6 to 14 and y 3 to 7. A
// test sets Target and the other fields first, then calls Start, and drives time frame by frame.
class ComplexFollowerTest : public engine::testing::RuntimeTest {
 protected:
  ComplexFollowerTest() {
    // A fixed seed makes the random curve points repeat from run to run.
    engine::GlobalRandom::Seed(7);
    m_target = engine::SceneObject::Create("Target");
    m_target->GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    engine::SceneObject* object = engine::SceneObject::Create("Pet");
    // The follower is added while inactive, so that a test can set its fields and position before
    // it goes live.
    object->SetActive(false);
    m_follower = object->AddComponent<ComplexFollower>();
    m_follower->m_offsetRect = {-4.0f, -2.0f, 8.0f, 4.0f};
  }
  engine::Vec3 Where() const { return m_follower->Owner().GetTransform().Position(); }
  void Start(const engine::Vec3& a_at) {
    m_follower->Owner().GetTransform().SetPosition(a_at);
    m_follower->Owner().SetActive(true);
  }
  // Frames until the drop-in is over.
  bool Land(int a_maxFrames = 600) {
    for (int i = 0; i < a_maxFrames; ++i) {
      Frame();
      // IsEntering alone is not enough, as it is also false before the first update that sees the
      // target.
      if (m_follower->HasStarted() && !m_follower->IsEntering()) return true;
    }
    return false;
  }

  engine::SceneObject* m_target = nullptr;
  ComplexFollower* m_follower = nullptr;
};

TEST_F(ComplexFollowerTest, WithoutATargetNothingMovesAndNoCurveIsBuilt) {
  Start({1.0f, 2.0f, 0.0f});
  for (int i = 0; i < 150; ++i) Frame();  // past two ticks
  ExpectNear(Where(), {1.0f, 2.0f, 0.0f});
  EXPECT_FALSE(m_follower->HasStarted());
  EXPECT_TRUE(m_follower->CurveSamples().empty());
  EXPECT_EQ(m_follower->ClampToArea({100.0f, -100.0f, 3.0f}), (engine::Vec3{100.0f, -100.0f, 3.0f})) << "no area without a target";
}

TEST_F(ComplexFollowerTest, DropsInFromAboveOntoTheStartOfItsFirstCurveWhichLeavesToTheRight) {
  m_follower->Target = m_target;
  Start({9.0f, 5.0f, 0.0f});
  Frame();
  ASSERT_TRUE(m_follower->IsEntering());
  const engine::Vec3 start = m_follower->CurveSamples().front();
  ExpectNear(start, {9.0f, 5.0f, 0.0f});
  // The first frame already took one step of the drop-in from 3 units above.
  ExpectNear(Where(), {9.0f, 8.0f - 3.0f / 60.0f, 0.0f}, 1e-3f);
  const auto& points = m_follower->CurvePoints();
  ASSERT_EQ(points.size(), 4u);
  // The initial direction is (1, 0, 0). For tick intervals up to 4 s the handle is 0.35 * 4 = 1.4,
  // which puts this point near x = 10.4, inside the area.
  EXPECT_GT(points[1].x, points[0].x);
  EXPECT_NEAR(points[1].y, points[0].y, kNear) << "the first handle continues the initial direction, right";

  // At 3 units per second the drop of 3 units takes about 60 frames, well below the limit in Land.
  ASSERT_TRUE(Land());
  ExpectNear(Where(), start);
  EXPECT_EQ(m_follower->CurveSamples().size(), 25u);
}

TEST_F(ComplexFollowerTest, FollowsEachCurveAtItsSpeedAndReplansWithoutAKink) {
  m_follower->Target = m_target;
  // One frame at this speed covers 1000 / 60, about 16.7 units, so the drop of 3 units ends in a
  // single step.
  m_follower->m_spawnMoveSpeed = 1000.0f;
  Start({10.0f, 5.0f, 0.0f});
  ASSERT_TRUE(Land());
  // From the first re-planning on, each curve gets a whole tick.
  const engine::Vec3 first = m_follower->CurveSamples().front();
  // A changed first sample is the sign of a new plan, because the follower has moved on since the
  // last one; the frame count keeps the loop finite.
  for (int i = 0; i < 120 && m_follower->CurveSamples().front() == first; ++i) Frame();
  const engine::Vec3 begin = m_follower->CurveSamples().front();
  ASSERT_NE(begin, first);
  for (int i = 0; i < 30; ++i) Frame();  // half a second, before the next tick
  ASSERT_EQ(m_follower->CurveSamples().front(), begin) << "still the same curve";
  // At the default speed of 1, half a second is worth 0.5 units, unless the curve is shorter than
  // that.
  const float expected = std::min(0.5f, m_follower->TotalCurveLength());
  // The tolerance leaves room for one frame of travel, 1 / 60 or about 0.017 units.
  ExpectNear(Where(), m_follower->GetPointAtDistance(expected), 2e-2f);

  // At the next tick the new curve starts where the follower stands and leaves along its
  // last movement.
  for (int i = 0; i < 120 && m_follower->CurveSamples().front() == begin; ++i) Frame();
  ASSERT_NE(m_follower->CurveSamples().front(), begin);
  const auto& points = m_follower->CurvePoints();
  const engine::Vec3 handle = (points[1] - points[0]).Normalized();
  const engine::Vec3 direction = m_follower->LastMoveDirection();
  if (points[1] == m_follower->ClampToArea(points[1])) {
    EXPECT_NEAR(handle.x * direction.x + handle.y * direction.y, 1.0f, 1e-3f) << "the handle follows the last movement";
  }
  // A Bezier curve stays within the hull of its control points, so points inside the rectangle
  // keep the whole path inside it.
  for (const engine::Vec3& point : points) EXPECT_EQ(point, m_follower->ClampToArea(point)) << "points stay in the area";
}

TEST_F(ComplexFollowerTest, AFollowSpeedOfZeroStaysOnTheStartOfEachCurve) {
  m_follower->Target = m_target;
  m_follower->m_followSpeed = 0.0f;
  m_follower->m_spawnMoveSpeed = 1000.0f;
  Start({11.0f, 6.0f, 0.0f});
  ASSERT_TRUE(Land());
  // At speed 0 the distance stays 0, so each frame returns the first sample and each new curve
  // starts from the same place. The 200 frames span several plans.
  for (int i = 0; i < 200; ++i) Frame();
  ExpectNear(Where(), {11.0f, 6.0f, 0.0f});
  ExpectNear(m_follower->CurveSamples().front(), {11.0f, 6.0f, 0.0f});
}

TEST_F(ComplexFollowerTest, AnAreaOfWidthZeroKeepsRandomPointsOnItsLeftEdge) {
  m_follower->Target = m_target;
  // With the target at (10, 5) the left edge is 10 - 1 = 9, and y runs from 5 - 2 = 3 to 3 + 4 =
  // 7.
  m_follower->m_offsetRect = {-1.0f, -2.0f, 0.0f, 4.0f};
  Start({9.0f, 5.0f, 0.0f});
  for (int round = 0; round < 5; ++round) {
    m_follower->BuildCurve();
    const auto& points = m_follower->CurvePoints();
    // Index 0 is the follower's own position, which BuildCurve takes over without clamping.
    for (std::size_t k = 1; k < points.size(); ++k) {
      EXPECT_FLOAT_EQ(points[k].x, 9.0f);
      EXPECT_GE(points[k].y, 3.0f);
      EXPECT_LE(points[k].y, 7.0f);
    }
  }
}

TEST_F(ComplexFollowerTest, OddSettingsAreHeldToTheirLimits) {
  m_follower->Target = m_target;
  m_follower->m_curvePointCount = -3;
  m_follower->m_curveSamples = 0;
  m_follower->m_curveRadius = -5.0f;
  Start({10.0f, 5.0f, 0.0f});
  m_follower->BuildCurve();
  // Both counts are raised to 2, and 2 samples mean 3 cached points because both ends are
  // included.
  EXPECT_EQ(m_follower->CurvePoints().size(), 2u);
  EXPECT_EQ(m_follower->CurveSamples().size(), 3u);
  // The radius counts as 0.01, and the start lies well inside the area, so clamping cannot push
  // the random point farther away.
  EXPECT_LE(engine::Vec3::Distance(m_follower->CurvePoints()[1], m_follower->CurvePoints()[0]), 0.01f + kNear);
}

TEST_F(ComplexFollowerTest, APointAtADistanceIsFoundAlongTheSamples) {
  m_follower->Target = m_target;
  m_follower->m_curvePointCount = 2;
  m_follower->m_curveSamples = 4;
  Start({10.0f, 5.0f, 0.0f});
  m_follower->BuildCurve();  // a straight segment in four equal samples
  const auto& samples = m_follower->CurveSamples();
  const float total = m_follower->TotalCurveLength();
  ASSERT_GT(total, 0.0f);
  // Distances outside the curve give its ends. An eighth of the total is the middle of the first
  // quarter, so it tests the interpolation between two samples, while one half falls on the third
  // sample.
  const struct {
    float distance;
    engine::Vec3 expected;
  } cases[] = {
      {-1.0f, samples.front()},
      {0.0f, samples.front()},
      {total * 0.125f, (samples[0] + samples[1]) * 0.5f},
      {total * 0.5f, samples[2]},
      {total, samples.back()},
      {total * 3.0f, samples.back()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    ExpectNear(m_follower->GetPointAtDistance(c.distance), c.expected);
  }
}

}  // namespace
}  // namespace game
