// The shipped background templates with the game's scroller: the switcher can move them, each
// layer slides by its own speed per stage and the sky drifts by itself.

#include "game/battle/backgrounds/background_templates.h"

#include <gtest/gtest.h>

#include "game/battle/backgrounds/environment.h"
#include "game/battle/interfaces/scroll_background_interface.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

class BackgroundTemplatesTest : public engine::testing::RuntimeTest {
 protected:
  BackgroundTemplatesTest() { RegisterBackgroundTemplates(AddBackgroundScroller); }
  static float X(const engine::SceneObject& a_root, const char* a_layer) {
    return a_root.FindChild(a_layer)->GetTransform().LocalPosition().x;
  }
};

TEST_F(BackgroundTemplatesTest, TheForestScrollsItsLayersByStageAndItsSkyByTime) {
  engine::SceneObject* root = engine::Templates::Instantiate(Environment::BackgroundAddress("Forest"));
  ASSERT_NE(root, nullptr);
  const auto scroller = InterfaceRef<IScrollBackground>::OnObject(*root);
  ASSERT_TRUE(scroller) << "the switcher keeps only backgrounds it can move";
  Frame();
  const float skyAtStart = X(*root, "sky");

  // The shipped table: 12 units a picture; far 0.08, mid 0.2 and ground 0.5 pictures a stage.
  scroller->SetMoveValue(1.0f);
  Frame();
  EXPECT_NEAR(X(*root, "far"), -0.96f, 1e-4f);
  EXPECT_NEAR(X(*root, "mid"), -2.4f, 1e-4f);
  EXPECT_NEAR(X(*root, "ground"), -6.0f, 1e-4f);
  scroller->SetMoveValue(3.0f);  // 1.5 pictures of the ground: wrapped to half a picture
  Frame();
  EXPECT_NEAR(X(*root, "ground"), -6.0f, 1e-4f);

  Frames(60);  // a second without a stage change
  EXPECT_NEAR(X(*root, "ground"), -6.0f, 1e-4f);
  EXPECT_LT(X(*root, "sky"), skyAtStart) << "the sky drifts left on its own";
  EXPECT_GT(X(*root, "sky"), skyAtStart - 12.0f * 0.05f) << "by about 0.02 pictures a second";
}

}  // namespace
}  // namespace game
