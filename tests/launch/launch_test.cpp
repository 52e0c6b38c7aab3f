// The game as the program runs it: the loading scene, then the main scene, headless, with
// quick stand-in services and preferences that outlive each run as the player's file would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/scenes.h"
#include "app/scenes/visual_style.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/testing/stored_values_scope.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/launch/game_instance.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "game/economy/forge/forge_controller.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/services/testing/services_scope.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace {

using Ferrule::Item;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

constexpr int kWidth = engine::Screen::kDefaultWidth;
constexpr int kHeight = engine::Screen::kDefaultHeight;
constexpr double kFrame = 1.0 / 30.0;

class GameLaunchTest : public ::testing::Test {
 protected:
  GameLaunchTest() { engine::Screen::SetSize(kWidth, kHeight); }
  ~GameLaunchTest() override { EndRun(); }

  // Starts the program: the configuration root, then the loading scene.
  void Launch() {
    EndRun();
    publisher::PlaytimeDataSaver::SetPlayClock(0.0);
    m_services = std::make_unique<services::testing::ServicesScope>();
    m_runtime = std::make_unique<engine::Runtime>();
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
    app::RegisterScenes();
    publisher::PrimaryAnalyticsComp::Activate();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
    game::RegisterBattleTemplates();
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kLoadingScene));
  }
  // Ends the program as closing its window does; only what was committed survives.
  void Quit() {
    m_runtime->NotifyQuit();
    EndRun();
    m_stored.Restart();
  }
  void EndRun() {
    m_renderer.reset();
    m_runtime.reset();
    m_target.reset();
    m_services.reset();
  }
  void Frame() {
    m_clock.AdvanceSeconds(kFrame);
    m_runtime->RunFrame(kFrame);
  }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_maxSeconds;
    while (!a_done()) {
      if (m_runtime->Clock().unscaledTotal >= end) return false;
      Frame();
    }
    return true;
  }
  void RunFor(double a_seconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_seconds - 1e-9;
    while (m_runtime->Clock().unscaledTotal < end) Frame();
  }
  bool RunUntilPlaying() { return RunUntil([] { return game::MainGameMode::Initialized(); }, 30.0); }
  int ActiveScene() { return m_runtime->Scenes().Active().BuildIndex(); }

  // Draws the current frame, writes it for a person to look at, and gives pixel reads with
  // y measured up from the bottom.
  void Snapshot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/" + a_name + ".png"));
  }
  engine::Color At(float a_x, float a_y) const {
    return m_target->PixelAt(static_cast<int>(a_x), kHeight - 1 - static_cast<int>(a_y));
  }
  // Whether anything but the backdrop is drawn within a_radius pixels of a screen point.
  bool DrawnNear(engine::Vec3 a_screen, int a_radius) const {
    for (int dy = -a_radius; dy <= a_radius; ++dy) {
      for (int dx = -a_radius; dx <= a_radius; ++dx) {
        const float x = a_screen.x + static_cast<float>(dx);
        const float y = a_screen.y + static_cast<float>(dy);
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        if (!engine::testing::ColorNear(At(x, y), app::style::kBackdrop)) return true;
      }
    }
    return false;
  }
  // A point of the 1080x1920 reference canvas on the screen.
  static float X(float a_reference) { return a_reference * kWidth / 1080.0f; }
  static float Y(float a_reference) { return a_reference * kHeight / 1920.0f; }

  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  std::unique_ptr<services::testing::ServicesScope> m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

TEST_F(GameLaunchTest, TheGameStartsThroughTheLoadingScreenAndTheTransitionIntoTheMainScene) {
  using engine::testing::ColorNear;
  Launch();
  ASSERT_TRUE(RunUntil([this] { return m_runtime->Clock().unscaledTotal >= 0.6; }, 1.0));
  Snapshot("loading_screen");
  EXPECT_TRUE(ColorNear(At(X(80), Y(1700)), app::style::kBackdrop)) << "the backdrop";
  EXPECT_TRUE(ColorNear(At(X(200), Y(488)), app::style::kBarFill)) << "the bar has started to fill";
  EXPECT_TRUE(ColorNear(At(X(880), Y(488)), app::style::kBarTrack)) << "and is not full yet";
  ASSERT_NE(Ferrule::Locale::Get(), nullptr);
  EXPECT_EQ(ActiveScene(), app::kLoadingScene);

  ASSERT_TRUE(RunUntil([this] { return ActiveScene() == app::kMainScene; }, 30.0)) << "the ads facade became ready";
  Snapshot("transition_screen");
  EXPECT_TRUE(ColorNear(At(X(540), Y(960)), app::style::kTransition)) << "the main scene starts covered";

  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(game::GameWideEvents::Exist());
  EXPECT_TRUE(game::GameInstance::Exist()) << "kept from the loading scene";
  game::testing::QuietOfferPopups();  // the battle must show, not the offers of the start of play
  // The transition screen, and the curtain in front of the first background, have cleared.
  RunFor(2.5);
  Snapshot("main_scene");
  EXPECT_FALSE(ColorNear(At(X(540), Y(1400)), app::style::kTransition))
      << "the transition screen has faded out from the battle area";
  EXPECT_FALSE(ColorNear(At(X(540), Y(1400)), app::style::kBackdrop)) << "and the battle's background shows";
}

