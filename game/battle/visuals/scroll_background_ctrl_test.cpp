/*
 * Runs a background of two layers and a sky through real frames and compares the local x positions
 * with hand-worked values.
 */
#include "game/battle/visuals/scroll_background_ctrl.h"

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

class ScrollBackgroundCtrlTest : public engine::testing::RuntimeTest {};

TEST_F(ScrollBackgroundCtrlTest, LayersSlideByTheirSpeedPerStageAndTheSkyDriftsInRealTime) {
  engine::SceneObject* root = engine::SceneObject::Create("Background");
  auto* scroll = root->AddComponent<ScrollBackgroundCtrl>();
  engine::SceneObject* near = engine::SceneObject::Create("Near", root);
  engine::SceneObject* far = engine::SceneObject::Create("Far", root);
  engine::SceneObject* sky = engine::SceneObject::Create("Sky", root);
  scroll->Background = {near, far};
  scroll->ScrollSpeed = {0.5f, 0.25f};
  scroll->LayerWidth = {20.0f, 10.0f};
  scroll->Sky = sky;
  scroll->SkyWidth = 30.0f;
  scroll->SkyScrollSpeed = 0.01f;
  // Set before the first frame on purpose: OnStart runs in that frame and puts the value back to
  // 0.
  scroll->SetMoveValue(7.0f);
  Frame();
  EXPECT_FLOAT_EQ(scroll->MoveValue(), 0.0f) << "starts from the beginning";

  scroll->SetMoveValue(1.0f);
  Frame();
  // 1 × 0.5 is half of a 20 wide picture, so -10; the far layer moves 0.25 of 10, so -2.5.
  EXPECT_FLOAT_EQ(near->GetTransform().LocalPosition().x, -10.0f);
  EXPECT_FLOAT_EQ(far->GetTransform().LocalPosition().x, -2.5f);
  scroll->SetMoveValue(3.0f);  // 1.5 widths: wraps to half a width
  Frame();
  EXPECT_FLOAT_EQ(near->GetTransform().LocalPosition().x, -10.0f);
  // 3 × 0.25 = 0.75 of a width, still below one, so nothing wraps here.
  EXPECT_FLOAT_EQ(far->GetTransform().LocalPosition().x, -7.5f);

  // Paused: the layers stay, the sky goes on.
  engine::Time::SetTimeScale(0.0f);
  const float skyBefore = scroll->SkyMoveValue;
  // Sky movement uses the unscaled frame time, so it continues at time scale 0.
  Frames(60);
  EXPECT_LT(scroll->SkyMoveValue, skyBefore);
  EXPECT_FLOAT_EQ(far->GetTransform().LocalPosition().x, -7.5f);
  EXPECT_LT(sky->GetTransform().LocalPosition().x, 0.0f);
  // The time scale is global state, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace game
