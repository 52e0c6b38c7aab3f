#pragma once
// BoardSceneTest: the main scene at each supported screen with the board's panel open, for
// the suites of the board and of what plays on it; the board's rows read as gun levels.

#include <cstdint>
#include <string>

#include "game/economy/cells/cells_table.h"
#include "tests/support/main_scene_test.h"

namespace game {
class CellsController;
class UIDropTarget;
class UIMergeObjectsCells;
}  // namespace game

namespace app::testing {

class BoardSceneTest : public MainSceneSizesTest {
 protected:
  // The main scene, then the board's panel opened with its menu button; the log is cleared.
  void StartMainScene();
  game::UIDropTarget* Cell(game::ECellType a_type, std::int32_t a_index) const;
  // The gun levels of a row of the live board, as LevelsOf writes them.
  std::string Levels(game::ECellType a_type) const;
  // "1 - 2": each cell's gun level, "-" for an empty cell.
  static std::string LevelsOf(const game::CellList& a_cells);

  game::UIMergeObjectsCells* m_screen = nullptr;
  game::CellsController* m_cells = nullptr;
};

}  // namespace app::testing