TEST_F(GameLaunchTest, WhatChangedInPlayIsFoundAgainAfterQuittingAndRelaunching) {
  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  const mpz_class softAtStart = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  game::MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 37), true);
  game::MainGameMode::Add(Ferrule::BigNum(Id::SOFT, mpz_class("900000000000000000000")), true);
  Quit();

  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 37);
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::SOFT), softAtStart + mpz_class("900000000000000000000"))
      << "the stored game, without the initial items again";
}

TEST_F(GameLaunchTest, TheMainSceneShowsTheStoredStageWithItsEnemiesAndItsBossDrawn) {
  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  game::MainGameMode::Add(Item(Type::STAGE, Id::COMMON, 4), true);  // a boss closes every fifth stage
  Quit();

  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  auto* stages = dynamic_cast<game::StageController*>(game::MainGameMode::Live()->SController());
  ASSERT_NE(stages, nullptr);
  ASSERT_TRUE(RunUntil([&] { return stages->CurrentStage() && stages->CurrentStage()->IsActive(); }, 10.0));
  const game::Stage* stage = stages->CurrentStage();
  ASSERT_EQ(stage->Data()->num, 4);
  const game::UnitsController::TeamUnits* enemies = stage->Units()->GetTeamUnits(game::ETeam::ENEMY);
  ASSERT_NE(enemies, nullptr);
  // Counted as the stage starts, before the squad has had time to fire.
  ASSERT_EQ(enemies->size(), 4u) << "three enemies and the boss";
  EXPECT_NE(dynamic_cast<const game::Unit_EnemyBoss*>(enemies->back().Get()), nullptr);
  // The curtain in front of the first background has cleared.
  RunFor(2.5);
  ASSERT_FALSE(enemies->empty());
  EXPECT_NE(dynamic_cast<const game::Unit_EnemyBoss*>(enemies->back().Get()), nullptr) << "the boss fights on";
  ASSERT_NE(stages->NextStage(), nullptr);
  EXPECT_EQ(stages->NextStage()->Data()->num, 5);

  Snapshot("main_scene_stage");
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const engine::Ref<game::Unit>& enemy : *enemies) {
    ASSERT_TRUE(enemy);
    // The middle of the body: the unit's position is where it stands.
    const engine::Vec3 body = enemy->GetTransform().Position() + engine::Vec3(0.0f, 0.5f, 0.0f);
    const engine::Vec3 screen = camera->ToScreen(body);
    EXPECT_TRUE(DrawnNear(screen, 6)) << enemy->Owner().Name() << " at " << screen.x << ", " << screen.y;
  }
  EXPECT_FALSE(engine::testing::ColorNear(At(X(540), Y(1400)), app::style::kTransition))
      << "the battle's background, uncovered, where nothing stands";
  EXPECT_FALSE(engine::testing::ColorNear(At(X(540), Y(1400)), app::style::kBackdrop)) << "a background is drawn";
}

TEST_F(GameLaunchTest, APieceWaitingAtTheForgeWhenTheGameIsClosedWaitsThereAfterRelaunching) {
  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  game::ForgeController* forge = game::ForgeController::Live();
  ASSERT_NE(forge, nullptr) << "the main scene has the forge";
  game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 1), true);
  const mpz_class parts = game::MainGameMode::GetBigNumAmount(Id::PARTS);
  forge->Forge();
  ASSERT_TRUE(forge->ItemForSale());
  const Item piece = *forge->ItemForSale();
  Quit();

  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  forge = game::ForgeController::Live();
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(forge->ItemForSale(), piece);
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::PARTS), parts - 1) << "paid for once";
}

}  // namespace
