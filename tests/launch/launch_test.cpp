// The game as the program runs it: the loading scene, then the main scene, headless, with
// quick stand-in services and preferences that outlive each run as the player's file would.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/scenes.h"
#include "app/scenes/visual_style.h"
#include "framework/locale/locale.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/forge/forge_controller.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/testing/ui_fixture.h"
#include "tests/support/main_scene_test.h"

namespace {

using Ferrule::Item;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// Launch starts a whole run of the program, RunUntilPlaying carries it into the main scene and
// Quit ends it. Two Launch calls with a Quit between them play one player's two sessions, because
// the stored preferences are all that passes from the first to the second. Pointers taken from
// Live() belong to one run, so a test fetches them again after relaunching.
class GameLaunchTest : public app::testing::ProgramStartTest {
 protected:
  int ActiveScene() { return m_runtime->Scenes().Active().BuildIndex(); }

  // Whether anything but the backdrop is drawn within a_radius pixels of a screen point.
  bool DrawnNear(engine::Vec3 a_screen, int a_radius) const {
    // The search covers a square, not a circle: a radius of 6 looks at 13 by 13 points, 169 in
    // all, around the given one.
    for (int dy = -a_radius; dy <= a_radius; ++dy) {
      for (int dx = -a_radius; dx <= a_radius; ++dx) {
        const float x = a_screen.x + static_cast<float>(dx);
        const float y = a_screen.y + static_cast<float>(dy);
        // Points beyond the frame are skipped, so PixelAt is asked only for pixels inside it. An
        // object whose whole square lies off the screen therefore counts as not drawn, and the
        // result is false.
        if (x < 0 || y < 0 || x >= static_cast<float>(m_width) || y >= static_cast<float>(m_height)) continue;
        if (!engine::testing::ColorNear(PixelAt({x, y}), app::style::kBackdrop)) return true;
      }
    }
    return false;
  }
};

TEST_F(GameLaunchTest, TheGameStartsThroughTheLoadingScreenAndTheTransitionIntoTheMainScene) {
  using engine::testing::ColorNear;
  ASSERT_NO_FATAL_FAILURE(Launch());
  // The picture has to be taken partway through loading. At 0.6 s the bar must have passed x 200
  // and not yet reached x 880, the two points sampled on its height below, so a change to the
  // filling speed can fail this test.
  ASSERT_TRUE(RunUntil([this] { return m_runtime->Clock().unscaledTotal >= 0.6; }, 1.0));
  Shot("loading_screen");
  EXPECT_TRUE(ColorNear(PixelAt(At(80.0f, 1700.0f)), app::style::kBackdrop)) << "the backdrop";
  EXPECT_TRUE(ColorNear(PixelAt(At(200.0f, 488.0f)), app::style::kBarFill)) << "the bar has started to fill";
  EXPECT_TRUE(ColorNear(PixelAt(At(880.0f, 488.0f)), app::style::kBarTrack)) << "and is not full yet";
  ASSERT_NE(Ferrule::Locale::Get(), nullptr);
  EXPECT_EQ(ActiveScene(), app::kLoadingScene);

  // The wait ends on the first frame that has the main scene active. The shot and the colour check
  // follow with no further frames, since the cover starts to fade and would no longer have its
  // plain colour.
  ASSERT_TRUE(RunUntil([this] { return ActiveScene() == app::kMainScene; }, 30.0)) << "the ads facade became ready";
  Shot("transition_screen");
  EXPECT_TRUE(ColorNear(PixelAt(At(540.0f, 960.0f)), app::style::kTransition)) << "the main scene starts covered";

  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(game::GameWideEvents::Exist());
  EXPECT_TRUE(game::GameInstance::Exist()) << "kept from the loading scene";
  // The transition screen, and the curtain in front of the first background, have cleared.
  RunFor(2.5);
  Shot("main_scene");
  // Two colours are ruled out at the same point. Without the transition colour the cover is gone,
  // and without the backdrop something has been drawn there, which together mean that the battle's
  // background is visible.
  EXPECT_FALSE(ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kTransition))
      << "the transition screen has faded out from the battle area";
  EXPECT_FALSE(ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kBackdrop)) << "and the battle's background shows";
}

