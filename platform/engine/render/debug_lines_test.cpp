/*
 * Checks how long debug lines last and where they appear in the drawn picture. The fixture adds a
 * camera whose size makes 100 pixels a unit, so world positions translate easily into pixels. A
 * separate test without the fixture covers the case of no runtime.
 */
#include "platform/engine/render/debug_lines.h"

#include <gtest/gtest.h>

#include "platform/engine/render/camera.h"
#include "platform/engine/testing/ui_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class DebugLinesTest : public testing::UiTest {
 protected:
  DebugLinesTest() {
    m_camera = SceneObject::Create("camera")->AddComponent<Camera>();
    m_camera->SetOrthographicSize(2.0f);  // 100 pixels a unit on the 200x400 screen
  }
  Camera* m_camera;
};

TEST_F(DebugLinesTest, ALineLastsItsGameTime) {
  DebugLines::DrawLine({0, 0}, {1, 0}, kRed, 0.5f);
  DebugLines::DrawLine({0, 0}, {0, 1}, kRed);
  EXPECT_EQ(DebugLines::Current().size(), 2u);
  // Game time is now past the second line's end, which was its starting time, but short of the
  // first line's 0.5.
  Frame(0.25);
  ASSERT_EQ(DebugLines::Current().size(), 1u) << "a line without a duration is gone once time moves on";
  EXPECT_EQ(DebugLines::Current().front().to, Vec3(1, 0));

  Time::SetTimeScale(0.0f);
  Frames(10, 1.0);
  EXPECT_EQ(DebugLines::Current().size(), 1u) << "held while game time stands";
  Time::SetTimeScale(1.0f);
  // Only scaled time counts: 0.25 + 0.3 = 0.55 passes the end at 0.5, while the ten held frames
  // added nothing.
  Frame(0.3);
  EXPECT_TRUE(DebugLines::Current().empty());
}

TEST_F(DebugLinesTest, LinesAreDrawnOverTheWorld) {
  // Output row 150 of 400 is world y 0.495, the centre of that pixel row.
  DebugLines::DrawLine({-0.5f, 0.495f}, {0.5f, 0.495f}, kRed);
  // The line spans columns 50 to 150 plus half a pixel at each end, so column 100 is inside and
  // column 160 outside.
  EXPECT_TRUE(testing::ColorNear(DrawnPixel(100, 150), kRed));
  EXPECT_TRUE(testing::ColorNear(DrawnPixel(100, 153), m_camera->Background())) << "one pixel wide";
  EXPECT_TRUE(testing::ColorNear(DrawnPixel(160, 150), m_camera->Background())) << "ends where it ends";
}

TEST(DebugLinesWithoutRuntimeTest, LinesAreDropped) {
  DebugLines::DrawLine({0, 0}, {1, 1});
  EXPECT_TRUE(DebugLines::Current().empty());
}

}  // namespace
}  // namespace engine
