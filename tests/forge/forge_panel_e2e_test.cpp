// The forge panel as the player meets it in the main scene: the EQUIPMENT menu opens the
// forge, a press on the anvil forges when the hammer lands, the compare popup equips the
// first piece, then a better one over it, and sells the displaced one; the level and offer
// buttons open their popups. Screenshots are written for a person to look at.

#include <gtest/gtest.h>

#include "framework/bignum/big_num.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;

// The forge panel at each supported screen, in the whole main scene.
class ForgePanelE2ETest : public app::testing::MainSceneSizesTest {
 protected:
  void StartForge() {
    StartMainScene();
    m_cells = game::CellsController::Live();
    ASSERT_NE(m_cells, nullptr) << "the board is one of the main game mode's controllers";
    m_forge = game::ForgeController::Live();
    ASSERT_NE(m_forge, nullptr) << "the forge is one of the main game mode's controllers";
  }
  static bool Shown(const engine::Component* a_component) {
    return a_component && a_component->Owner().ActiveInHierarchy();
  }

  game::CellsController* m_cells = nullptr;
  game::ForgeController* m_forge = nullptr;
};

TEST_P(ForgePanelE2ETest, ForgeEquipCompareSellAndThePopups) {
  ASSERT_NO_FATAL_FAILURE(StartForge());
  namespace Id = game::Constants::Item::Id;
  using Kind = game::EquipmentData::EType;
  game::OrvaneConfigs::I()->forge.itemsQueue = {{"EQUIPMENT", "FORGE_1", 3, 2}, {"EQUIPMENT", "FORGE_1", 6, 5}};
  game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 5), true);

  Click(MenuButton(EMenuPanelTypes::EQUIPMENT));
  RunFor(0.6);
  game::UIForge* panel = m_forge->m_forgeButton.Get() ? m_forge->m_forgeButton->Owner().Parent()->GetComponent<game::UIForge>()
                                                      : nullptr;
  ASSERT_NE(panel, nullptr) << "the forge controller knows the panel's forge button";
  ASSERT_TRUE(Shown(panel));
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  EXPECT_TRUE(m_forge->UIEnabled());
  game::UIForgeEquipmentItemInfo* compare = panel->m_itemInfo.Get();
  ASSERT_NE(compare, nullptr);
  Shot("forge_panel");

  // The anvil forges once the hammer has landed; the popup opens for the first piece.
  Click(panel->m_forgeButton->Owner());
  EXPECT_FALSE(m_forge->ItemForSale()) << "not before the hammer lands";
  ASSERT_TRUE(RunUntil([&] { return Shown(compare); }, 3.0));
  RunFor(0.5);
  EXPECT_FALSE(Shown(panel->m_forgeButton.Get()));
  EXPECT_TRUE(Shown(panel->m_currentForged.Get()));
  EXPECT_FALSE(Shown(compare->m_sellButton.Get())) << "the first piece of a kind is only equipped";
  Shot("forge_compare_first_piece");

  Click(compare->m_equipButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(compare));
  ASSERT_NE(m_cells->GetEquippedItem(Kind::FORGE_1, 0), nullptr);
  EXPECT_EQ(m_cells->GetEquippedItem(Kind::FORGE_1, 0)->amount, 3);
  const game::UIForgeCell* worn = panel->GetCellByType(Kind::FORGE_1);
  ASSERT_TRUE(worn && worn->ItemInSlot());
  EXPECT_EQ(worn->ItemInSlot()->CurrentItem()->amount, 3);
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  Shot("forge_piece_worn");

  // A better piece: equipped over the worn one, which is then offered for sale.
  Click(panel->m_forgeButton->Owner());
  ASSERT_TRUE(RunUntil([&] { return Shown(compare); }, 3.0));
  RunFor(0.5);
  EXPECT_TRUE(Shown(compare->m_sellButton.Get()));
  EXPECT_TRUE(Shown(compare->m_newArrow.Get()));
  Shot("forge_compare_pair");
  Click(compare->m_equipButton->Owner());
  RunFor(0.6);
  ASSERT_TRUE(Shown(compare));
  EXPECT_EQ(compare->m_equippedItem->CurrentItem->amount, 6);
  EXPECT_EQ(compare->m_newOneItem->CurrentItem->amount, 3);
  EXPECT_EQ(panel->m_currentForged->ItemInSlot()->CurrentItem()->amount, 3) << "the displaced piece waits";
  const mpz_class soft = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  const Ferrule::BigNum profit = game::OrvaneStatics::GetEquipmentSellProfit();
  Click(compare->m_sellButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(compare));
  EXPECT_FALSE(m_forge->ItemForSale());
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::SOFT), soft + profit.amount) << "the flat sale profit";
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  EXPECT_EQ(worn->ItemInSlot()->CurrentItem()->amount, 6);

  // The level button opens the forge levels; the offer button the forge offer.
  Click(panel->m_forgeLevelButton->Owner());
  RunFor(0.6);
  auto* levels = m_ui->m_forgeLevels.As<game::UIForgeLevels>();
  ASSERT_NE(levels, nullptr);
  EXPECT_TRUE(Shown(levels));
  Shot("forge_levels_popup");
  Click(levels->m_closeButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(levels));
  game::UIMainOfferPopupsController* offers = engine::FindObjectOfType<game::UIMainOfferPopupsController>(true);
  ASSERT_NE(offers, nullptr);
  engine::SceneObject* offerButton = panel->Owner().FindChild("ForgeOfferButton");
  ASSERT_NE(offerButton, nullptr);
  Click(*offerButton);
  RunFor(0.6);
  EXPECT_TRUE(Shown(offers->m_forgeOffer.Get()));
  Shot("forge_offer_popup");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ForgePanelE2ETest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
