#pragma once
// The program's frame loop: windowed at the target frame rate, or headless as fast as the
// machine allows with a fixed step, until a limit is reached or a quit is asked for.

#include <cstdint>

#include "app/options.h"

namespace engine {
class Runtime;
class Window;
}  // namespace engine

namespace app {

struct RunSummary {
  std::int64_t frames = 0;
  double gameSeconds = 0.0;
};

// Runs frames until --frames or --seconds is reached, the window is closed or a signal asks
// the program to end.
RunSummary RunGameLoop(engine::Runtime& a_runtime, engine::Window* a_window, const Options& a_options);

// Makes SIGINT and SIGTERM end the loop after the current frame.
void InstallQuitSignals();

}  // namespace app
