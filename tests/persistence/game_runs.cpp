/*
 * Starts, steps and stops the whole game inside a test process, keeping its stored values from one
 * run to the next. Launch builds the services and the runtime afresh and plays frames until the
 * game mode is initialized, and Quit tears both down while the stored values and the wall clock
 * stay. All play goes through Frame, which moves the wall clock and the runtime by the same step.
 * Frames and Quit need a runtime, so they come after Launch.
 */
#include "tests/persistence/game_runs.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/tutorial/first_tutorial_done.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "platform/engine/log/log.h"
#include "platform/engine/storage/data_folder.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace orvane_e2e {

GameRuns::GameRuns() : m_previousDataFolder(engine::DataFolder::Path()) {
  static int s_made = 0;
  // The process id separates test processes and the counter separates objects within one, as in
  // "orvane-game-runs-4242-2".
  m_dataFolder = std::filesystem::temp_directory_path() /
                 ("orvane-game-runs-" + std::to_string(getpid()) + "-" + std::to_string(++s_made));
  std::filesystem::create_directories(m_dataFolder);
  engine::DataFolder::Set(m_dataFolder);
}

GameRuns::~GameRuns() {
  // The game ends before its folder is removed. The tutorial flag and the data folder are global,
  // so both are put back for the next test.
  End();
  game::SetNewGamesPastFirstTutorial(false);
  engine::DataFolder::Set(m_previousDataFolder);
  std::error_code ignored;
  std::filesystem::remove_all(m_dataFolder, ignored);
}

bool GameRuns::Launch() {
  End();
  publisher::PlaytimeDataSaver::SetPlayClock(0.0);
  m_services = std::make_unique<services::testing::ServicesScope>();
  m_runtime = std::make_unique<engine::Runtime>();
  app::RegisterScenes();
  publisher::PrimaryAnalyticsComp::Activate();
  game::RegisterConfigTemplates();
  game::RegisterGameWideEventsTemplate();
  // Refused tables stop the start here, before the battle templates are registered and a scene is
  // loaded.
  if (!Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB)) return false;
  game::RegisterBattleTemplates();
  // As a returning player's data would: a new game starts past the first tutorial, whose
  // stores are not saved while it runs, and a later run finds what the last one stored.
  game::SetNewGamesPastFirstTutorial(true);
  // The limit is 30 seconds of game time, at most about 900 frames, not real time.
  return m_runtime->Scenes().Load(app::kLoadingScene) && RunUntil([] { return game::MainGameMode::Initialized(); }, 30.0);
}

const std::vector<std::string>& GameRuns::ErrorsOfEveryStart() {
  static const std::vector<std::string> errors = [] {
    // The first, quiet run only leaves a stored game behind; the errors come from the second start
    // over it. If the first launch fails the list is empty, and no error is excused.
    GameRuns runs;
    {
      engine::LogCapture quiet;
      if (!runs.Launch()) return std::vector<std::string>{};
      runs.Quit();
    }
    engine::LogCapture log;
    if (runs.Launch()) runs.RunFor(5.0);
    return log.Errors();
  }();
  return errors;
}

std::vector<std::string> GameRuns::Unexpected(std::vector<std::string> a_errors) {
  const std::vector<std::string>& known = ErrorsOfEveryStart();
  // Errors are matched by their whole text, so a line with a changing number in it would not be
  // excused.
  std::erase_if(a_errors, [&known](const std::string& a_error) {
    return std::find(known.begin(), known.end(), a_error) != known.end();
  });
  return a_errors;
}

void GameRuns::Quit() {
  // The runtime must still exist to be told of the quit, so this comes before End.
  m_runtime->NotifyQuit();
  End();
  m_stored.Restart();
}

void GameRuns::End() {
  // The runtime goes first, the reverse of the order in which Launch made them.
  m_runtime.reset();
  m_services.reset();
}

void GameRuns::Frame() {
  m_clock.AdvanceSeconds(kFrame);
  m_runtime->RunFrame(kFrame);
}

bool GameRuns::RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
  const double end = m_runtime->Clock().unscaledTotal + a_maxSeconds;
  // The condition is tested before the time limit, so one met by the very last frame still counts.
  while (!a_done()) {
    if (m_runtime->Clock().unscaledTotal >= end) return false;
    Frame();
  }
  return true;
}

void GameRuns::RunFor(double a_seconds) {
  // Sums of 1/30 are not exact. The small margin keeps a rounding error from adding a frame: 3
  // seconds are 90 frames, not 91.
  const double end = m_runtime->Clock().unscaledTotal + a_seconds - 1e-9;
  while (m_runtime->Clock().unscaledTotal < end) Frame();
}

}  // namespace orvane_e2e
