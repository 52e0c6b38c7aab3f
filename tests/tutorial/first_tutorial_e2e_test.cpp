// The first tutorial as a new player meets it: the main scene on its own, headless, at the
// smallest and the largest supported screen, from a new game to the tutorial's end. The
// pointer buys a gun, drags it onto the other, waits for the squad's kills, opens a squad
// cell and its skins panel, sets a skin, closes the cell, opens the equipment panel, forges
// on the anvil and equips the piece from the compare popup, all through the engine's event
// system; a screenshot of every step is written for a person to look at. A stored game past the
// tutorial shows none of it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/tutorial/hints_0.h"
#include "game/core/tutorial/ui_hint_pointer.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/offers/ui_offer_popup.h"
#include "game/progression/skins/skins_access.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units.h"
#include "game/progression/skins/ui_units_list.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;
using Step = game::Hints_0::Step;
namespace Type = game::Constants::Item::Type;

// The main scene at each supported screen, as a new game (the tutorial runs) unless the test
// starts past it.
class FirstTutorialE2ETest : public app::testing::MainSceneSizesTest {
 protected:
  void StartGame(bool a_pastTheTutorial) {
    Options().firstTutorialDone = a_pastTheTutorial;
    ASSERT_NO_FATAL_FAILURE(StartMainScene());
    m_screen = m_ui->m_mergeObjectsCells.As<game::UIMergeObjectsCells>();
    ASSERT_NE(m_screen, nullptr);
  }
  static game::Hints_0* Hint() {
    const std::vector<game::Hints_0*> hints = engine::FindObjectsOfType<game::Hints_0>(true);
    return hints.empty() ? nullptr : hints.front();
  }
  static std::string Current() { return Hint() ? Hint()->CurrentStep() : "(no hint)"; }
  void Click(engine::Vec2 a_at) {
    m_events->Queue().Down(a_at);
    Frame();
    m_events->Queue().Up(a_at);
    Frame();
  }
  using MainSceneTest::Click;
  void Drag(engine::Vec2 a_from, engine::Vec2 a_to) {
    m_events->Queue().Down(a_from);
    Frame();
    for (int step = 1; step <= 6; ++step) {
      m_events->Queue().Move(engine::Vec2::Lerp(a_from, a_to, static_cast<float>(step) / 6.0f));
      Frame();
    }
    m_events->Queue().Up(a_to);
    Frame();
    Frame();
  }
  // The board's gun views that are alive, in the board's order.
  std::vector<game::UICellItem*> GunViews() const {
    std::vector<game::UICellItem*> views;
    if (const auto* all = UIMain::GetMergeObjectsCellItems()) {
      for (const auto& view : *all) {
        if (view) views.push_back(view.Get());
      }
    }
    return views;
  }
  game::UIEquipCellButton* FirstCellButton() const {
    for (game::UIEquipCellButton* button : engine::FindObjectsOfType<game::UIEquipCellButton>()) {
      if (button->m_index == 0) return button;
    }
    return nullptr;
  }
  // Waits until the step's message has typed itself out, then writes the screenshot.
  void StepShot(const std::string& a_name) {
    RunFor(3.0);
    Shot(a_name);
  }

  game::UIMergeObjectsCells* m_screen = nullptr;
};

