#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/grid/grid_2d.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/ui_fixture.h"

namespace Ferrule {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr engine::Color kLines{0.2f, 0.9f, 0.4f, 1.0f};

// A grid drawn as debug lines through the default camera, 50 pixels a world unit on a
// 540x960 screen, so world (0, 0) is pixel (270, 480) and a cell of 1 is 50 pixels.
class GridDebugDrawingTest : public engine::testing::RuntimeTest {
 protected:
  GridDebugDrawingTest() : m_savedWidth(engine::Screen::Width()), m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(kWidth, kHeight);
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_renderer = std::make_unique<engine::FrameRenderer>(runtime(), m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
    m_camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  }
  ~GridDebugDrawingTest() override {
    m_renderer.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }
  // A pixel of the drawn frame, y measured down from the top.
  engine::Color At(int a_x, int a_y) const { return m_target->PixelAt(a_x, a_y); }
  // A line of the colour crosses the pixel or one of its two neighbours along a_step: lines
  // on a pixel boundary fall on either side of it.
  bool LineNear(int a_x, int a_y, int a_stepX, int a_stepY, engine::Color a_color) const {
    for (int k = -1; k <= 1; ++k) {
      if (engine::testing::ColorNear(At(a_x + k * a_stepX, a_y + k * a_stepY), a_color)) return true;
    }
    return false;
  }

  int m_savedWidth;
  int m_savedHeight;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  engine::Camera* m_camera;
};

TEST_F(GridDebugDrawingTest, EveryCellOfTheGridIsOutlined) {
  Grid2D grid(6, 8, 1.0f);  // x from -3 to 3, y from -4 to 4: pixels 120..420 and 280..680
  grid.DrawDebugGrid(kLines);
  m_renderer->Draw();
  const engine::SurfacePtr frame = m_renderer->Capture();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/grid_debug_lines.png"));

  const engine::Color background = m_camera->Background();
  for (int column = 0; column <= 6; ++column) {
    const int x = 120 + 50 * column;
    EXPECT_TRUE(LineNear(x, 305, 1, 0, kLines)) << "vertical line " << column << " in the top row";
    EXPECT_TRUE(LineNear(x, 655, 1, 0, kLines)) << "vertical line " << column << " in the bottom row";
  }
  for (int row = 0; row <= 8; ++row) {
    const int y = 280 + 50 * row;
    EXPECT_TRUE(LineNear(145, y, 0, 1, kLines)) << "horizontal line " << row << " in the left column";
    EXPECT_TRUE(LineNear(395, y, 0, 1, kLines)) << "horizontal line " << row << " in the right column";
  }
  EXPECT_TRUE(engine::testing::ColorNear(At(145, 305), background)) << "inside a cell";
  EXPECT_TRUE(engine::testing::ColorNear(At(100, 480), background)) << "left of the grid";
}

}  // namespace
}  // namespace Ferrule
