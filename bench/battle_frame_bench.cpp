// The cost of one frame of a full battle, headless: six squad units firing level-5 guns at
// a boss stage, the board full, floating numbers shown (as the game always shows them).
// Reports the median and the 95th percentile of the CPU time of single frames.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "bench/main_scene_harness.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/economy/cells/cells_controller.h"

namespace {

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;
using game::ECellType;
using EType = game::EquipmentData::EType;

// Stage numbers are 0-based; a boss closes every fifth stage.
constexpr std::int32_t kBossStage = 49;
constexpr std::int32_t kSquadGunLevel = 5;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_FullBattleFrame(benchmark::State& a_state) {
  bench::MainSceneHarness harness;
  if (!harness.Launch()) {
    a_state.SkipWithError("the main scene did not start");
    return;
  }
  game::CellsController* cells = game::CellsController::Live();
  const Ferrule::Item gun(Type::EQUIPMENT, Id::MERGE_OBJECT, kSquadGunLevel, 0);
  for (std::int32_t slot = 0; slot < 6; ++slot) cells->SetItemInSlot(ECellType::EQUIP, gun, slot);
  for (std::int32_t level = 1; cells->HasFreeSlot(EType::MERGE_OBJECT); level = level % 4 + 1) {
    cells->AddNewCellItem(Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, level, 0));
  }
  game::MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, kBossStage - game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON)), true);
  game::MainGameMode::Save();
  harness.Quit();
  if (!harness.Launch()) {
    a_state.SkipWithError("the main scene did not start again");
    return;
  }
  // The stage slides in and the squad starts firing.
  harness.RunFor(4.0);

  std::vector<double> frames;
  frames.reserve(static_cast<std::size_t>(a_state.max_iterations));
  for (auto _ : a_state) {
    const double start = ThreadCpuSeconds();
    harness.Frame();
    frames.push_back(ThreadCpuSeconds() - start);
  }
  std::sort(frames.begin(), frames.end());
  a_state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
  a_state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1e3;
  a_state.counters["stage_at_end"] = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
}
BENCHMARK(BM_FullBattleFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
