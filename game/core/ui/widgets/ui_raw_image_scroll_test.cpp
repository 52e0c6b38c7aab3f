// The endlessly scrolling texture: it moves on real time, and each coordinate jumps back to
// 0 once it has reached 10 either way, the rectangle's size untouched.

#include <gtest/gtest.h>

#include "game/core/ui/widgets/ui_raw_image_scroll.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/image.h"

namespace game {
namespace {

class UIRawImageScrollTest : public engine::testing::RuntimeTest {
 protected:
  UIRawImageScrollTest() {
    engine::SceneObject* object = engine::SceneObject::Create("Scrolling");
    m_image = object->AddComponent<engine::TextureImage>();
    m_image->SetTextureRect({0.0f, 0.0f, 2.0f, 0.5f});
    object->AddComponent<UIRawImageScroll>()->m_scrollSpeed = {0.5f, -0.25f};
  }
  engine::Rect Uv() const { return m_image->TextureRect(); }

  engine::TextureImage* m_image = nullptr;
};

TEST_F(UIRawImageScrollTest, ScrollsOnRealTimeAndWrapsEachCoordinateAtTen) {
  runtime().Clock().timeScale = 0.0f;  // a paused game still scrolls
  runtime().RunFor(19.9, 0.1);
  EXPECT_NEAR(Uv().x, 9.95f, 0.06f);
  EXPECT_NEAR(Uv().y, -4.975f, 0.03f);

  runtime().RunFor(0.3, 0.1);
  EXPECT_GE(Uv().x, 0.0f) << "x reached 10 and went back to 0";
  EXPECT_LT(Uv().x, 0.15f);
  EXPECT_NEAR(Uv().y, -5.05f, 0.03f) << "y goes on until it reaches -10";
  EXPECT_FLOAT_EQ(Uv().width, 2.0f);
  EXPECT_FLOAT_EQ(Uv().height, 0.5f);

  runtime().RunFor(20.0, 0.1);
  EXPECT_GT(Uv().y, -10.0f);
  EXPECT_LT(Uv().y, 0.0f);
}

}  // namespace
}  // namespace game
