// The switch of a squad cell: off, the cell takes no pointer hits, its gun cannot be picked
// up and the dimmed background shows; on again restores all three.

#include <gtest/gtest.h>

#include <memory>

#include "game/economy/board/ui_enable_disable_equip_cell.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/testing/board_fixture.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"

namespace game {
namespace {

class EnableDisableEquipCellTest : public testing::BoardTest {};

TEST_F(EnableDisableEquipCellTest, OffIgnoresThePointerAndKeepsTheGunInPlaceUntilOnAgain) {
  StoreBoard({0, 0, 3, 0, 0, 0}, {});
  StartBoard(true);
  auto* cell = dynamic_cast<UIEquipCell*>(Target(ECellType::EQUIP, 2));
  ASSERT_NE(cell, nullptr);
  UICellItem* view = View(ECellType::EQUIP, 2);
  ASSERT_NE(view, nullptr);
  engine::Image* own = cell->Owner().GetComponent<engine::Image>();
  ASSERT_NE(own, nullptr);

  UIEnableDisableEquipCell* toggle = cell->Owner().AddComponent<UIEnableDisableEquipCell>();
  toggle->m_background = own;
  toggle->m_bgs = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
  EXPECT_EQ(toggle->EquipCell(), cell);

  toggle->Toggle(false);
  EXPECT_EQ(own->GetSprite(), toggle->m_bgs[1]);
  EXPECT_FALSE(own->RaycastTarget());
  EXPECT_FALSE(view->m_canvasGroup->BlocksRaycasts()) << "the gun cannot be picked up";

  toggle->Toggle(true);
  EXPECT_EQ(own->GetSprite(), toggle->m_bgs[0]);
  EXPECT_TRUE(own->RaycastTarget());
  EXPECT_TRUE(view->m_canvasGroup->BlocksRaycasts());
}

}  // namespace
}  // namespace game
