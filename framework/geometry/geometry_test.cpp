/*
 * Tests Geometry without an engine: PixelCamera makes world units equal pixels, and ScriptedRandom
 * replaces chance. The random tests check the ranges asked of the source as well as the results,
 * so a wrong bound shows even when the drawn value happens to fit.
 */
#include "framework/geometry/geometry.h"

#include <gtest/gtest.h>

#include <climits>

#include "framework/testing/scripted_random.h"

namespace Ferrule {
namespace {

using engine::Vec2;
using engine::Vec3;
using Kind = testing::ScriptedRandom::Kind;

// World units are screen pixels on a 100 × 50 screen.
class PixelCamera : public ScreenProjection {
 public:
  Vec3 WorldToScreenPoint(const Vec3& a_world) const override { return a_world; }
  Vec2 ScreenSize() const override { return {100, 50}; }
};

TEST(GeometryTest, IsOnScreenIsStrictAtTheEdges) {
  struct Case {
    Vec3 world;
    float widthOffset, heightOffset;
    bool onScreen;
  };
  // With an offset of 5 the left limit moves to -5, so -4 is on the screen and -5 itself is not. A
  // height offset of 3 moves the top limit from 50 to 53, which lets 52 in.
  const Case cases[] = {
      {{50, 25}, 0, 0, true},     {{0, 25}, 0, 0, false},    {{0.01f, 25}, 0, 0, true},
      {{100, 25}, 0, 0, false},   {{50, 0}, 0, 0, false},    {{50, 50}, 0, 0, false},
      {{-4, 25}, 5, 0, true},     {{-5, 25}, 5, 0, false},   {{50, 52}, 0, 3, true},
      {{50, 25, -100}, 0, 0, true},  // depth is not tested
  };
  const PixelCamera camera;
  for (const Case& c : cases) {
    EXPECT_EQ(Geometry::IsOnScreen(camera, c.world, c.widthOffset, c.heightOffset), c.onScreen)
        << c.world.x << ", " << c.world.y << " margins " << c.widthOffset << ", " << c.heightOffset;
  }
}

TEST(GeometryTest, RotateAndAngle) {
  const Vec2 turned = Geometry::Rotate({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6f);
  EXPECT_NEAR(turned.y, 1, 1e-6f);
  const Vec2 back = Geometry::Rotate({0, 1}, -90);
  EXPECT_NEAR(back.x, 1, 1e-6f);
  EXPECT_NEAR(back.y, 0, 1e-6f);
  // Exact equality works here because the cosine of 0 is exactly 1 and the sine exactly 0.
  EXPECT_EQ(Geometry::Rotate({0.3f, -7}, 0), (Vec2{0.3f, -7}));

  struct Case {
    Vec2 vector;
    float degrees;
  };
  // The vectors with negative x, giving 270 and 315, cover the branch that adds 360.
  const Case angles[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{1, 1}, 45}, {{-1, 1}, 315}};
  for (const Case& c : angles) EXPECT_NEAR(Geometry::Angle(c.vector), c.degrees, 1e-4f) << c.vector.x << ", " << c.vector.y;
}

TEST(GeometryTest, RandomNearDrawsFromItsRangeWithoutOverflow) {
  struct Case {
    int value, delta;
    int low, high;  // the range asked of the source; high == low means no draw
  };
  // At INT_MAX the upper end is clamped instead of wrapping. For INT_MIN both ends fall below the
  // floors of 1 and 2. With value 5 and delta INT_MIN the lower end clamps to INT_MAX while the
  // upper is 2, so the range is empty.
  const Case cases[] = {
      {1, 5, 1, 6},
      {0, 0, 1, 2},
      {10, 3, 7, 13},
      {INT_MAX, 5, INT_MAX - 5, INT_MAX},
      {INT_MIN, 5, 1, 2},
      {5, INT_MIN, INT_MAX, INT_MAX},
      {10, -5, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " ± " << c.delta);
    testing::ScriptedRandom random;
    const int drawn = Geometry::RandomNear(random, c.value, c.delta);
    // With no units pushed the script yields the low end, so this holds for drawn and empty ranges
    // alike.
    EXPECT_EQ(drawn, c.low);
    if (c.high == c.low) {
      EXPECT_TRUE(random.Draws().empty());
      continue;
    }
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].min, c.low);
    EXPECT_EQ(random.Draws()[0].max, c.high);
  }
}

TEST(GeometryTest, RandomPoints) {
  testing::ScriptedRandom random{0.0f, 1.0f};
  random.PushDisc({0.5f, -0.5f});
  // The box spans -3 to 5 in x and -3 to 7 in y. Units 0 and 1 therefore pick x = -3 and y = 7,
  // which shows that the upper end can be reached.
  const Bounds box{{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(Geometry::RandomPointInBoundsXY(random, box), (Vec2{-3, 7})) << "x first, then y";
  // The disc point (0.5, -0.5) times radius 2 moves (1, 1) by (1, -1), and z stays 9.
  EXPECT_EQ(Geometry::NearInCircleRadius(random, {1, 1, 9}, 2), (Vec3{2, 0, 9}));
  ASSERT_EQ(random.Draws().size(), 3u);
  EXPECT_EQ(random.Draws()[0].kind, Kind::Float);
  EXPECT_EQ(random.Draws()[0].min, -3);
  EXPECT_EQ(random.Draws()[0].max, 5);
  EXPECT_EQ(random.Draws()[1].min, -3);
  EXPECT_EQ(random.Draws()[1].max, 7);
  EXPECT_EQ(random.Draws()[2].kind, Kind::Disc);
}

}  // namespace
}  // namespace Ferrule
