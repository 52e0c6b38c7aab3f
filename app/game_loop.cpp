/*
 * Drives the engine one frame at a time and reports how far it got. Each pass checks the limits,
 * the runtime's quit request and the signal flag before running a frame, so a stop takes effect
 * between frames. With a window, events are pumped first and the measured time is passed on;
 * without one, the step is fixed. Counts and times are differences from the values at entry, so a
 * runtime that has already run frames is measured correctly.
 */
#include "app/game_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/scenes/scenes.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/host/window.h"

namespace app {
namespace {

// Set once and not cleared, so a signal that arrives during startup makes the loop end without
// running a frame.
std::atomic<bool> g_signalled{false};

// A signal can interrupt code that holds a lock or is allocating, so the handler only stores to an
// atomic.
extern "C" void OnQuitSignal(int) { g_signalled.store(true); }

// A stall longer than this (a debugger, a dragged window) counts as this much game time.
constexpr double kMaxFrameDelta = 0.1;

}  // namespace

void InstallQuitSignals() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

RunSummary RunGameLoop(engine::Runtime& a_runtime, const LoopParts& a_parts, const Options& a_options) {
  engine::Window* window = a_parts.window;
  using Clock = std::chrono::steady_clock;
  const std::int64_t startFrame = a_runtime.Clock().frameCount;
  const double startSeconds = a_runtime.Clock().unscaledTotal;
  auto previous = Clock::now();
  const auto loopStart = a_parts.started == Clock::time_point{} ? previous : a_parts.started;
  double secondsToMainScene = -1.0;

  auto limitReached = [&] {
    const engine::TimeState& time = a_runtime.Clock();
    if (a_options.quitWhenPlaying && secondsToMainScene >= 0.0) return true;
    if (a_options.frames && time.frameCount - startFrame >= *a_options.frames) return true;
    // The tolerance keeps a total that rounding left a hair under the limit from costing one more
    // frame.
    if (a_options.seconds && time.unscaledTotal - startSeconds >= *a_options.seconds - 1e-9) return true;
    const bool screenshotOnly = !a_options.screenshot.empty() && !a_options.frames && !a_options.seconds;
    // Without a renderer nothing can be captured, so a screenshot-only run ends at once instead of
    // looping forever.
    if (screenshotOnly && (!a_parts.renderer || !a_parts.renderer->CapturePending())) return true;
    return false;
  };

  while (!limitReached() && !a_runtime.QuitRequested() && !g_signalled.load()) {
    const int fps = a_runtime.Clock().targetFrameRate > 0 ? a_runtime.Clock().targetFrameRate : 60;
    const double step = 1.0 / fps;
    if (a_parts.beforeFrame) a_parts.beforeFrame();
    if (window) {
      window->PumpEvents(a_runtime, a_parts.events);
      const auto now = Clock::now();
      double delta = std::chrono::duration<double>(now - previous).count();
      // Moved on before the clamp, so time cut from a stall is dropped rather than made up in the
      // next frame.
      previous = now;
      if (delta > kMaxFrameDelta) delta = kMaxFrameDelta;
      a_runtime.RunFrame(delta);
      window->Present();
      // Measured from the frame's start, so work counts toward the step: at 60 fps, 5 ms of work
      // leaves about 11.7 ms of sleep, and an overlong frame does not sleep.
      const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
      std::this_thread::sleep_until(frameEnd);
    } else {
      // Headless frames are a fixed step, so a run is the same on every machine.
      a_runtime.RunFrame(step);
    }
    if (a_parts.afterFrame) a_parts.afterFrame();
    // Checked after the frame, so the time includes it; once set, the value is no longer negative
    // and stays as it is.
    if (secondsToMainScene < 0.0 && a_runtime.Scenes().Active().BuildIndex() == kMainScene) {
      secondsToMainScene = std::chrono::duration<double>(Clock::now() - loopStart).count();
    }
  }
  return {a_runtime.Clock().frameCount - startFrame, a_runtime.Clock().unscaledTotal - startSeconds, secondsToMainScene};
}

}  // namespace app
