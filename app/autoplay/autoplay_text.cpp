/*
 * Turns the counters of a ScriptedPlayer and its PlayRecord into text and changes neither.
 * Currency, merge and stage figures are those the record held after its last observation, while
 * the levels in the progress line are read from the live cells controller at the moment of the
 * call. Stages are counted from zero in the record and shown from one.
 */
#include "app/autoplay/autoplay_text.h"

#include <fmt/format.h>

#include "app/autoplay/scripted_player.h"
#include "framework/bignum/big_num_statics.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cells/cells_controller.h"

namespace app {
namespace {

std::string Short(const mpz_class& a_amount) { return Ferrule::BigNumStatics::ToUIString(a_amount); }

// "4 4 3 - 2 1": the levels of one row of the guns' board.
std::string Levels(game::ECellType a_row) {
  const game::CellsController* cells = game::CellsController::Live();
  // A missing controller or row ends as empty text, so the progress line still prints, with
  // nothing between its brackets.
  const game::CellList* list = cells ? cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, a_row) : nullptr;
  std::string text;
  if (!list) return text;
  // The text built so far decides the separator: no space goes before the first cell. Cells
  // holding level 4, nothing and level 2 give "4 - 2", so positions stay readable.
  for (const game::CellItem& item : *list) text += (text.empty() ? "" : " ") + (item ? std::to_string(item->amount) : "-");
  return text;
}

}  // namespace

std::string AutoplayProgress(const ScriptedPlayer& a_player, double a_gameSeconds) {
  const PlayRecord& record = a_player.Record();
  // The time is padded to seven characters, which keeps the fields after it from shifting as the
  // seconds grow, up to 99999.9.
  return fmt::format("{:7.1f} s  stage {}  SOFT {}  PARTS {}  merges {}  squad [{}]  board [{}]  {}", a_gameSeconds,
                     record.Stage() + 1, Short(record.Soft().last), Short(record.Parts().last), record.Merges(),
                     Levels(game::ECellType::EQUIP), Levels(game::ECellType::INVENTORY), a_player.LastAction());
}

std::string AutoplaySummary(const ScriptedPlayer& a_player, std::int64_t a_frames, double a_gameSeconds,
                            std::size_t a_errors) {
  const PlayRecord& record = a_player.Record();
  std::string text;
  // The first stage is -1 until play has been observed, so a session that never got that far
  // prints 0 as its start.
  text += fmt::format("stage reached   {} (started at {}, {} stages completed)\n", record.Stage() + 1,
                      record.FirstStage() + 1, record.StagesCompleted());
  text += fmt::format("SOFT            {} held, {} earned, {} spent\n", Short(record.Soft().last),
                      Short(record.Soft().earned), Short(record.Soft().spent));
  text += fmt::format("PARTS           {} held, {} earned, {} spent\n", Short(record.Parts().last),
                      Short(record.Parts().earned), Short(record.Parts().spent));
  text += fmt::format("guns            {} bought, {} merges, best level {}, {} moved into the squad\n",
                      a_player.Purchases(), record.Merges(), record.BestGunLevel(), a_player.Moves());
  text += fmt::format("forge           {} forged, {} equipped, {} sold\n", record.Forges(), record.ForgeEquips(),
                      record.ForgeSales());
  text += fmt::format("squad           {} shots fired\n", record.TotalShots());
  text += fmt::format("windows closed  {}, gestures blocked {} (longest {:.1f} s)\n", a_player.Dismissed(),
                      a_player.Blocked(), a_player.LongestBlock());
  // The obstacles come from a map keyed by name, so they print in name order, and an empty map
  // adds no line.
  for (const auto& [obstacle, count] : a_player.Obstacles()) text += fmt::format("  {} x{}\n", obstacle, count);
  text += fmt::format("errors logged   {}\n", a_errors);
  text += fmt::format("frames          {} in {:.1f} game seconds\n", a_frames, a_gameSeconds);
  return text;
}

}  // namespace app
