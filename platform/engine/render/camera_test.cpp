/*
 * Checks the camera's conversions, the choice of the main camera and the effect of a new screen
 * size. The fixture sets a portrait screen and adds one camera with its default size, so expected
 * pixels can be worked out by hand. The screen size is shared state outside the fixture, so it is
 * saved before the change and put back afterwards.
 */
#include "platform/engine/render/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace engine {
namespace {

// A 1080x1920 screen and an orthographic size of 9.6: 100 pixels a world unit.
class CameraTest : public testing::RuntimeTest {
 protected:
  // The initializers read the old size before the body replaces it; the destructor depends on that
  // order.
  CameraTest() : m_savedW(Screen::Width()), m_savedH(Screen::Height()) {
    Screen::SetSize(1080, 1920);
    m_camera = SceneObject::Create("camera")->AddComponent<Camera>();
  }
  ~CameraTest() override { Screen::SetSize(m_savedW, m_savedH); }
  int m_savedW, m_savedH;
  Camera* m_camera;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
  struct Case {
    const char* name;
    Vec3 cameraPosition;
    Vec3 world;
    Vec3 screen;
  };
  // For the second case x is 540 + 1 * 100 = 640, y is 960 - 2 * 100 = 760, and the depth is 0 -
  // (-10) = 10.
  const Case cases[] = {
      {"origin is the centre", {0, 0, -10}, {0, 0, 0}, {540, 960, 10}},
      {"a unit is 100 pixels", {0, 0, -10}, {1, -2, 0}, {640, 760, 10}},
      {"lower-left corner", {0, 0, -10}, {-5.4f, -9.6f, 0}, {0, 0, 10}},
      {"a moved camera", {3, 1, -10}, {3, 1, 5}, {540, 960, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_camera->GetTransform().SetPosition(c.cameraPosition);
    const Vec3 screen = m_camera->ToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
    const Vec3 viewport = m_camera->ToViewport(c.world);
    EXPECT_NEAR(viewport.x, c.screen.x / 1080.0f, 1e-5f);
    EXPECT_NEAR(viewport.y, c.screen.y / 1920.0f, 1e-5f);
    // Feeding the computed point back, depth included, must return the starting world point, which
    // ties the two directions together.
    const Vec3 back = m_camera->ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenPointAtADepthLiesOnThatPlane) {
  // The drag-to-rotate helper asks for the world point of a screen point at depth 10.
  m_camera->GetTransform().SetPosition({0, 0, -10});
  // The point is the exact centre of the screen, so x and y have no offset to scale, and z is -10
  // + 10 = 0.
  const Vec3 world = m_camera->ScreenToWorld({540, 960, 10});
  EXPECT_EQ(world, (Vec3{0, 0, 0}));
}

TEST_F(CameraTest, MainCameraIsTheFirstLiveOneMarkedMain) {
  EXPECT_EQ(Camera::Main(), m_camera);
  // A new camera is marked main by default, so only its later place in the list keeps it from
  // winning here.
  Camera* second = SceneObject::Create("second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), m_camera);
  m_camera->SetMain(false);
  EXPECT_EQ(Camera::Main(), second);
  // The second camera is still marked main but has left the live list, and the first is live but
  // unmarked, so neither qualifies.
  second->Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ResizedScreenKeepsTheVisibleHeight) {
  Screen::SetSize(540, 960);
  // 960 / (2 * 9.6) = 50. The width follows the screen's shape: 19.2 * 540 / 960 = 10.8.
  EXPECT_FLOAT_EQ(m_camera->PixelsPerUnit(), 50.0f);
  const Rect view = m_camera->WorldView();
  EXPECT_FLOAT_EQ(view.height, 19.2f);
  EXPECT_FLOAT_EQ(view.width, 10.8f);
  m_camera->SetOrthographicSize(-1.0f);
  EXPECT_FLOAT_EQ(m_camera->OrthographicSize(), 9.6f) << "a size that is not positive is refused";
}

}  // namespace
}  // namespace engine
