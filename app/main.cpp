// orvane: the game program. Opens a window (or runs headless into an off-screen target),
// runs the frame loop, optionally writes a screenshot, and prints a one-line summary when
// it ends.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/autoplay/autoplay_text.h"
#include "app/autoplay/scripted_player.h"
#include "app/game_loop.h"
#include "app/options.h"
#include "app/scenes/game_setup.h"
#include "app/scenes/loading_scene.h"
#include "app/scenes/scenes.h"
#include "app/services_setup.h"
#include "framework/locale/locale.h"
#include "game/core/tutorial/first_tutorial_done.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/host/window.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/storage/data_folder.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/services/services.h"

// Setup runs in a fixed order: options, signals, seed, data folder, services, drawing target,
// runtime, game data, then the loop. Returns 1 when setup fails, when a requested screenshot is
// not written, or when --quit-when-playing never sees the main scene; ParseOptions supplies its
// own exit code.
int main(int argc, char** argv) {
  // Taken before anything else, so the reported time to the main scene includes all of the setup
  // below.
  const auto started = std::chrono::steady_clock::now();
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  app::InstallQuitSignals();
  // The seed is kept in a variable because the last line prints it; passing it back through --seed
  // starts the random source the same way.
  const std::uint64_t seed = options.seed ? *options.seed : engine::GlobalRandom::SeedFromClock();
  engine::GlobalRandom::Seed(seed);
  // Must come before anything asks for a path in the data folder, such as the default that
  // ServicesFile builds.
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  services::Services::Configure(app::LoadServicesSettings(options));
  app::InstallServicePresenters(options);

  engine::Window window;
  std::unique_ptr<engine::OffscreenTarget> offscreen;
  engine::Painter* painter = nullptr;
  if (options.headless) {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    offscreen = std::make_unique<engine::OffscreenTarget>(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    // An invalid target leaves the painter null. The game can still run without drawing, and only
    // a requested screenshot makes that an error below.
    if (offscreen->IsValid()) painter = &offscreen->GetPainter();
  } else {
    if (!window.Open("Orvane", engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight)) {
      std::fputs("No window could be opened; run with --headless to play without a display.\n", stderr);
      return 1;
    }
    painter = window.GetPainter();
  }
  if (!painter && !options.screenshot.empty()) {
    std::fputs("No drawing target could be made, so no screenshot can be taken.\n", stderr);
    return 1;
  }

  app::RunSummary summary;
  bool screenshotFailed = false;
  {
    // The runtime, dispatcher and renderer live in this inner block so that they are destroyed
    // before the off-screen target and the window whose painter the renderer refers to.
    engine::Runtime runtime;
    engine::UiDispatcher events(runtime);
    std::unique_ptr<engine::FrameRenderer> renderer;
    // Headless, pictures wait for a frame that draws them (a screenshot) before they are decoded.
    engine::SpriteCache::SetDeferSvgPixels(options.headless);
    if (painter) {
      renderer = std::make_unique<engine::FrameRenderer>(runtime, *painter);
      // Headless frames are drawn only when a screenshot needs them.
      renderer->SetDrawEveryFrame(!options.headless);
      if (!options.screenshot.empty()) renderer->RequestCapture(options.screenshot, options.screenshotAt);
    }
    std::string reason;
    // Game data has to be ready before a scene is loaded; on failure the reason is printed and no
    // frame runs.
    if (!app::PrepareGame(app::TermsPanelFor(options), reason)) {
      std::fprintf(stderr, "orvane: %s\n", reason.c_str());
      window.Close();
      return 1;
    }
    // English is the fallback of every language: a game without its texts does not start.
    std::string languageError;
    if (!Ferrule::Locale::ReadLanguageFile(Ferrule::LangName(Ferrule::Constants::ELang::EN), &languageError)) {
      std::fprintf(stderr, "orvane: %s\n", languageError.c_str());
      window.Close();
      return 1;
    }
    // The scripted player plays a session past the first tutorial; a stored game stays as it is.
    game::SetNewGamesPastFirstTutorial(options.autoplay);
    // The loop does not load a first scene itself, so one is requested here before it starts.
    runtime.Scenes().Load(app::kLoadingScene);
    if (!options.headless) app::StartMainScenePictureWarmUp();
    app::LoopParts parts;
    // The window object exists even in a headless run, but was not opened; a null pointer is what
    // selects the loop's fixed-step branch.
    parts.window = options.headless ? nullptr : &window;
    parts.events = &events;
    parts.renderer = renderer.get();
    parts.started = started;
    std::unique_ptr<app::ScriptedPlayer> player;
    // The scripted player's summary counts the errors logged while it plays.
    std::unique_ptr<engine::LogCapture> errors;
    if (options.autoplay) {
      player = std::make_unique<app::ScriptedPlayer>(events);
      errors = std::make_unique<engine::LogCapture>();
      // Called ahead of event pumping and the frame, with the game time of the frames run so far.
      // The lambda refers to locals of this block, which outlive the call to RunGameLoop.
      parts.beforeFrame = [&] { player->BeforeFrame(runtime.Clock().unscaledTotal); };
      auto lastLine = std::chrono::steady_clock::now();
      const bool terminal = isatty(STDOUT_FILENO) != 0;
      // The last print time and the terminal check are captured by value, and mutable lets the
      // callback update its own copy between frames.
      parts.afterFrame = [&, lastLine, terminal]() mutable {
        player->AfterFrame();
        const auto now = std::chrono::steady_clock::now();
        // Only the printing is throttled: the player's AfterFrame has already run for this frame.
        if (now - lastLine < std::chrono::milliseconds(terminal ? 200 : 2000)) return;
        lastLine = now;
        // One line rewritten in place on a terminal; a line every two seconds in a log.
        std::printf(terminal ? "\r\033[K%s" : "%s\n", app::AutoplayProgress(*player, runtime.Clock().unscaledTotal).c_str());
        // The rewritten line has no newline, so without a flush it could sit in the output buffer
        // unseen.
        std::fflush(stdout);
      };
    }
    summary = app::RunGameLoop(runtime, parts, options);
    if (player) {
      // On a terminal the progress line is still on screen, so it is erased before the summary
      // takes its place.
      std::printf("%s%s", isatty(STDOUT_FILENO) ? "\r\033[K" : "",
                  app::AutoplaySummary(*player, summary.frames, summary.gameSeconds, errors->Errors().size()).c_str());
      for (const std::string& error : errors->Errors()) std::printf("  error: %s\n", error.c_str());
    }
    // Sent while the runtime still exists and before the preferences are saved, so changes made on
    // quitting are included.
    runtime.NotifyQuit();
    if (!options.screenshot.empty()) {
      // A capture still pending means its time was not reached: a headless run with --frames 60 at
      // 60 fps ends after 1 game second, so --at 5 is reported here.
      if (!renderer || renderer->CapturePending()) {
        std::fprintf(stderr, "The run ended before %.2f s; no screenshot was written.\n", options.screenshotAt);
        screenshotFailed = true;
      } else if (renderer->CaptureResult() != true) {
        std::fprintf(stderr, "The screenshot %s could not be written.\n", options.screenshot.c_str());
        screenshotFailed = true;
      }
    }
  }
  // Saved after the runtime is gone, so preferences changed during its teardown are written too.
  engine::Prefs::Save();
  offscreen.reset();
  window.Close();
  // Stopping early through a limit, a closed window or a signal leaves the time negative, and the
  // run then counts as failed.
  if (options.quitWhenPlaying) {
    if (summary.secondsToMainScene < 0.0) {
      std::fputs("The main scene was never reached.\n", stderr);
      return 1;
    }
    std::printf("orvane: first frame of the main scene %.3f s after the start\n", summary.secondsToMainScene);
  }
  // The casts give the fixed-width integers the exact types that the format string expects on
  // every platform.
  std::printf("orvane: %lld frames, %.2f game seconds, seed %llu\n", static_cast<long long>(summary.frames),
              summary.gameSeconds, static_cast<unsigned long long>(seed));
  // A failed screenshot does not cut the run short; the preferences and the summary come first,
  // and only the exit code tells of it.
  return screenshotFailed ? 1 : 0;
}
