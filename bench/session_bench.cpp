// The program as a player starts it, run as a child process of the benchmark:
// - start-up: from the spawn to the first frame of the main scene, headless and (when a
//   display is set) with the window; the program leaves right after that frame;
// - a fifteen-minute session of the scripted player, headless and uncapped: game seconds per
//   wall second, and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
  bool ok = false;
  double wallSeconds = 0.0;
  double peakMegabytes = 0.0;
};

ChildRun RunProgram(std::vector<std::string> a_arguments) {
  a_arguments.insert(a_arguments.begin(), ORVANE_PROGRAM);
  std::vector<char*> argv;
  for (std::string& argument : a_arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, ORVANE_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

std::string FreshDataFolder(const char* a_name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (std::string("orvane_bench_") + a_name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder.string();
}

// a_state.range(0): 0 headless, 1 with the window.
void BM_StartUpToMainScene(benchmark::State& a_state) {
  const bool windowed = a_state.range(0) == 1;
  if (windowed && !std::getenv("DISPLAY")) {
    a_state.SkipWithError("no display (run under Xvfb for the window)");
    return;
  }
  const std::string folder = FreshDataFolder(windowed ? "window" : "headless");
  // A first run accepts the terms as a returning player has; the timed runs start from there.
  if (!RunProgram({"--headless", "--quit-when-playing", "--data-dir", folder}).ok) {
    a_state.SkipWithError("the program failed");
    return;
  }
  for (auto _ : a_state) {
    std::vector<std::string> arguments{"--quit-when-playing", "--data-dir", folder};
    if (!windowed) arguments.insert(arguments.begin(), "--headless");
    const ChildRun run = RunProgram(arguments);
    if (!run.ok) {
      a_state.SkipWithError("the program failed");
      break;
    }
    a_state.SetIterationTime(run.wallSeconds);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToMainScene)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FifteenMinuteSession(benchmark::State& a_state) {
  constexpr double kGameSeconds = 15.0 * 60.0;
  const std::string folder = FreshDataFolder("session");
  ChildRun run;
  for (auto _ : a_state) {
    run = RunProgram({"--headless", "--autoplay", "--seconds", "900", "--seed", "1", "--data-dir", folder});
    if (!run.ok) {
      a_state.SkipWithError("the program failed");
      break;
    }
    a_state.SetIterationTime(run.wallSeconds);
  }
  a_state.counters["game_s_per_wall_s"] = kGameSeconds / run.wallSeconds;
  a_state.counters["peak_rss_MB"] = run.peakMegabytes;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FifteenMinuteSession)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
