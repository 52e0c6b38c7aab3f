// The guns' board as the player uses it: the main scene on its own, headless, at the smallest
// and the largest supported screen; the pointer buys guns with the buy button and drags them
// between the squad cells and the board through the engine's event system (a move, a merge,
// a swap), the board is stored as it goes, and screenshots of the board and of a drag in
// progress are written for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/main_screen.h"
#include "framework/persistence/persistence.h"
#include "game/core/configs/config_stages.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/board_scene_test.h"

namespace {

using game::ECellType;
using game::EMenuPanelTypes;
using game::UIMain;

// The board screen at each supported screen, opened on its panel.
class BoardScreenE2ETest : public app::testing::BoardSceneTest {
 protected:
  BoardScreenE2ETest() {
    // The squad's kills pay coins as it fights; here they pay none, so that the coins left
    // are the board's own sums.
    Options().beforeScene = [] {
      for (game::StageDataGenerator& chain : *game::OrvaneConfigs::I()->stages.data) {
        std::erase_if(chain.enemyKilLReward, [](const game::ItemFunctionPair& a_pair) {
          return a_pair.item.id == game::Constants::Item::Id::SOFT;
        });
      }
    };
  }
  // Presses on the gun in one cell, moves in steps to another and, unless told to hold on,
  // lets go there.
  void Drag(ECellType a_fromType, std::int32_t a_from, ECellType a_toType, std::int32_t a_to, bool a_release = true) {
    const engine::Vec2 from = Centre(Cell(a_fromType, a_from)->Owner());
    const engine::Vec2 to = Centre(Cell(a_toType, a_to)->Owner());
    m_events->Queue().Down(from);
    Frame();
    for (int step = 1; step <= 6; ++step) {
      m_events->Queue().Move(engine::Vec2::Lerp(from, to, static_cast<float>(step) / 6.0f));
      Frame();
    }
    if (!a_release) return;
    m_events->Queue().Up(to);
    Frame();
    Frame();
  }
  // The levels of the stored board record, as Levels reads them.
  static std::string StoredLevels(ECellType a_type) {
    game::CellsSaveData record;
    if (Ferrule::Persistence::ReadEncrypted(game::Constants::SaveKey::CELLS, record) != Ferrule::StoredRead::Loaded) {
      return "nothing stored";
    }
    return LevelsOf(*record.data->Find(game::EquipmentData::EType::MERGE_OBJECT)->Find(a_type));
  }
};

TEST_P(BoardScreenE2ETest, ThePlayerBuysMovesMergesAndSwapsGunsWithThePointer) {
  StartMainScene();
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 - - - - -") << "the starting gun";
  engine::SceneObject& buy = m_screen->m_addCellItem->Owner();
  for (int i = 0; i < 3; ++i) Click(buy);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 1 1 - -") << "three guns into the squad, from its middle out";
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(game::Constants::Item::Id::SOFT), 50 - 6 - 12);
  EXPECT_EQ(m_screen->m_addCellItem->m_checkCost->m_costText->Text(), "<sprite name=BIGNUM_SOFT>18");
  Shot("board_bought");

  Drag(ECellType::EQUIP, 2, ECellType::INVENTORY, 0);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 - 1 - -") << "moved off the squad";
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "1 -");

  // Holding a level-1 gun over the board: the other level-1 guns show their border.
  Drag(ECellType::EQUIP, 3, ECellType::INVENTORY, 0, false);
  EXPECT_TRUE(Cell(ECellType::INVENTORY, 0)->BorderShown());
  EXPECT_TRUE(Cell(ECellType::EQUIP, 0)->BorderShown());
  EXPECT_FALSE(Cell(ECellType::EQUIP, 3)->BorderShown()) << "not the dragged gun's own cell";
  Shot("board_dragging");
  m_events->Queue().Up(Centre(Cell(ECellType::INVENTORY, 0)->Owner()));
  Frame();
  Frame();
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 - - - -");
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "2 -") << "merged into a level-2 gun";
  EXPECT_FALSE(Cell(ECellType::INVENTORY, 0)->BorderShown());

  Drag(ECellType::INVENTORY, 0, ECellType::EQUIP, 1);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 2 - - - -") << "swapped with the squad's level-1 gun";
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "1 -");
  EXPECT_EQ(m_screen->m_cells->GetSlotItems().size(), 3u);
  for (const auto& view : m_screen->m_cells->GetSlotItems()) {
    ASSERT_TRUE(view);
    ASSERT_NE(view->CurrentSlot(), nullptr);
    EXPECT_EQ(view->Owner().Parent(), &view->CurrentSlot()->CellItemSlot()) << "every gun back in a cell";
  }
  EXPECT_EQ(StoredLevels(ECellType::EQUIP), "1 2 - - - -") << "the board is stored as it goes";
  Shot("board_after_drags");
  // The analytics service is started by the loading scene, which this run skips.
  for (const std::string& error : m_log.Errors()) {
    EXPECT_TRUE(error.starts_with("[Korvid] Analytics Manager")) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardScreenE2ETest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
