/*
 * Prepares the configuration for each test and builds a main game mode that plays against the
 * fakes.
 */
#include "game/core/testing/game_core_fixture.h"

#include "framework/core/configs.h"
#include "framework/ui/ui_loader_between.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"

namespace game::testing {

GameCoreTest::GameCoreTest() {
  // The journal is static and would still hold the entries of the test before.
  Journal().clear();
  RegisterConfigTemplates();
  RegisterGameWideEventsTemplate();
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a constructor.
  EXPECT_TRUE(Ferrule::Configs::LoadNow(Constants::Path::CONFIGS_PREFAB)) << OrvaneConfigs::LoadError();
}

MainGameMode* GameCoreTest::BuildMode(bool a_withControllers) {
  // The transition screen that begin play hides.
  engine::SceneObject* transition = engine::SceneObject::Create("TransitionScreen");
  transition->AddComponent<Ferrule::UILoaderBetween>();
  transition->SetActive(false);
  engine::SceneObject* object = engine::SceneObject::Create("MainGameMode");
  MainGameMode* mode = object->AddComponent<MainGameMode>();
  if (a_withControllers) m_fakes = AddFakeControllers(*object);
  m_mode = mode;
  return mode;
}

bool GameCoreTest::RunUntilPlaying(int a_maxFrames) {
  // Stops at the first frame after which play has begun, and runs none if it already has. The
  // check is repeated below so that a begin in the last frame still counts.
  for (int frame = 0; frame < a_maxFrames && !MainGameMode::Initialized(); ++frame) Frame();
  return MainGameMode::Initialized();
}

MainGameMode* GameCoreTest::StartPlaying() {
  MainGameMode* mode = BuildMode();
  EXPECT_TRUE(RunUntilPlaying());
  return mode;
}

}  // namespace game::testing