TEST_P(FirstTutorialE2ETest, ANewPlayerIsLedFromTheFirstGunToTheFirstEquippedPiece) {
  StartGame(false);
  ASSERT_TRUE(RunUntil([] { return Hint() != nullptr; }, 2.0)) << "a new game starts the first tutorial";
  EXPECT_EQ(Current(), Step::BUY_1);
  EXPECT_FALSE(game::MainGameMode::SaveFlag());
  game::UIEquipCellButton* cellButton = FirstCellButton();
  ASSERT_NE(cellButton, nullptr);
  Click(cellButton->Owner());
  EXPECT_FALSE(m_ui->m_unitCellInfo.Component()->Owner().ActiveSelf()) << "the squad cells stay shut";
  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::SHOP)->Owner());
  RunFor(0.5);
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::MERGE_OBJECTS) << "the menu is covered";
  ASSERT_FALSE(m_ui->m_popUps->InfoPanels().empty()) << "the cover asks to finish the tutorial first";
  EXPECT_EQ(m_ui->m_popUps->InfoPanels().back()->Description->Text(),
            Ferrule::Locale::GetText(game::Constants::SID::COMPLETE_TUTORIAL_FIRST));
  EXPECT_LT(Hint()->m_ui->Owner().SiblingIndex(), m_ui->m_popUps->Owner().SiblingIndex()) << "and shows above it";
  StepShot("tutorial_01_buy");

  Click(m_screen->m_addCellItem->Owner());
  EXPECT_EQ(Current(), Step::MERGE) << "one purchase passes both buy steps";
  const std::vector<game::UICellItem*> views = GunViews();
  ASSERT_EQ(views.size(), 2u);
  game::UIHintPointer* drag = Hint()->m_ui->m_dragAndDropPointer.Get();
  ASSERT_NE(drag, nullptr);
  EXPECT_TRUE(drag->Owner().ActiveInHierarchy()) << "the hand shows the drag";
  StepShot("tutorial_02_merge");

  Drag(Centre(views[1]->Owner()), Centre(views[0]->Owner()));
  EXPECT_EQ(Current(), Step::WAIT);
  EXPECT_EQ(GunViews().size(), 1u) << "merged";
  EXPECT_FALSE(drag->Owner().ActiveSelf());
  StepShot("tutorial_03_wait");

  ASSERT_TRUE(RunUntil([] { return Current() != Step::WAIT; }, 120.0)) << "the squad's kills paid for the next gun";
  EXPECT_EQ(Current(), Step::EQUIP_CELL_CLICK);
  StepShot("tutorial_04_cell");

  Click(cellButton->Owner());
  engine::SceneObject& cellPopup = m_ui->m_unitCellInfo.Component()->Owner();
  EXPECT_TRUE(cellPopup.ActiveSelf()) << "the squad cell opened";
  EXPECT_EQ(Current(), Step::SKINS_CLICK);
  auto* popup = m_ui->m_unitCellInfo.As<game::UIUnitCellInfo>();
  ASSERT_TRUE(popup && popup->m_closeButton);
  auto* unitInfo = dynamic_cast<game::UIUnitInfo*>(popup->m_unitInfo.Get());
  ASSERT_TRUE(unitInfo && unitInfo->m_skinsButton) << "the cell popup shows its unit with the skins button";
  StepShot("tutorial_05_skins");

  // The skins panel opens from the cell popup; the tutorial points at a free skin's button.
  Click(unitInfo->m_skinsButton->Owner());
  auto* skins = m_ui->mUnits.As<game::UIUnits>();
  ASSERT_NE(skins, nullptr);
  EXPECT_TRUE(skins->Owner().ActiveInHierarchy());
  EXPECT_EQ(Current(), Step::SET_SKIN);
  game::UIHintPointer* click = Hint()->m_ui->m_clickPointer.Get();
  ASSERT_TRUE(click && click->CurrentAim());
  const game::UIUnitsListEntry* free = skins->GetAvailableUnitsForSquad();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(click->CurrentAim().Get(), &free->m_setButton->Owner());
  const std::string freeSkin = free->Id();
  StepShot("tutorial_06_set_skin");

  // Buying is refused while the tutorial holds the list: it scrolls back to the top and says why.
  game::UIUnitsListEntry* forSale = nullptr;
  for (game::UIUnitsListEntry* entry : skins->m_skinsList->Entries()) {
    if (!forSale && entry->m_buyButton->Owner().ActiveInHierarchy()) forSale = entry;
  }
  ASSERT_NE(forSale, nullptr);
  engine::ScrollView* scroll = skins->m_skinsList->m_scrollRect.Get();
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  ASSERT_LT(scroll->VerticalNormalizedPosition(), 1.0f) << "the list is longer than its view";
  Click(forSale->m_buyButton->Owner());
  EXPECT_FALSE(game::MainGameMode::Has(forSale->MyItem));
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  ASSERT_FALSE(m_ui->m_popUps->InfoPanels().empty());
  EXPECT_EQ(m_ui->m_popUps->InfoPanels().back()->Description->Text(),
            Ferrule::Locale::GetText(game::Constants::SID::COMPLETE_TUTORIAL_FIRST));
  EXPECT_EQ(Current(), Step::SET_SKIN);
  Click(*click->CurrentAim());
  EXPECT_EQ(Current(), Step::CLOSE_CELL_UNIT_INFO);
  EXPECT_FALSE(skins->Owner().ActiveSelf()) << "setting the skin closed the panel";
  ASSERT_NE(game::LiveSquad(), nullptr);
  EXPECT_EQ(game::LiveSquad()->GetActiveUnitId(0), freeSkin) << "the skin went into the opened cell";
  StepShot("tutorial_07_close_cell");

  Click(popup->m_closeButton->Owner());
  EXPECT_FALSE(cellPopup.ActiveSelf());
  EXPECT_EQ(Current(), Step::FORGE_CLICK);
  StepShot("tutorial_08_forge_click");

  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::PET)->Owner());
  RunFor(0.5);
  EXPECT_EQ(m_ui->m_menu->CurrentType(), EMenuPanelTypes::MERGE_OBJECTS) << "only the equipment button is free";
  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::EQUIPMENT)->Owner());
  ASSERT_TRUE(RunUntil([] { return Current() != Step::FORGE_CLICK; }, 2.0)) << "the panel slid in";
  EXPECT_EQ(Current(), Step::FORGE_1);
  auto* forge = game::ForgeController::Live();
  ASSERT_TRUE(forge && forge->m_forgeButton);
  game::UIForge* panel = forge->m_forgeButton->Owner().Parent()->GetComponent<game::UIForge>();
  ASSERT_TRUE(panel && panel->m_itemInfo && panel->m_itemInfo->m_equipButton);
  StepShot("tutorial_09_forge");

  // The anvil forges when the hammer lands; the compare popup offers the piece.
  Click(panel->m_forgeButton->Owner());
  game::UIForgeEquipmentItemInfo* compare = panel->m_itemInfo.Get();
  ASSERT_TRUE(RunUntil([&] { return compare->Owner().ActiveInHierarchy(); }, 3.0)) << "the piece was forged";
  EXPECT_EQ(Current(), Step::EQUIP_1);
  StepShot("tutorial_10_equip");
  Click(compare->m_equipButton->Owner());
  Frame();
  EXPECT_FALSE(game::Hints_0::InProgress());
  EXPECT_TRUE(game::MainGameMode::SaveFlag());
  RunFor(0.5);
  EXPECT_EQ(Hint(), nullptr) << "the tutorial is over";
  ASSERT_TRUE(RunUntil([&] { return !compare->Owner().ActiveInHierarchy(); }, 2.0)) << "the piece was equipped";
  Ferrule::ItemStore stored;
  ASSERT_EQ(Ferrule::Persistence::ReadEncrypted(game::Constants::SaveKey::MAIN_ITEM_STORE, stored),
            Ferrule::StoredRead::Loaded);
  ASSERT_NE(stored.Get(Type::HINT, "0"), nullptr);
  EXPECT_EQ(stored.Get(Type::HINT, "0")->amount, 0) << "its end is saved";
  StepShot("tutorial_11_done");
  // Past the tutorial the offers are free again, and the coins the squad earned while the
  // buy button was held may already open the automatic buy's offer: the player closes what
  // shows, by its close button.
  ASSERT_TRUE(RunUntil([&] {
    for (game::UIOfferPopup* offer : engine::FindObjectsOfType<game::UIOfferPopup>()) {
      if (!offer->Owner().ActiveInHierarchy() || !offer->m_closeButton) continue;
      Click(offer->m_closeButton->Owner());
      return false;
    }
    return true;
  }, 5.0)) << "every offer shown closes";
  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::MERGE_OBJECTS)->Owner());
  RunFor(0.5);
  Click(cellButton->Owner());
  EXPECT_TRUE(cellPopup.ActiveSelf()) << "the squad cells work as ever";
  // Nothing went wrong on the way (a missing picture of the overlay, a step's screen not
  // found) beyond what every main scene logs without an analytics back end.
  for (const std::string& error : m_log.Errors()) {
    EXPECT_NE(error.find("Analytics Manager doesn't exist"), std::string::npos) << error;
  }
}

TEST_P(FirstTutorialE2ETest, AStoredGamePastTheTutorialShowsNoneOfIt) {
  StartGame(true);
  RunFor(1.0);
  EXPECT_EQ(Hint(), nullptr);
  EXPECT_TRUE(game::MainGameMode::SaveFlag());
  game::UIEquipCellButton* cellButton = FirstCellButton();
  ASSERT_NE(cellButton, nullptr);
  ASSERT_TRUE(cellButton->MyButton);
  EXPECT_TRUE(cellButton->MyButton->Enabled()) << "the squad cells are not held shut";
  // Past the tutorial the offers of the start of play show, as they never do during it.
  StepShot("tutorial_past_it");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstTutorialE2ETest, ::testing::ValuesIn(app::testing::SupportedScreens()),
                         app::testing::ScreenName);

}  // namespace
