#include "platform/engine/tween/path.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PathTest, CurvePassesThroughEveryWaypoint) {
  const std::vector<Vec2> points{{0, 0}, {1, 2}, {3, 0}};
  const Path2D path(points, PathType::CatmullRom, 10);
  ASSERT_EQ(path.Samples().size(), 21u) << "ten steps per segment and the first point";
  EXPECT_EQ(path.Samples()[10], points[1]);
  EXPECT_EQ(path.At(0.0f), points[0]);
  EXPECT_EQ(path.At(1.0f), points[2]);
  // The curve bows outward past the straight segments, so it is longer than them.
  EXPECT_GT(path.Length(), Vec2::Distance(points[0], points[1]) + Vec2::Distance(points[1], points[2]));
}

TEST(PathTest, WalksAtEvenSpeed) {
  // On a straight line the curve's own parameter runs unevenly (slow at the ends); the walk
  // still follows distance.
  const Path2D path({{0, 0}, {5, 0}, {10, 0}}, PathType::CatmullRom, 10);
  EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
  EXPECT_NEAR(path.At(0.1f).x, 1.0f, 1e-3f);
  EXPECT_NEAR(path.At(0.55f).x, 5.5f, 1e-3f);
  EXPECT_NEAR(path.At(0.55f).y, 0.0f, 1e-6f);
}

TEST(PathTest, DegeneratePathsStayPut) {
  const Path2D single({{2, 3}}, PathType::CatmullRom, 10);
  EXPECT_EQ(single.At(0.5f), Vec2(2, 3));
  const Path2D same({{2, 3}, {2, 3}}, PathType::Linear, 10);
  EXPECT_EQ(same.At(0.5f), Vec2(2, 3));
  EXPECT_EQ(same.At(1.0f), Vec2(2, 3));
}

}  // namespace
}  // namespace engine
