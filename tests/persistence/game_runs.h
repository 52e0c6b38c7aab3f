#pragma once
// GameRuns: the game as the program runs it, headless, over preferences that outlive each run
// as the player's file would, with a wall clock the test sets. Launch starts the program (the
// configuration root, then the loading scene) and plays until the main scene is playing; a
// game with nothing stored starts past the first tutorial, as a returning player's does.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/testing/stored_values_scope.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/services/testing/services_scope.h"

namespace orvane_e2e {

class GameRuns {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

  // Each GameRuns keeps the game's files in a folder of its own, so that tests run side by
  // side do not write one notifications file at once.
  GameRuns();
  ~GameRuns();
  GameRuns(const GameRuns&) = delete;
  GameRuns& operator=(const GameRuns&) = delete;

  // False when the tables are refused or the main scene does not start playing in time.
  bool Launch();
  // Closing the window: only what was committed survives.
  void Quit();
  // Frames of kFrame; the wall clock moves with them.
  void RunFor(double a_seconds);
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds);

  // What a second start of a new game logs as errors when nothing is wrong: the lines a test
  // of the start need not blame on what it changed. Made once, before any other GameRuns
  // lives (it uses preferences of its own).
  static const std::vector<std::string>& ErrorsOfEveryStart();
  // a_errors without those.
  static std::vector<std::string> Unexpected(std::vector<std::string> a_errors);

  engine::Runtime& Runtime() { return *m_runtime; }
  Ferrule::testing::StoredValuesScope& Stored() { return m_stored; }
  engine::ManualClock& WallClock() { return m_clock; }

 private:
  void End();
  void Frame();

  std::filesystem::path m_previousDataFolder;
  std::filesystem::path m_dataFolder;
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock{*engine::DateTime::FromParts(2026, 3, 10, 12, 0, 0, engine::DateKind::Utc)};
  engine::ScopedClock m_clockScope{m_clock};
  std::unique_ptr<services::testing::ServicesScope> m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
};

}  // namespace orvane_e2e
