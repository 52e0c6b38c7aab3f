// orvane: the game program. Opens a window (or runs headless), runs the frame loop and
// prints a one-line summary when it ends.

#include <cstdint>
#include <cstdio>

#include "app/game_loop.h"
#include "app/options.h"
#include "app/scenes.h"
#include "app/services_setup.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/window.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/storage/data_folder.h"
#include "platform/engine/random/global_random.h"
#include "platform/services/services.h"
#include "publisher/analytics/primary_analytics_comp.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  app::InstallQuitSignals();
  const std::uint64_t seed = options.seed ? *options.seed : engine::GlobalRandom::SeedFromClock();
  engine::GlobalRandom::Seed(seed);
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  services::Services::Configure(app::LoadServicesSettings(options));

  engine::Window window;
  if (!options.headless && !window.Open("Orvane", 540, 960)) {
    std::fputs("No window could be opened; run with --headless to play without a display.\n", stderr);
    return 1;
  }

  app::RunSummary summary;
  {
    engine::Runtime runtime;
    app::RegisterScenes();
    // The first analytics service is active before the first scene, as the publisher expects.
    publisher::PrimaryAnalyticsComp::Activate();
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
