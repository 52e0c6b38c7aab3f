#pragma once
// GameCoreTest: a fresh runtime with the shipped configuration root, the hub's template,
// in-memory preferences over a "disk" of committed values, a fresh haptics stand-in and
// an empty call journal. BuildMode makes the main scene's root: the main game mode with
// the fake controllers on it and its children; it begins play over the next frames.

#include <gtest/gtest.h>

#include "framework/testing/stored_values_scope.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/fake_controllers.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/services/haptics/haptics.h"

namespace game::testing {

class GameCoreTest : public engine::testing::RuntimeTest {
 protected:
  GameCoreTest();

  OrvaneConfigs& Configs() { return *OrvaneConfigs::I(); }
  // The mode's object, with every fake controller unless a_withControllers is false.
  MainGameMode* BuildMode(bool a_withControllers = true);
  // Runs frames until play has begun; false when it has not after a_maxFrames.
  bool RunUntilPlaying(int a_maxFrames = 20);
  // Builds the mode with its controllers and begins play.
  MainGameMode* StartPlaying();
  // The committed text of a stored record (key + "_cr"), or "".
  std::string StoredRecord(std::string_view a_key) const { return m_stored.DiskString(std::string(a_key) + "_cr"); }

  Ferrule::testing::StoredValuesScope m_stored;
  services::ScopedHaptics m_haptics;
  FakeControllers m_fakes;
  engine::Ref<MainGameMode> m_mode;
};

}  // namespace game::testing
