/*
 * Plays the forge panel through clicks and frames against the real forge and cells controllers,
 * and checks that the panel, the compare popup and the game's amounts agree. A test sets the queue
 * of pieces, calls Play to build the scene with the panel closed, and then Open to bring it up. A
 * forge takes a part and leaves a piece for sale; the piece takes the forge button's place until
 * it is equipped or sold. A second, smaller fixture covers the scan line and the kind icon without
 * the panel.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/timed_play_fixture.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_offer_generator.h"
#include "game/economy/forge/ui/forge_screen_templates.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_button_animations.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/forge/ui/ui_forge_set_icon_type.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Optional;
using Ferrule::Item;
using Kind = EquipmentData::EType;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The level is stored as the item's amount, and the sprite number follows it. Tests give different
// sprites where they check which piece is on view.
Item Piece(const char* a_kind, std::int32_t a_level, std::int32_t a_sprite = 1) {
  return Item("EQUIPMENT", a_kind, a_level, a_sprite);
}

// The forge panel over the real forge and the real board, with the compare popup and the
// forge level popup of the interface root. The panel sits under a holder that stands for
// the menu panel: it is built closed and comes up with Open.
class ForgePanelTest : public testing::TimedPlayTest {
 protected:
  ForgePanelTest() {
    BoardTemplates::Register();
    RegisterForgeScreenTemplates();
    LoadEnglish();
  }

  void Play() {
    MainGameMode* mode = BuildMode(false);
    // The real controllers are put under the mode before it starts playing, so that they come up
    // together with it.
    m_cells = engine::SceneObject::Create("Cells", &mode->Owner())->AddComponent<CellsController>();
    engine::SceneObject* forge = engine::SceneObject::Create("Forge", &mode->Owner());
    m_forge = forge->AddComponent<ForgeController>();
    // Generator and controller share one scripted source, so no draw depends on chance.
    forge->AddComponent<ForgeOfferGenerator>()->m_random = &m_random;
    m_forge->m_random = &m_random;
    UIMain* ui = BuildMainUI();
    engine::SceneObject* levels = engine::Templates::Instantiate(kForgeLevelsAddress);
    m_levels = levels->GetComponent<UIForgeLevels>();
    ui->m_forgeLevels = InterfaceRef<IToggleScreen>(m_levels.Get());
    ASSERT_TRUE(RunUntilPlaying());
    // A new player's parts and soft currency are taken away, so the tests count from none.
    for (const char* id : {Id::PARTS, Id::SOFT}) MainGameMode::Remove(MainGameMode::Get(id));

    m_holder = engine::SceneObject::Create("MenuPanel");
    // The holder is off before the panel is made, so the panel does not come up until Open. That
    // leaves time to connect it below.
    m_holder->SetActive(false);
    m_panel = engine::Templates::Instantiate(kForgePanelAddress, m_holder.Get())->GetComponent<UIForge>();
    m_compare = engine::Templates::Instantiate(kForgeCompareAddress)->GetComponent<UIForgeEquipmentItemInfo>();
    // The panel shows pieces through this popup, and the controller reaches the hammer through
    // this button. Both are set before the first Open.
    m_panel->m_itemInfo = m_compare.Get();
    m_forge->m_forgeButton = m_panel->m_forgeButton.Get();
    m_log.Clear();
  }
  void Open() {
    m_holder->SetActive(true);
    // The frame gives the panel one update after it comes up, before a test looks at it.
    Frame();
  }
  void Close() { m_holder->SetActive(false); }

  static void GiveParts(long a_amount) { MainGameMode::Add(Ferrule::BigNum(Id::PARTS, a_amount), true); }
  static mpz_class Parts() { return MainGameMode::GetBigNumAmount(Id::PARTS); }
  // The piece goes through the real cells controller, so the panel learns of it as it would in
  // play.
  void Wear(const Item& a_piece) { ASSERT_TRUE(m_cells->SetItemInSlot(ECellType::EQUIP, a_piece, 0)); }
  // Runs frames until the hammer rests again (3 s at most).
  void UntilHammerRests() {
    // The frame limit keeps a hammer that never rests from hanging the test. Reaching it is no
    // failure in itself; the checks that follow have to notice. The extra frame lets the panel
    // react to the end of the swing.
    for (int frame = 0; frame < 180 && Button().IsForgeAnimationPlaying(); ++frame) Frame();
    Frame();
  }

  UIForgeButton& Button() const { return *m_panel->m_forgeButton; }
  UIForgeCell& Forged() const { return *m_panel->m_currentForged; }
  // The parents count as well, so everything in a closed panel is hidden. A null component counts
  // as hidden too.
  static bool Shown(const engine::Component* a_component) { return a_component && a_component->Owner().ActiveInHierarchy(); }
  // The piece a cell shows, if any.
  static std::optional<Item> ShownIn(const UIForgeCell* a_cell) {
    // A missing cell, an empty slot and a tile without a piece all give no value, so a test that
    // expects nothing cannot tell them apart.
    const UICellItem* view = a_cell ? a_cell->ItemInSlot() : nullptr;
    if (!view || !view->CurrentItem()) return std::nullopt;
    return *view->CurrentItem();
  }
  std::optional<Item> CompareSide(bool a_new) const {
    // This is the piece a side holds, whether or not that side or the popup is on view.
    return (a_new ? m_compare->m_newOneItem : m_compare->m_equippedItem)->CurrentItem;
  }
  std::string Hammer() const { return m_panel->m_forgeButton->m_animation->CurrentAnimationName(0); }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<CellsController> m_cells;
  engine::Ref<ForgeController> m_forge;
  engine::Ref<UIForgeLevels> m_levels;
  engine::Ref<engine::SceneObject> m_holder;
  engine::Ref<UIForge> m_panel;
  engine::Ref<UIForgeEquipmentItemInfo> m_compare;
};

TEST_F(ForgePanelTest, OpeningShowsWornPiecesAndTheWaitingPieceWithItsComparison) {
  Configs().forge.itemsQueue = {Piece("FORGE_2", 4, 2)};
  Play();
  // Two kinds are worn and FORGE_1 is left empty, so the checks show that each piece lands in the
  // cell of its own kind and nowhere else.
  Wear(Piece("FORGE_2", 6, 3));
  Wear(Piece("FORGE_3", 2, 1));
  Open();
  EXPECT_THAT(ShownIn(m_panel->GetCellByType(Kind::FORGE_2)), Optional(Piece("FORGE_2", 6, 3)));
  EXPECT_THAT(ShownIn(m_panel->GetCellByType(Kind::FORGE_3)), Optional(Piece("FORGE_3", 2, 1)));
  EXPECT_EQ(ShownIn(m_panel->GetCellByType(Kind::FORGE_1)), std::nullopt);
  EXPECT_TRUE(Shown(&Button())) << "nothing for sale: the forge button shows";
  EXPECT_FALSE(Shown(&Forged()));
  EXPECT_TRUE(m_forge->UIEnabled());
  // The text begins with the icon, so just its end is compared: 0 parts owned, 1 needed.
  EXPECT_THAT(m_panel->m_forgeButton->m_counter->m_counter->Text(), ::testing::EndsWith("0/1"));
  EXPECT_EQ(m_panel->m_forgeLevelText->Text(), "Upgrade\nForge level 0");

  // A piece forged while the panel was closed waits there when it opens again.
  Close();
  EXPECT_FALSE(m_forge->UIEnabled());
  GiveParts(1);
  // The controller is called directly, as no button is up while the panel is closed.
  m_forge->Forge();
  Open();
  EXPECT_THAT(ShownIn(&Forged()), Optional(Piece("FORGE_2", 4, 2)));
  EXPECT_FALSE(Shown(&Button()));
  EXPECT_FALSE(m_forge->UIEnabled()) << "the forge button is hidden, so the screen does not forge";
  EXPECT_TRUE(Shown(m_compare.Get()));
  EXPECT_EQ(CompareSide(false), Piece("FORGE_2", 6, 3));
  EXPECT_EQ(CompareSide(true), Piece("FORGE_2", 4, 2));
}

TEST_F(ForgePanelTest, TheHammerForgesOnceWhenItsHitEndsAndNotWithoutParts) {
  // The second piece is there so that a second forge, if the extra click caused one, would have
  // something to make.
  Configs().forge.itemsQueue = {Piece("FORGE_1", 3, 2), Piece("FORGE_1", 5, 2)};
  Play();
  Open();
  Button().MyButton->Click();
  Frame();
  EXPECT_THAT(ToastTexts(), Contains("Not enough resources"));
  EXPECT_EQ(Hammer(), "idle") << "no parts: no swing";

  GiveParts(2);
  Button().MyButton->Click();
  // The swing starts within the click itself; no frame passes before this check.
  EXPECT_EQ(Hammer(), "hit");
  // Ten frames put the next click in the middle of the swing.
  Frames(10);
  Button().MyButton->Click();  // during the swing
  EXPECT_FALSE(m_forge->ItemForSale()) << "the piece comes when the hammer lands";
  UntilHammerRests();
  // Two parts less one forge leave 1. Had both clicks counted, none would be left.
  EXPECT_EQ(Parts(), 1) << "one forge for two clicks";
  EXPECT_THAT(m_forge->ItemForSale(), Optional(Piece("FORGE_1", 3, 2)));
  EXPECT_THAT(ShownIn(&Forged()), Optional(Piece("FORGE_1", 3, 2)));
  EXPECT_FALSE(Shown(&Button()));
  EXPECT_TRUE(Shown(m_compare.Get()));
  EXPECT_FALSE(CompareSide(false)) << "nothing of the kind is worn";
  EXPECT_FALSE(Shown(m_compare->m_sellButton.Get())) << "the first piece of a kind can only be equipped";
}

TEST_F(ForgePanelTest, EquipOverAWornPieceOffersItAndSellingClearsTheForgedCell) {
  Configs().forge.itemsQueue = {Piece("FORGE_2", 3, 2), Piece("FORGE_2", 5, 4)};
  Play();
  GiveParts(2);
  Open();
  // The forge is called without the hammer, so the test deals with the popup and the cells alone.
  m_forge->Forge();
  Frames(60);  // the popup opens
  m_compare->m_equipButton->Click();
  Frames(60);
  EXPECT_FALSE(Shown(m_compare.Get())) << "nothing was displaced";
  // Nothing was worn before, so equipping leaves nothing to sell: the forged cell empties and the
  // button returns.
  EXPECT_EQ(ShownIn(&Forged()), std::nullopt);
  EXPECT_TRUE(Shown(&Button()));
  EXPECT_THAT(ShownIn(m_panel->GetCellByType(Kind::FORGE_2)), Optional(Piece("FORGE_2", 3, 2)));

  m_forge->Forge();
  Frames(60);
  ASSERT_TRUE(Shown(m_compare.Get()));
  EXPECT_EQ(CompareSide(false), Piece("FORGE_2", 3, 2));
  m_compare->m_equipButton->Click();
  Frames(60);
  // The pair swaps: the new piece is worn, the displaced one is for sale, and the forged
  // cell shows that one.
  EXPECT_TRUE(Shown(m_compare.Get()));
  EXPECT_EQ(CompareSide(false), Piece("FORGE_2", 5, 4));
  EXPECT_EQ(CompareSide(true), Piece("FORGE_2", 3, 2));
  EXPECT_THAT(ShownIn(m_panel->GetCellByType(Kind::FORGE_2)), Optional(Piece("FORGE_2", 5, 4)));
  EXPECT_THAT(ShownIn(&Forged()), Optional(Piece("FORGE_2", 3, 2)));
  EXPECT_FALSE(Shown(&Button()));

  // Read just before the sale, so that the difference is this one profit.
  const mpz_class softBefore = MainGameMode::GetBigNumAmount(Id::SOFT);
  m_compare->m_sellButton->Click();
  Frames(60);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), softBefore + OrvaneStatics::GetEquipmentSellProfit().amount);
  EXPECT_FALSE(m_forge->ItemForSale());
  EXPECT_FALSE(Shown(m_compare.Get()));
  EXPECT_EQ(ShownIn(&Forged()), std::nullopt);
  EXPECT_TRUE(Shown(&Button()));
  EXPECT_TRUE(m_forge->UIEnabled());
}

TEST_F(ForgePanelTest, AutomaticForgeChainsForgesWhileEachPieceIsSoldAndResumesOnUnpause) {
  Configs().forge.itemsQueue = {Piece("FORGE_1", 1), Piece("FORGE_1", 2), Piece("FORGE_1", 3), Piece("FORGE_1", 4)};
  Play();
  // Level 9 beats all four queued pieces, so none of them is worth keeping and each can be sold
  // without the player.
  Wear(Piece("FORGE_1", 9));
  MainGameMode::Add(Item(Type::AUTO_FORGE, Id::FORGE, 600), true);  // by seconds: no free forges
  GiveParts(3);
  Open();
  // The loop ends when the last part is spent, with 600 frames as the limit. The last swing may
  // still be running then, so the wait follows.
  for (int frame = 0; frame < 600 && Parts() > 0; ++frame) Frame();
  UntilHammerRests();
  EXPECT_EQ(Parts(), 0);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT), 3) << "three forges, one after another";
  EXPECT_FALSE(m_forge->ItemForSale()) << "each one sold at once";
  EXPECT_EQ(ShownIn(&Forged()), std::nullopt);
  EXPECT_FALSE(Shown(m_compare.Get()));

  // Paused, a forge waits for the player; unpausing forges at once when parts suffice.
  MainGameMode::Add(Item(Type::AUTO_FORGE_PAUSE, Id::FORGE, 1), true);
  GiveParts(1);
  // A part is there and 60 frames pass, so the pause alone keeps the hammer idle.
  Frames(60);
  EXPECT_EQ(Hammer(), "idle");
  // Removing the pause has to start the swing by itself, as the next check comes without a frame
  // between.
  ASSERT_TRUE(MainGameMode::Remove(Item(Type::AUTO_FORGE_PAUSE, Id::FORGE, 1)));
  EXPECT_EQ(Hammer(), "hit");
  UntilHammerRests();
  // Three forges from before the pause and one after it.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT), 4);
}

TEST_F(ForgePanelTest, APieceKeptBeforeTheAutomaticForgeCameOnStillShowsAndCanBeSold) {
  Configs().forge.itemsQueue = {Piece("FORGE_1", 2)};
  Play();
  Wear(Piece("FORGE_1", 9));
  // One part pays for the piece that is kept, the other for the forge that should follow the sale.
  GiveParts(2);
  m_forge->Forge();  // automatic forge off: the worse piece is kept
  MainGameMode::Add(Item(Type::AUTO_FORGE, Id::FORGE, 600), true);
  Open();
  EXPECT_THAT(ShownIn(&Forged()), Optional(Piece("FORGE_1", 2)));
  // The waiting piece blocks the next forge, so the automatic forge must not start the hammer when
  // the panel opens.
  EXPECT_FALSE(Shown(&Button())) << "no swing that could not forge while the piece waits";
  m_compare->m_sellButton->Click();
  UntilHammerRests();
  // The count alone is checked, not which piece the second forge made.
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT), 2) << "forging goes on after the sale";
}

TEST_F(ForgePanelTest, AWornPieceOpensAloneAndItsButtonsLeaveThePieceForSaleAlone) {
  Configs().forge.itemsQueue = {Piece("FORGE_1", 5)};
  Play();
  Wear(Piece("FORGE_3", 4));
  Wear(Piece("FORGE_1", 1));
  GiveParts(1);
  Open();
  m_forge->Forge();
  Frames(60);
  // Closing the popup neither sells nor equips: the level 5 piece stays for sale while the worn
  // piece is looked at.
  m_compare->Toggle(false, nullptr, nullptr);
  Frames(60);

  m_panel->GetCellByType(Kind::FORGE_3)->MyButton->Click();
  Frames(60);
  ASSERT_TRUE(Shown(m_compare.Get()));
  EXPECT_EQ(CompareSide(false), Piece("FORGE_3", 4));
  EXPECT_FALSE(Shown(m_compare->m_newOneItem.Get()));
  // Sell and equip are both tried with the worn piece alone on view. Each press closes the popup,
  // so the cell is clicked again in each round. The piece for sale is out of sight at that moment,
  // and neither button may act on it.
  for (engine::Ref<engine::Button> button : {m_compare->m_sellButton, m_compare->m_equipButton}) {
    m_panel->GetCellByType(Kind::FORGE_3)->MyButton->Click();
    Frames(60);
    button->Click();
    Frames(60);
    EXPECT_FALSE(Shown(m_compare.Get()));
    EXPECT_THAT(m_forge->ItemForSale(), Optional(Piece("FORGE_1", 5))) << "neither sold nor equipped unseen";
    EXPECT_THAT(ShownIn(m_panel->GetCellByType(Kind::FORGE_1)), Optional(Piece("FORGE_1", 1)));
  }

  // The forged cell opens the pair again.
  Forged().MyButton->Click();
  Frames(60);
  // The forged cell brings back both sides, the worn level 1 and the waiting level 5.
  EXPECT_EQ(CompareSide(false), Piece("FORGE_1", 1));
  EXPECT_EQ(CompareSide(true), Piece("FORGE_1", 5));
}

TEST_F(ForgePanelTest, TheLevelButtonOpensTheLevelsAndTheTextFollowsTheForgeLevel) {
  Play();
  Open();
  m_panel->m_forgeLevelButton->Click();
  EXPECT_TRUE(Shown(m_levels.Get()));
  MainGameMode::Add(Item(Type::FORGE, Id::LEVEL, 2), true);
  MainGameMode::Add(Item(Type::ARTIFACT, Id::EQUIPMENT_LEVEL, 3), true);
  // Two bought levels and three from an artifact make 5. The text has to follow both changes at
  // once, as no frame passes.
  EXPECT_EQ(m_panel->m_forgeLevelText->Text(), "Upgrade\nForge level 5");
}

TEST_F(ForgePanelTest, ALockedCellAsksForStagesAndAFilledCellReplacesItsTile) {
  Play();
  Open();
  // This kind opens at stage 100, which a new game has not reached.
  UIForgeCell* locked = m_panel->GetCellByType(Kind::FORGE_6);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->m_lockObject->ActiveInHierarchy());
  // The locked kind is given a piece, so that it is the lock and not an empty slot that keeps the
  // popup closed.
  Wear(Piece("FORGE_6", 3));
  locked->MyButton->Click();
  Frames(60);
  EXPECT_THAT(ToastTexts(), Contains("Clear more stages to unlock this"));
  EXPECT_FALSE(Shown(m_compare.Get()));

  UIForgeCell* cell = m_panel->GetCellByType(Kind::FORGE_1);
  engine::SceneObject* first = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM);
  engine::SceneObject* second = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM);
  cell->SetItem(first->GetComponent<UICellItem>());
  // The second tile goes into a filled slot: the cell logs an error, keeps the new tile and
  // destroys the old one.
  cell->SetItem(second->GetComponent<UICellItem>());
  EXPECT_THAT(m_log.Errors(), Contains("Already has item in slot... Destroying...!"));
  EXPECT_EQ(cell->ItemInSlot(), second->GetComponent<UICellItem>());
  // The first tile still exists here, since its destruction waits for the frame. The reference
  // turns empty once the object is gone.
  engine::Ref<engine::SceneObject> gone = first;
  Frame();
  EXPECT_FALSE(gone) << "the replaced tile is destroyed";
  cell->ClearSlot();
  EXPECT_TRUE(cell->IsEmpty());
}

// The parts of the button art and of the tiles that stand alone.
class ForgeScreenPartsTest : public testing::TimedPlayTest {
 protected:
  // These tests need the tile template alone, so the forge screens are not registered.
  ForgeScreenPartsTest() { BoardTemplates::Register(); }
};

TEST_F(ForgeScreenPartsTest, TheScanLineSweepsOnceAndRefusesASecondPlayMeanwhile) {
  StartPlaying();
  engine::SceneObject* object = engine::SceneObject::Create("Art");
  engine::SceneObject* line = engine::SceneObject::Create("ScanLine", object);
  auto* sweep = object->AddComponent<UIForgeButtonAnimations>();
  sweep->m_scanLine = line;
  sweep->m_scenLineIdleLocation = {0.0f, 100.0f, 0.0f};
  sweep->m_scanLineBottomLocation = {0.0f, -100.0f, 0.0f};
  // The object was active when the component was added, before the locations were set. Switching
  // it off and on lets the component be enabled again with those values and put the line at rest.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(line->GetTransform().LocalPosition(), sweep->m_scenLineIdleLocation) << "at rest when enabled";

  std::vector<bool> results;
  sweep->Play([&results](bool a_done) { results.push_back(a_done); });
  EXPECT_TRUE(sweep->IsPlaying);
  Frames(30);  // half way: the line is at the bottom
  EXPECT_NEAR(line->GetTransform().LocalPosition().y, -100.0f, 1.0f);
  // The refused call must not disturb the running sweep. It reports false at once, which is why
  // false stands before true in the results.
  sweep->Play([&results](bool a_done) { results.push_back(a_done); });
  EXPECT_THAT(m_log.Errors(), Contains("Animation is still playing!"));
  // With the 30 frames before, 70 have passed, enough for the line to go down and come back.
  Frames(40);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(sweep->IsPlaying);
  EXPECT_EQ(line->GetTransform().LocalPosition(), sweep->m_scenLineIdleLocation);
}

TEST_F(ForgeScreenPartsTest, TheKindIconFollowsTheTilesPiece) {
  StartPlaying();
  // The sprites are empty and differ by address alone, which is enough to tell which one was
  // chosen.
  const engine::SpritePtr icons[] = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>(),
                                     std::make_shared<engine::Sprite>()};
  struct Case {
    const char* id;
    engine::SpritePtr icon;
    bool error;
  };
  // A known kind beyond the list gets no icon and no error. An unknown name gets the same icon as
  // FORGE_1, together with an error.
  const Case cases[] = {{"FORGE_1", icons[2], false}, {"FORGE_2", nullptr, false}, {"NOT_A_KIND", icons[2], true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    engine::SceneObject* tile = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM);
    // The tile is off while it is being set up, because the icon is chosen when it comes on. The
    // piece, the image and the list have to be there by then.
    tile->SetActive(false);
    tile->GetComponent<UICellItem>()->Refresh(Piece(test.id, 1));
    auto* setter = tile->AddComponent<UIForgeSetIconType>();
    setter->m_icon = tile->GetComponent<UICellItem>()->m_icon;
    // Indexed by kind value: FORGE_1 is 2, FORGE_2 (3) lies outside the list.
    setter->m_typeIcons = {icons[0], icons[1], icons[2]};
    // Errors from the case before are dropped, so the last check counts this tile's own.
    m_log.Clear();
    tile->SetActive(true);
    EXPECT_EQ(setter->m_icon->GetSprite(), test.icon);
    EXPECT_EQ(!m_log.Errors().empty(), test.error);
  }
}

}  // namespace
}  // namespace game
