/*
 * Opens the main scene with the board's panel up and reads the board from two sides: the screen's
 * cells for the pointer, and the controller's lists for the gun levels, so both StartMainScene
 * pointers must be set before Cell or Levels is called.
 */
#include "tests/support/board_scene_test.h"

#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"

namespace app::testing {

void BoardSceneTest::StartMainScene() {
  // A failed start leaves m_ui null, so the macro returns here before the next line uses it.
  ASSERT_NO_FATAL_FAILURE(MainSceneSizesTest::StartMainScene());
  m_screen = m_ui->m_mergeObjectsCells.As<game::UIMergeObjectsCells>();
  ASSERT_NE(m_screen, nullptr) << "the board screen is the main interface's";
  m_cells = game::CellsController::Live();
  ASSERT_NE(m_cells, nullptr) << "the board is one of the main game mode's controllers";
  Click(MenuButton(game::EMenuPanelTypes::MERGE_OBJECTS)->Owner());
  RunFor(0.5);
  m_log.Clear();  // the controllers that other parts of the game add are missing here
}

game::UIDropTarget* BoardSceneTest::Cell(game::ECellType a_type, std::int32_t a_index) const {
  return m_screen->m_cells->Row(a_type)->GetSlot(a_index);
}

std::string BoardSceneTest::Levels(game::ECellType a_type) const {
  return LevelsOf(*m_cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, a_type));
}

std::string BoardSceneTest::LevelsOf(const game::CellList& a_cells) {
  std::string text;
  // The separator is skipped while the text is still empty, so levels 3, none, 1 give "3 - 1" and
  // an empty list gives "".
  for (const game::CellItem& cell : a_cells) text += (text.empty() ? "" : " ") + (cell ? std::to_string(cell->amount) : "-");
  return text;
}

}  // namespace app::testing
