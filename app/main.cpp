// orvane: the game program. Opens a window (or runs headless), runs the frame loop and
// prints a one-line summary when it ends.

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/game_loop.h"
#include "app/options.h"
#include "app/scenes.h"
#include "framework/core/configs.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/window.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/storage/data_folder.h"
#include "platform/engine/random/global_random.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  app::InstallQuitSignals();
  const std::uint64_t seed = options.seed ? *options.seed : engine::GlobalRandom::SeedFromClock();
  engine::GlobalRandom::Seed(seed);
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);

  engine::Window window;
  if (!options.headless && !window.Open("Orvane", 540, 960)) {
    std::fputs("No window could be opened; run with --headless to play without a display.\n", stderr);
    return 1;
  }

  app::RunSummary summary;
  {
    engine::Runtime runtime;
    app::RegisterScenes();
    game::RegisterConfigTemplates();
    // Every table is read and checked before the first scene: a game whose tables are
    // refused does not start, and says which file and field to mend.
    if (!Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB)) {
      const std::string& reason = game::OrvaneConfigs::LoadError();
      std::fprintf(stderr, "orvane: %s\n", reason.empty() ? "the configuration root could not be made" : reason.c_str());
      window.Close();
      return 1;
    }
    runtime.Scenes().Load(app::kLoadingScene);
    summary = app::RunGameLoop(runtime, options.headless ? nullptr : &window, options);
    runtime.NotifyQuit();
  }
  engine::Prefs::Save();
  window.Close();
  std::printf("orvane: %lld frames, %.2f game seconds, seed %llu\n", static_cast<long long>(summary.frames),
              summary.gameSeconds, static_cast<unsigned long long>(seed));
  return 0;
}
