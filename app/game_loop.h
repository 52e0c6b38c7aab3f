#pragma once
// The program's frame loop: windowed at the target frame rate, or headless as fast as the
// machine allows with a fixed step, until a limit is reached or a quit is asked for.

#include <chrono>
#include <cstdint>
#include <functional>

#include "app/options.h"

namespace engine {
class UiDispatcher;
class FrameRenderer;
class Runtime;
class Window;
}  // namespace engine

namespace app {

struct RunSummary {
  std::int64_t frames = 0;
  double gameSeconds = 0.0;
  // Wall seconds from LoopParts::started to the end of the main scene's first frame; negative
  // when the main scene never ran.
  double secondsToMainScene = -1.0;
};

// What the loop drives besides the runtime; any may be null.
struct LoopParts {
  engine::Window* window = nullptr;        // null: headless
  engine::UiDispatcher* events = nullptr;   // gets the window's pointer and keyboard input
  engine::FrameRenderer* renderer = nullptr;
  // Called before and after every frame (the scripted player), when set.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  // When the program started; the loop's own start when left unset.
  std::chrono::steady_clock::time_point started{};
};

// Runs frames until --frames or --seconds is reached, the window is closed or a signal asks
// the program to end. With --screenshot and neither limit, the run ends once the screenshot
// has been taken.
RunSummary RunGameLoop(engine::Runtime& a_runtime, const LoopParts& a_parts, const Options& a_options);

// Makes SIGINT and SIGTERM end the loop after the current frame.
void InstallQuitSignals();

}  // namespace app
