/*
 * Flattens the two stores into lines, sorts those, then appends the board's cells row by row. The
 * result depends on the stored values and not on the order in which the stores hand them out,
 * which lets two snapshots be compared as plain strings.
 */
#include "app/autoplay/game_state_text.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/core/mode/main_game_mode.h"
#include "game/economy/cells/cells_controller.h"

namespace app {

std::string GameStateText() {
  const game::MainGameMode* mode = game::MainGameMode::Live();
  if (!mode || !mode->Store() || !mode->BigStore()) return {};
  std::vector<std::string> lines;
  if (const Ferrule::ItemStore::TypeMap* types = mode->Store()->Data()) {
    for (const auto& [type, ids] : *types) {
      for (const auto& [id, item] : *ids) lines.push_back(fmt::format("item {}/{} {} max {}", type, id, item->amount, item->max));
    }
  }
  if (const Ferrule::BigNumStore::Map* numbers = mode->BigStore()->Data()) {
    for (const auto& [id, number] : *numbers) lines.push_back(fmt::format("bignum {} {}", id, number->amount.get_str()));
  }
  // Only the store lines are sorted. The cells are added afterwards because the position of a slot
  // within its row is part of the state.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const game::CellsController* cells = game::CellsController::Live();
  if (const game::CellsTable* table = cells ? cells->Table() : nullptr) {
    for (const auto& [kind, lists] : table->kinds) {
      for (const auto& [row, list] : lists.lists) {
        text += fmt::format("cells {} {}:", static_cast<int>(kind), game::CellTypeName(row));
        // An empty slot still writes a dash, so moving a gun from one slot to another changes the
        // text.
        for (const game::CellItem& item : list) text += item ? fmt::format(" {}/{}", item->amount, item->max) : " -";
        text += "\n";
      }
    }
  }
  return text;
}

}  // namespace app
