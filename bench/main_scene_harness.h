#pragma once
// MainSceneHarness: the program's two scenes in a benchmark, headless: the configuration
// root, the loading scene, then the main scene, with quick stand-in services and the real
// SQLite preferences in a fresh data folder of its own (removed when it ends).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/game_setup.h"
#include "app/scenes/scenes.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/storage/data_folder.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/services/testing/services_scope.h"

namespace bench {

class MainSceneHarness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  MainSceneHarness() {
    m_folder = std::filesystem::temp_directory_path() / ("orvane_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_folder);
    engine::DataFolder::Set(m_folder);
    engine::Prefs::UseStore(nullptr);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  }
  ~MainSceneHarness() {
    End();
    std::filesystem::remove_all(m_folder);
  }

  // Starts the program and runs frames until the main game mode plays; false when it never does.
  bool Launch() {
    End();
    engine::GlobalRandom::Seed(7);
    m_services = std::make_unique<services::testing::ServicesScope>();
    m_runtime = std::make_unique<engine::Runtime>();
    m_events = std::make_unique<engine::UiDispatcher>(*m_runtime);
    m_target = std::make_unique<engine::OffscreenTarget>(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
    std::string reason;
    if (!app::PrepareGame(nullptr, reason)) return false;
    if (!m_runtime->Scenes().Load(app::kLoadingScene)) return false;
    return RunUntil([] { return game::MainGameMode::Initialized(); }, 60.0);
  }
  // Quits as closing the window does (the game saves), keeping the data folder.
  void Quit() {
    if (m_runtime) m_runtime->NotifyQuit();
    End();
    engine::Prefs::Save();
    engine::Prefs::UseStore(nullptr);
  }
  void Frame() { m_runtime->RunFrame(kFrame); }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_maxSeconds;
    while (!a_done()) {
      if (m_runtime->Clock().unscaledTotal >= end) return false;
      Frame();
    }
    return true;
  }
  void RunFor(double a_seconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_seconds - 1e-9;
    while (m_runtime->Clock().unscaledTotal < end) Frame();
  }
  engine::Runtime& Runtime() { return *m_runtime; }
  engine::UiDispatcher& Events() { return *m_events; }

 private:
  void End() {
    m_renderer.reset();
    m_events.reset();
    m_runtime.reset();
    m_target.reset();
    m_services.reset();
  }

  std::filesystem::path m_folder;
  std::unique_ptr<services::testing::ServicesScope> m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

}  // namespace bench