TEST_F(GameLaunchTest, WhatChangedInPlayIsFoundAgainAfterQuittingAndRelaunching) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  // Read once play has begun, so the items a new game starts with are already counted. If the
  // second run granted them again, the sum checked at the end would come out too high.
  const mpz_class softAtStart = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  game::MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 37), true);
  // The amount, 9 followed by 20 zeros, is larger than a 64-bit integer can hold (about 1.8
  // followed by 19 digits). It is built from a string for that reason, and it shows that saving
  // and loading keep large amounts exact.
  game::MainGameMode::Add(Ferrule::BigNum(Id::SOFT, mpz_class("900000000000000000000")), true);
  Quit();

  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  // A new game counts stages from 0, so adding 37 must read back as exactly 37.
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 37);
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::SOFT), softAtStart + mpz_class("900000000000000000000"))
      << "the stored game, without the initial items again";
}

TEST_F(GameLaunchTest, TheMainSceneShowsTheStoredStageWithItsEnemiesAndItsBossDrawn) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  game::MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 4), true);  // a boss closes every fifth stage
  Quit();

  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  // The game mode hands out its stage controller through a more general type. The cast gives
  // access to CurrentStage and NextStage, and yields null if another kind of controller is in
  // place.
  auto* stages = dynamic_cast<game::StageController*>(game::MainGameMode::Live()->SController());
  ASSERT_NE(stages, nullptr);
  ASSERT_TRUE(RunUntil([&] { return stages->CurrentStage() && stages->CurrentStage()->IsActive(); }, 10.0));
  const game::Stage* stage = stages->CurrentStage();
  // Stages are numbered from 0, so number 4 is the fifth one, the first that ends with a boss.
  ASSERT_EQ(stage->Data()->num, 4);
  const game::UnitsController::TeamUnits* enemies = stage->Units()->GetTeamUnits(game::ETeam::ENEMY);
  ASSERT_NE(enemies, nullptr);
  // Counted as the stage starts, before the squad has had time to fire.
  ASSERT_EQ(enemies->size(), 4u) << "three enemies and the boss";
  EXPECT_NE(dynamic_cast<const game::Unit_EnemyBoss*>(enemies->back().Get()), nullptr);
  // The curtain in front of the first background has cleared.
  RunFor(2.5);
  // The squad has been firing during the wait, so the count of four may no longer hold. What must
  // remain is the boss, still last in the list, and the loop below checks whichever enemies are
  // left.
  ASSERT_FALSE(enemies->empty());
  EXPECT_NE(dynamic_cast<const game::Unit_EnemyBoss*>(enemies->back().Get()), nullptr) << "the boss fights on";
  ASSERT_NE(stages->NextStage(), nullptr);
  // The following stage is already prepared while the current one is being fought, and its number
  // is one higher.
  EXPECT_EQ(stages->NextStage()->Data()->num, 5);

  Shot("main_scene_stage");
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const engine::Ref<game::Unit>& enemy : *enemies) {
    ASSERT_TRUE(enemy);
    // The middle of the body: the unit's position is where it stands.
    const engine::Vec3 body = enemy->GetTransform().Position() + engine::Vec3(0.0f, 0.5f, 0.0f);
    // The point is turned from world units into screen pixels, which is what DrawnNear expects.
    // The half unit was added before this, while the position was still in world units.
    const engine::Vec3 screen = camera->ToScreen(body);
    EXPECT_TRUE(DrawnNear(screen, 6)) << enemy->Owner().Name() << " at " << screen.x << ", " << screen.y;
  }
  EXPECT_FALSE(engine::testing::ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kTransition))
      << "the battle's background, uncovered, where nothing stands";
  EXPECT_FALSE(engine::testing::ColorNear(PixelAt(At(540.0f, 1400.0f)), app::style::kBackdrop)) << "a background is drawn";
}

TEST_F(GameLaunchTest, APieceWaitingAtTheForgeWhenTheGameIsClosedWaitsThereAfterRelaunching) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  game::ForgeController* forge = game::ForgeController::Live();
  ASSERT_NE(forge, nullptr) << "the main scene has the forge";
  // A forging costs one part, so one is granted first. The balance is read between the grant and
  // the forging, which makes it the amount before payment.
  game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 1), true);
  const mpz_class parts = game::MainGameMode::GetBigNumAmount(Id::PARTS);
  // Forge is called directly instead of through the anvil, so there is no hammer to wait for and
  // the piece is there on the next line.
  forge->Forge();
  ASSERT_TRUE(forge->ItemForSale());
  // Kept by value, because the controller that holds the piece goes away with this run and the
  // comparison is made in the next.
  const Item piece = *forge->ItemForSale();
  Quit();

  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntilPlaying());
  forge = game::ForgeController::Live();
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(forge->ItemForSale(), piece);
  // One part less than before the forging. A second run that forged the piece anew instead of
  // loading it would leave two less.
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::PARTS), parts - 1) << "paid for once";
}

}  // namespace
