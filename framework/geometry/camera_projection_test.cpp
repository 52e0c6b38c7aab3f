/*
 * Runs CameraProjection through Geometry::IsOnScreen with a real camera. Each case sets the screen
 * size, moves the camera, builds a fresh projection and tests one world point. The screen size is
 * global state, so the fixture saves it and restores it afterwards.
 */
#include "framework/geometry/camera_projection.h"

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "framework/geometry/geometry.h"

namespace Ferrule {
namespace {

using engine::Vec3;

class CameraProjectionTest : public engine::testing::RuntimeTest {
 protected:
  // Both sizes are read before a test can change them.
  CameraProjectionTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    m_camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  }
  ~CameraProjectionTest() override { engine::Screen::SetSize(m_savedWidth, m_savedHeight); }

  int m_savedWidth;
  int m_savedHeight;
  engine::Camera* m_camera = nullptr;
};

// An orthographic size of 9.6: the screen is 19.2 units high, 10.8 wide on a portrait screen.
TEST_F(CameraProjectionTest, OnScreenFollowsTheCameraAndTheScreenSize) {
  struct Case {
    const char* name;
    int width, height;
    Vec3 cameraAt;
    Vec3 world;
    bool onScreen;
  };
  // Half the portrait width is 9.6 * 1080 / 1920 = 5.4, so x = 5.3 is on the screen and 5.5 is
  // off. At 1920 by 1080 it grows to about 17.07, which takes in x = 9. The 540 by 960 screen
  // keeps the portrait ratio and hence the same limits.
  const Case cases[] = {
      {"centre", 1080, 1920, {0, 0, -10}, {0, 0, 0}, true},
      {"inside the right edge", 1080, 1920, {0, 0, -10}, {5.3f, 0, 0}, true},
      {"past the right edge", 1080, 1920, {0, 0, -10}, {5.5f, 0, 0}, false},
      {"below the screen", 1080, 1920, {0, 0, -10}, {0, -9.7f, 0}, false},
      {"under a moved camera", 1080, 1920, {6, 0, -10}, {6, 0, 0}, true},
      {"left behind by a moved camera", 1080, 1920, {6, 0, -10}, {0, 0, 0}, false},
      {"a smaller screen shows the same units", 540, 960, {0, 0, -10}, {5.3f, 9.5f, 0}, true},
      {"a wide screen shows more", 1920, 1080, {0, 0, -10}, {9, 0, 0}, true},
  };
  for (const Case& c : cases) {
    // Set before the projection is used, because the mapping depends on the screen's aspect ratio.
    engine::Screen::SetSize(c.width, c.height);
    m_camera->GetTransform().SetPosition(c.cameraAt);
    const CameraProjection projection(*m_camera);
    EXPECT_EQ(projection.ScreenSize(), (engine::Vec2{static_cast<float>(c.width), static_cast<float>(c.height)})) << c.name;
    EXPECT_EQ(Geometry::IsOnScreen(projection, c.world), c.onScreen) << c.name;
  }
}

}  // namespace
}  // namespace Ferrule
