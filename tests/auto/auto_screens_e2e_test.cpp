// The automatic features as the player meets them on the board screen: the switch of the
// automatic buy opens its popup, a granted ad switches it on and guns arrive by themselves, the
// automatic merge pairs them, a click pauses a switch; the double-merge popup and the squad
// cells' upgrade popup with its arrows. Screenshots are written for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scenes/main_screen.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"
#include "game/economy/board/super_merge_controller.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"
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

// The automatic features' screens at each supported screen, opened on the board's panel.
class AutoScreensE2ETest : public app::testing::BoardSceneTest {
 protected:
  static bool Shown(const engine::Component* a_component) {
    return a_component && a_component->Owner().ActiveInHierarchy();
  }
};

TEST_P(AutoScreensE2ETest, SwitchesPopupsAndTheFeaturesAtWork) {
  StartMainScene();
  namespace Type = game::Constants::Item::Type;
  namespace Id = game::Constants::Item::Id;
  game::UIAutoItemBuyButton* autoBuy = m_screen->m_autoBuyButton.Get();
  game::UIAutoItemBuyButton* autoMerge = m_screen->m_autoMergeButton.Get();
  ASSERT_NE(autoBuy, nullptr);
  ASSERT_NE(autoMerge, nullptr);
  auto* popup = m_ui->m_autoItemInfoPopup.As<game::UIAutoItemInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(autoBuy->HasIt());
  Shot("auto_board_switches_off");

  Click(autoBuy->Owner());
  RunFor(0.5);
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->ShownItem().TypeIDPair(), "AUTO_BUY_MERGE_OBJECT");
  Shot("auto_item_popup");
  popup->m_adPart->OnAdResult(true);
  RunFor(0.5);
  EXPECT_FALSE(Shown(popup)) << "closed after the granted ad";
  EXPECT_GT(game::MainGameMode::GetItemAmount(Type::AUTO_BUY, Id::MERGE_OBJECT), 3500);

  // Money for a few guns: the automatic buy spends it by itself.
  game::MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 100), true);
  const std::string before = Levels(ECellType::EQUIP);
  RunFor(3.0);
  EXPECT_NE(Levels(ECellType::EQUIP), before) << "guns bought by themselves";
  EXPECT_TRUE(autoBuy->m_onToggle->ActiveSelf());
  Click(autoBuy->Owner());
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::AUTO_BUY_PAUSE, Id::MERGE_OBJECT), 1) << "paused by a click";
  Shot("auto_buy_paused");

  // Two equal guns on the board and the automatic merge on: they become one.
  game::MainGameMode::Add(Ferrule::Item(Type::AUTO_MERGE, Id::MERGE_OBJECT, 60));
  for (int i = 0; i < 8; ++i) game::MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  RunFor(3.0);
  std::int32_t best = 0;
  for (const game::CellItem& cell : *m_cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, ECellType::INVENTORY)) {
    if (cell) best = std::max(best, cell->amount);
  }
  EXPECT_GT(best, 1) << "merged on the board: " << Levels(ECellType::INVENTORY);
  Shot("auto_merge_running");

  // The double-merge popup over the board.
  game::UISuperMerge* superMerge = engine::FindObjectOfType<game::UISuperMerge>(true);
  ASSERT_NE(superMerge, nullptr);
  superMerge->Toggle(true, Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 5));
  RunFor(0.3);
  Shot("super_merge_popup");
  superMerge->OnAdResult(false);
  EXPECT_TRUE(Shown(superMerge));
  Click(superMerge->m_closeButton->Owner());
  EXPECT_FALSE(Shown(superMerge));

  // The upgrade popup of squad cell 5, stepped back to cell 4.
  auto* cellInfo = m_ui->m_unitCellInfo.As<game::UIUnitCellInfo>();
  ASSERT_NE(cellInfo, nullptr);
  auto* cell5 = dynamic_cast<game::UIEquipCell*>(Cell(ECellType::EQUIP, 5));
  ASSERT_NE(cell5, nullptr);
  Click(cell5->m_upgradeButton->Owner());
  RunFor(0.3);
  ASSERT_TRUE(Shown(cellInfo));
  EXPECT_EQ(cellInfo->CurrentCellIndex(), 5);
  EXPECT_FALSE(Shown(cellInfo->m_rightArrow.Get()));
  Click(cellInfo->m_leftArrow->Owner());
  EXPECT_EQ(cellInfo->CurrentCellIndex(), 4);
  EXPECT_TRUE(Shown(cellInfo->m_rightArrow.Get()));
  Shot("unit_cell_info_popup");
  Click(cellInfo->m_closeButton->Owner());
  EXPECT_FALSE(Shown(cellInfo));
  for (const std::string& error : m_log.Errors()) {
    EXPECT_TRUE(error.starts_with("[Korvid] Analytics Manager")) << error;
  }
}

TEST_P(AutoScreensE2ETest, TheAutomaticPetUsesEachReadySkillOfTheScenesPet) {
  StartMainScene();
  namespace Type = game::Constants::Item::Type;
  namespace Id = game::Constants::Item::Id;
  game::MainGameMode::Add(Ferrule::Item(Type::PET, Id::MAIN, 1), true);
  ASSERT_EQ(game::MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, "0"), 0) << "skill 0 is ready at level 1";
  RunFor(2.0);
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::PET_SKILL, "0"), 0) << "unused while the automatic pet is not owned";

  game::MainGameMode::Add(Ferrule::Item(Type::AUTO_PET, Id::MAIN, 600), true);
  RunFor(2.0);
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::PET_SKILL, "0"), 1) << "its effect runs";
  EXPECT_GT(game::MainGameMode::GetItemAmount(Type::PET_SKILL_COOLDOWN, "0"), 0) << "and it cools down";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoScreensE2ETest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
