// One full save of the game (the two stores, the board, the boosts and the forge's piece,
// in one transaction) into the SQLite preferences, after a while of play with a full board.
// Reports the size of each enciphered record as counters.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/main_scene_harness.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/forge/forge_controller.h"

namespace {

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;
using EType = game::EquipmentData::EType;

double RecordBytes(const std::string& a_key) {
  return static_cast<double>(engine::Prefs::GetString(a_key + "_cr").size());
}

void BM_FullSave(benchmark::State& a_state) {
  bench::MainSceneHarness harness;
  if (!harness.Launch()) {
    a_state.SkipWithError("the main scene did not start");
    return;
  }
  game::CellsController* cells = game::CellsController::Live();
  for (std::int32_t level = 1; cells->HasFreeSlot(EType::MERGE_OBJECT); level = level % 9 + 1) {
    cells->AddNewCellItem(Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, level, 0));
  }
  game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 5), true);
  if (game::ForgeController* forge = game::ForgeController::Live()) forge->Forge();
  harness.RunFor(30.0);

  for (auto _ : a_state) game::MainGameMode::Save();

  namespace Key = game::Constants::SaveKey;
  a_state.counters["MAIN_ITEM_STORE_bytes"] = RecordBytes(Key::MAIN_ITEM_STORE);
  a_state.counters["MAIN_BIGNUM_STORE_bytes"] = RecordBytes(Key::MAIN_BIGNUM_STORE);
  a_state.counters["CELLS_bytes"] = RecordBytes(Key::CELLS);
  a_state.counters["BOOSTS_bytes"] = RecordBytes(Key::BOOSTS);
  a_state.counters["FORGE_bytes"] = RecordBytes(game::ForgeController::kSaveKey);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
