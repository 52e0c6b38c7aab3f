/*
 * Checks the point samplers from two sides. Scripted random units make single draws predictable,
 * so exact coordinates, draw order and tie-breaking can be asserted. Seeded generators produce
 * larger sets, for which only general properties are tested: containment, spacing and a minimum
 * count. Rejected input must also leave the random source untouched, which the recorded draws
 * show.
 */
#include "framework/geometry/point_sampling.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/testing/scripted_random.h"
#include "platform/engine/log/log.h"
#include "platform/engine/random/random_source.h"

namespace Ferrule {
namespace {

using engine::Vec2;
using engine::Vec3;

// Reports a fixed box as its world bounds, so a test picks the sampled area directly.
class BoxCollider : public ColliderBounds {
 public:
  explicit BoxCollider(Bounds a_bounds) : m_bounds(a_bounds) {}
  Bounds WorldBounds() const override { return m_bounds; }

 private:
  Bounds m_bounds;
};

// Centre (0, 0), size 4 × 6.
const BoxCollider kSpawnArea{Bounds{{0, 0, 0}, {2, 3, 0}}};

TEST(GridPointsTest, FillsWholeRowsFromTheBottom) {
  struct Case {
    int total;
    std::vector<Vec2> points;  // with no randomness
  };
  // For a total of 5, ⌈√5⌉ = 3 rows and ⌈5 ÷ 3⌉ = 2 columns; the first centre is (-2 + 1, -3 + 1)
  // = (-1, -2).
  const Case cases[] = {
      {0, {}},
      {-3, {}},
      {1, {{0, 0}}},
      // 3 rows of 2 columns (cells 2 × 2), the last row holding one point.
      {5, {{-1, -2}, {1, -2}, {-1, 0}, {1, 0}, {-1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    testing::ScriptedRandom random;
    // Zero randomness shrinks the jitter range to nothing, so points are exact cell centres, yet
    // both draws per point still happen.
    EXPECT_EQ(PointSampling::GetPointsInsideCollider(random, kSpawnArea, c.total, 0.0f), c.points);
    EXPECT_EQ(random.Draws().size(), 2 * c.points.size()) << "one x and one y jitter per point";
  }
}

TEST(GridPointsTest, JitterStaysWithinHalfACellTimesRandomness) {
  // Ten points: 4 rows of 3 columns, cells 4/3 wide and 1.5 high.
  testing::ScriptedRandom random{0.0f, 1.0f};
  const std::vector<Vec2> points = PointSampling::GetPointsInsideCollider(random, kSpawnArea, 10, 0.5f);
  ASSERT_EQ(points.size(), 10u);
  const float cellWidth = 4.0f / 3;
  // Once the script runs out every unit is 0: the jitter is at its most negative.
  EXPECT_FLOAT_EQ(points.back().x, -2 + cellWidth * 0.5f - cellWidth * 0.25f) << "the last row holds one point";
  // The tenth point opens the fourth row, whose centre is 3.5 cells up: -3 + 5.25 - 0.375 = 1.875.
  EXPECT_FLOAT_EQ(points.back().y, -3 + 1.5f * 3.5f - 1.5f * 0.25f);
  EXPECT_FLOAT_EQ(points[0].x, -2 + cellWidth * 0.5f - cellWidth * 0.25f) << "x jitter drawn first (unit 0)";
  EXPECT_FLOAT_EQ(points[0].y, -3 + 0.75f + 1.5f * 0.25f) << "then y jitter (unit 1)";
  // The range is half a cell times the randomness of 0.5, a quarter cell either way: 1/3 in x and
  // 0.375 in y.
  EXPECT_FLOAT_EQ(random.Draws()[0].min, -cellWidth * 0.25f);
  EXPECT_FLOAT_EQ(random.Draws()[0].max, cellWidth * 0.25f);
  EXPECT_FLOAT_EQ(random.Draws()[1].max, 1.5f * 0.25f);
}

// Every point inside the box and no two at a distance of r or less.
template <class P>
void ExpectPoissonSet(const std::vector<P>& a_points, const Bounds& a_box, float a_r) {
  // Each pair is compared once, by squared distance. A 2D point is widened to Vec3 for the
  // containment test, so the box must also contain the resulting z. The ASSERT leaves only this
  // helper; the calling test carries on.
  for (std::size_t i = 0; i < a_points.size(); ++i) {
    EXPECT_TRUE(a_box.Contains(Vec3(a_points[i]))) << i;
    for (std::size_t j = i + 1; j < a_points.size(); ++j) {
      ASSERT_GT((a_points[i] - a_points[j]).SqrLength(), a_r * a_r) << i << " and " << j;
    }
  }
}

TEST(PoissonTest, SpreadsPointsNoCloserThanTheMinimum) {
  const Bounds box{{5, 5, 5}, {5, 5, 5}};
  // The fixed seed keeps the set, and so the count checks below, repeatable.
  engine::RandomSource seeded(7);
  EngineRandom random(&seeded);
  const std::vector<Vec3> inBox = PointSampling::PoissonDiscDistribution(random, box, 1.5f);
  ExpectPoissonSet(inBox, box, 1.5f);
  EXPECT_GT(inBox.size(), 100u) << "a box of 1000 units is filled, not just started";

  // Spans 20 × 10 in the plane with no depth, which suits the x-y form and makes the 3D form
  // return nothing.
  const Bounds flat{{0, 0, 0}, {10, 5, 0}};
  const std::vector<Vec2> inPlane = PointSampling::PoissonDiscDistributionXY(random, flat, 1.0f);
  ExpectPoissonSet(inPlane, flat, 1.0f);
  EXPECT_GT(inPlane.size(), 60u);
  EXPECT_TRUE(PointSampling::PoissonDiscDistribution(random, flat, 1.0f).empty()) << "the 3D form needs depth";
}

TEST(PoissonTest, DegenerateInputsGiveNothingAndDrawNothing) {
  const Bounds box{{0, 0, 0}, {1, 1, 1}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with everything, so a plain "r <= 0" test would let it through; it has to
  // count as not positive.
  for (const float r : {0.0f, -1.0f, nan}) {
    testing::ScriptedRandom random;
    EXPECT_TRUE(PointSampling::PoissonDiscDistribution(random, box, r).empty()) << r;
    EXPECT_TRUE(PointSampling::PoissonDiscDistributionXY(random, box, r).empty()) << r;
    EXPECT_TRUE(random.Draws().empty());
  }
  testing::ScriptedRandom random;
  EXPECT_TRUE(PointSampling::PoissonDiscDistributionXY(random, Bounds{{0, 0, 0}, {0, 1, 1}}, 0.1f).empty());
}

TEST(PoissonTest, TinyMinimumDistanceIsRefusedInsteadOfAllocatingAHugeGrid) {
  const Bounds box{{0, 0, 0}, {50, 50, 50}};
  const float inf = std::numeric_limits<float>::infinity();
  // The second box has an infinite side, so the cell count must be judged before it is converted
  // to an integer.
  for (const Bounds& b : {box, Bounds{{0, 0, 0}, {inf, 1, 1}}}) {
    engine::LogCapture log;
    testing::ScriptedRandom random;
    // A side of 100 holds 1e8 minimum distances of 1e-6, far above the limit of 1,048,576 cells.
    EXPECT_TRUE(PointSampling::PoissonDiscDistribution(random, b, 1e-6f).empty());
    EXPECT_TRUE(PointSampling::PoissonDiscDistributionXY(random, b, 1e-6f).empty());
    // The capture is created anew for each box, so two errors means one per sampler call.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(random.Draws().empty());
  }
}

TEST(PoissonTest, CandidateExactlyTheMinimumAwayIsTooClose) {
  // One try per pick; the first point lands in the middle, candidates go along +x.
  struct Case {
    float distanceUnit;  // the candidate's distance is r + unit · r
    std::vector<Vec2> points;
  };
  const Case cases[] = {
      {0.0f, {{5, 5}}},
      {0.5f, {{5, 5}, {8, 5}}},
  };
  const Bounds box{{5, 5, 0}, {5, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distanceUnit);
    // The first two units place the point at (5, 5) and the last sets the distance. Unit 0 gives
    // exactly 2, which is refused; unit 0.5 gives 2 + 1 = 3 and lands on (8, 5). Once the script
    // is spent the units are 0, so later candidates sit exactly 2 from their parent and the set
    // stops growing.
    testing::ScriptedRandom random{0.5f, 0.5f, 0.0f, 0.0f, c.distanceUnit};
    EXPECT_EQ(PointSampling::PoissonDiscDistributionXY(random, box, 2.0f, 1), c.points);
  }
}

TEST(BestCandidateTest, ReachesTheCountAndKeepsTheFarthestCandidate) {
  const Bounds box{{5, 5, 0}, {5, 5, 0}};
  testing::ScriptedRandom none;
  EXPECT_TRUE(PointSampling::PoissonDiscDistributionXYByCount(none, box, 0).empty());
  EXPECT_TRUE(PointSampling::PoissonDiscDistributionXYByCount(none, Bounds{{0, 0, 0}, {1, 0, 0}}, 5).empty());
  EXPECT_TRUE(none.Draws().empty());

  // First point (0, 0); candidates (5, 5), (10, 0) and (0, 10): the two far ones tie, the
  // earlier one wins.
  testing::ScriptedRandom scripted{0, 0, 0.5f, 0.5f, 1, 0, 0, 1};
  // The squared distances from (0, 0) are 50, 100 and 100, so only a strictly greater distance may
  // replace the best candidate.
  EXPECT_EQ(PointSampling::PoissonDiscDistributionXYByCount(scripted, box, 2, 3), (std::vector<Vec2>{{0, 0}, {10, 0}}));

  // With one candidate per point it is plain uniform sampling.
  testing::ScriptedRandom uniform{0.1f, 0.2f, 0.1f, 0.2f};
  // The repeated point is kept: this sampler promises a count, not a minimum distance.
  EXPECT_EQ(PointSampling::PoissonDiscDistributionXYByCount(uniform, box, 2, 1), (std::vector<Vec2>{{1, 2}, {1, 2}}));

  engine::RandomSource seeded(3);
  EngineRandom random(&seeded);
  const std::vector<Vec2> many = PointSampling::PoissonDiscDistributionXYByCount(random, box, 200);
  ASSERT_EQ(many.size(), 200u);
  for (const Vec2& p : many) EXPECT_TRUE(box.Contains(Vec3(p)));
}

}  // namespace
}  // namespace Ferrule
