// The guns' board screen over the real board: views of the model's own items, the drop
// table (own cell, moves between the squad and the board, swaps, merges) with the events the
// model sees, highlights while dragging, views ended in the middle of a drag, following the
// model's removals and level changes, the buy button, the squad cells' texts, and the texts,
// colours and punch of a cell view.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/pool/object_pool.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_vfx_merge.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/testing/board_fixture.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/services/haptics/haptics.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using EType = EquipmentData::EType;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr ECellType EQUIP = ECellType::EQUIP;
constexpr ECellType INVENTORY = ECellType::INVENTORY;

// Six squad levels and fifteen board levels from the ones given (0: empty).
std::vector<std::int32_t> Squad(std::vector<std::int32_t> a_levels) {
  // Missing cells become 0 and so stay empty: {0, 0, 3} turns into {0, 0, 3, 0, 0, 0}. A longer
  // list would be cut to the row's length.
  a_levels.resize(6);
  return a_levels;
}
std::vector<std::int32_t> Board(std::vector<std::int32_t> a_levels) {
  a_levels.resize(15);
  return a_levels;
}

// Checks the screen and the model against each other. Tests compare levels as text, one entry per
// cell with a dash for an empty one, and end in ExpectSettled to find views left in the wrong
// place.
class BoardScreenTest : public testing::BoardTest {
 protected:
  void Start(const std::vector<std::int32_t>& a_squad, const std::vector<std::int32_t>& a_board) {
    StoreBoard(Squad(a_squad), Board(a_board));
    StartBoard(true);
    // Cleared after the start, so that events and errors seen later come from the test's own
    // steps.
    ClearEvents();
    m_log.Clear();
  }
  // Every view sits in its target's anchor, centred, at scale one, and no border shows.
  void ExpectSettled() const {
    for (const ECellType type : {EQUIP, INVENTORY}) {
      // The row ends at the first index without a target, so the number of cells is not repeated
      // here.
      for (std::int32_t i = 0; Target(type, i); ++i) {
        const UIDropTarget* target = Target(type, i);
        EXPECT_FALSE(target->BorderShown()) << CellTypeName(type) << " " << i;
        const UICellItem* view = target->CurrentItemInCell();
        // Works both ways: a gun without a view fails, and so does a view left in a cell the model
        // has emptied.
        EXPECT_EQ(view != nullptr, Gun(type, i) != nullptr) << CellTypeName(type) << " " << i;
        if (!view) continue;
        EXPECT_EQ(view->Owner().Parent(), &target->CellItemSlot());
        EXPECT_EQ(view->GetTransform().LocalPosition(), engine::Vec3{});
        EXPECT_EQ(view->CurrentSlot(), target);
        // Compares addresses, not levels: a view holding an equal copy would miss later changes of
        // the model's item.
        EXPECT_EQ(view->CurrentItem().get(), Gun(type, i)) << "the view shows the board's own object";
      }
    }
  }
  // A missing view reads "none", so the comparison fails with a readable text instead of a null
  // access.
  static std::string LevelText(const UICellItem* a_view) { return a_view ? a_view->m_level->Text() : "none"; }
};

TEST_F(BoardScreenTest, TheScreenShowsTheBoardsOwnItemsAndNewOnesAsTheyCome) {
  Start({1, 0, 0, 0, 0, 3}, {2});
  ASSERT_EQ(m_board->GetSlotItems().size(), 3u);
  ExpectSettled();
  EXPECT_EQ(LevelText(View(EQUIP, 5)), "3");
  EXPECT_EQ(LevelText(View(INVENTORY, 0)), "2");
  EXPECT_THAT(Events(), IsEmpty()) << "the build reached the model through no one";

  // The counter puts a level 1 gun on the board. It lands in squad cell 2 although cell 1 is free
  // as well, so free cells are not simply taken from left to right.
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(m_board->GetSlotItems().size(), 4u);
  EXPECT_EQ(LevelText(View(EQUIP, 2)), "1");
  ExpectSettled();
  // The screen works on the board's own list, not on a copy that would have to be kept in step.
  ASSERT_EQ(m_screen->CellItems(), &m_board->GetSlotItems());
}

// One row of the drop table: the levels before, the drag, and the levels and events after.
// squadAfter covers the whole squad, while boardAfter may name only the leading cells. The events
// must match in number and order.
struct Drop {
  const char* what;
  std::vector<std::int32_t> squad;
  std::vector<std::int32_t> board;
  ECellType fromType;
  std::int32_t from;
  ECellType toType;
  std::int32_t to;
  std::string squadAfter;
  std::string boardAfter;
  std::vector<std::string> events;
};

class DropTest : public BoardScreenTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(DropTest, MovesSwapsOrMergesAndTheModelFollows) {
  const Drop& c = GetParam();
  Start(c.squad, c.board);
  // Taken before the drag, since a merge is checked by the number of items it leaves.
  const std::size_t views = m_board->GetSlotItems().size();
  DragOnto(View(c.fromType, c.from), Target(c.toType, c.to));
  // A view that was merged away lives until the end of the frame, so the frame has to pass before
  // the screen counts as settled.
  Frame();
  EXPECT_EQ(Levels(EQUIP), c.squadAfter);
  // Only as many characters as the row gives are compared: "- - 5 -" checks board cells 0 to 3 and
  // says nothing about the others.
  EXPECT_EQ(Levels(INVENTORY).substr(0, c.boardAfter.size()), c.boardAfter);
  EXPECT_THAT(Events(), ElementsAreArray(c.events));
  // In this table a drop that merges ends with an update event, and other drops do not. The row
  // without events must be ruled out first, because back() on an empty vector is undefined.
  const bool merged = !c.events.empty() && c.events.back().starts_with("update");
  EXPECT_EQ(m_board->GetSlotItems().size(), merged ? views - 1 : views);
  ExpectSettled();
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// Type and id as the event texts spell them; each row appends the level.
const std::string kGun = "EQUIPMENT/MERGE_OBJECT ";

// Covers the gun's own cell, free cells, swaps and merges, within the board and across to the
// squad. Equip events come only where a squad cell changes, and precede the remove, add or update
// of that cell. In a swap both guns are removed before either is added: for 3 onto 5 the 5 leaves
// cell 1, the 3 leaves cell 0, then each enters the other's cell. A merge removes the dragged gun
// and raises the target by one level, so 4 and 4 give 5.
INSTANTIATE_TEST_SUITE_P(
    Table, DropTest,
    ::testing::Values(
        Drop{"onto its own cell", {4}, {}, EQUIP, 0, EQUIP, 0, "4 - - - - -", "- -", {}},
        Drop{"squad to board",
             {4},
             {},
             EQUIP,
             0,
             INVENTORY,
             3,
             "- - - - - -",
             "- - - 4 -",
             {"equip EQUIP 0 " + kGun + "4", "remove EQUIP 0 " + kGun + "4", "add INVENTORY 3 " + kGun + "4"}},
        Drop{"board back to the squad",
             {},
             {0, 0, 6},
             INVENTORY,
             2,
             EQUIP,
             4,
             "- - - - 6 -",
             "- - - -",
             {"remove INVENTORY 2 " + kGun + "6", "equip EQUIP 4 " + kGun + "6", "add EQUIP 4 " + kGun + "6"}},
        Drop{"3 onto 5 swaps",
             {},
             {3, 5},
             INVENTORY,
             0,
             INVENTORY,
             1,
             "- - - - - -",
             "5 3 -",
             {"remove INVENTORY 1 " + kGun + "5", "remove INVENTORY 0 " + kGun + "3", "add INVENTORY 1 " + kGun + "3",
              "add INVENTORY 0 " + kGun + "5"}},
        Drop{"a board gun swaps with a squad gun",
             {2},
             {7},
             INVENTORY,
             0,
             EQUIP,
             0,
             "7 - - - - -",
             "2 -",
             {"equip EQUIP 0 " + kGun + "2", "remove EQUIP 0 " + kGun + "2", "remove INVENTORY 0 " + kGun + "7",
              "equip EQUIP 0 " + kGun + "7", "add EQUIP 0 " + kGun + "7", "add INVENTORY 0 " + kGun + "2"}},
        Drop{"4 onto 4 merges",
             {},
             {4, 0, 4},
             INVENTORY,
             0,
             INVENTORY,
             2,
             "- - - - - -",
             "- - 5 -",
             {"remove INVENTORY 0 " + kGun + "4", "update INVENTORY 2 " + kGun + "5"}},
        Drop{"a board gun merges into the squad",
             {0, 0, 3},
             {3},
             INVENTORY,
             0,
             EQUIP,
             2,
             "- - 4 - - -",
             "- -",
             {"remove INVENTORY 0 " + kGun + "3", "equip EQUIP 2 " + kGun + "4", "update EQUIP 2 " + kGun + "4"}}),
    [](const ::testing::TestParamInfo<Drop>& a_info) { return "Case" + std::to_string(a_info.index); });

TEST_F(BoardScreenTest, AMergeTellsTheHubOnceWithTheTargetsViewAndPlaysItsSoundHapticAndBurst) {
  Start({}, {4, 4});
  // Keeps every call in a list, so that a second report of the same merge would show as a wrong
  // size.
  struct Listener : engine::Component {
    std::vector<std::pair<UIDropTarget*, UICellItem*>> merges;
    void On(UIDropTarget* a_target, UICellItem* a_view) { merges.emplace_back(a_target, a_view); }
  };
  Listener* listener = engine::SceneObject::Create("Listener")->AddComponent<Listener>();
  GameWideEvents::e_onUIMergeCell.Add(listener, &Listener::On);
  UICellItem* dragged = View(INVENTORY, 0);
  UICellItem* kept = View(INVENTORY, 1);
  // The raw pointer dangles once the view is destroyed; this reference turns null instead and can
  // be tested after the frame.
  const engine::Ref<UICellItem> draggedRef(dragged);

  DragOnto(dragged, Target(INVENTORY, 1));
  ASSERT_EQ(listener->merges.size(), 1u);
  EXPECT_EQ(listener->merges[0].first, Target(INVENTORY, 1));
  EXPECT_EQ(listener->merges[0].second, kept);
  EXPECT_EQ(LevelText(kept), "5");
  EXPECT_TRUE(kept->PunchInProgress()) << "the target's view redrew";
  EXPECT_THAT(Sounds(), ElementsAre("S_Merge"));
  EXPECT_EQ(services::Haptics::Current()->LastPlayed(), services::HapticPreset::LightImpact);

  const UIVFX_Merge* effect = nullptr;
  // Takes the last burst found below the screen; the null check that follows fails when there is
  // none.
  for (UIVFX_Merge* found : m_screen->Owner().GetComponentsInChildren<UIVFX_Merge>()) effect = found;
  ASSERT_NE(effect, nullptr) << "a pooled burst plays on the screen";
  // The burst is expected in the second rarity colour of the level reached, 5, not of the two
  // level 4 guns that went into it.
  const Ferrule::Item five(Type::EQUIPMENT, Id::MERGE_OBJECT, 5);
  EXPECT_EQ(effect->LastColor(), OrvaneConfigs::I()->GetRarityColors(five).second);
  EXPECT_EQ(effect->GetTransform().Position(), kept->GetTransform().Position() + effect->m_offset);

  // Removal from the board is immediate but destruction is not: the drag's last event still has to
  // find a living object.
  EXPECT_TRUE(draggedRef) << "the merged view still got its end of drag this frame";
  EXPECT_TRUE(draggedRef->HasEnded());
  Frame();
  EXPECT_FALSE(draggedRef) << "and is gone at the end of the frame";
  EXPECT_EQ(m_board->GetSlotItems().size(), 1u);
  ExpectSettled();
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// The dragged gun is the level 4 one in board cell 0. Of the other cells, squad 0 and board 1 and
// 3 also hold a 4, while the level 2 guns in squad 1 and board 2 must stay unmarked, and so must
// the gun's own cell.
TEST_F(BoardScreenTest, WhileAGunIsDraggedExactlyTheCellsWithItsLevelShowTheirBorder) {
  Start({4, 2}, {4, 4, 2, 4});
  UICellItem* dragged = View(INVENTORY, 0);
  // The drag is played step by step instead of with DragOnto, so that the state in the middle can
  // be looked at.
  engine::PointerEvent event;
  event.dragTarget = &dragged->Owner();
  dragged->OnBeginDrag(event);
  event.position = {500.0f, 500.0f};
  dragged->OnDrag(event);
  const auto shown = [this] {
    std::vector<std::string> cells;
    for (const ECellType type : {EQUIP, INVENTORY}) {
      for (std::int32_t i = 0; Target(type, i); ++i) {
        if (Target(type, i)->BorderShown()) cells.push_back(CellTypeName(type) + " " + std::to_string(i));
      }
    }
    return cells;
  };
  EXPECT_THAT(shown(), ElementsAre("EQUIP 0", "INVENTORY 1", "INVENTORY 3"));
  EXPECT_EQ(dragged->m_canvasGroup->Alpha(), 0.5f);
  EXPECT_FALSE(dragged->m_canvasGroup->BlocksRaycasts()) << "the drop reaches the cell under the pointer";
  EXPECT_EQ(dragged->Owner().Parent(), m_board->m_draggableItemParent.Get()) << "drawn above both rows";

  // Board cell 6 is empty, so this is a plain move: the 4 leaves cell 0 and appears in cell 6,
  // with the other guns untouched.
  Target(INVENTORY, 6)->OnDrop(event);
  dragged->OnEndDrag(event);
  EXPECT_THAT(shown(), IsEmpty());
  EXPECT_EQ(dragged->m_canvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(dragged->m_canvasGroup->BlocksRaycasts());
  EXPECT_EQ(Levels(INVENTORY), "- 4 2 4 - - 4 - - - - - - - -");
  ExpectSettled();
}

TEST_F(BoardScreenTest, AViewMergedAwayByTheModelWhileDraggedIsNeverPlacedAgain) {
  Start({}, {4, 0, 0, 4});
  UICellItem* dragged = View(INVENTORY, 0);
  const engine::Ref<UICellItem> draggedRef(dragged);
  engine::PointerEvent event;
  event.dragTarget = &dragged->Owner();
  dragged->OnBeginDrag(event);
  dragged->OnDrag(event);
  ASSERT_TRUE(Target(INVENTORY, 3)->BorderShown());

  // What the automatic merge does: the dragged gun's cell empties into the other one.
  Cells().RemoveItemFromSlot(EType::MERGE_OBJECT, INVENTORY, 0);
  // The last argument is a number of levels to add, not the new level: the 4 in cell 3 becomes 5.
  Cells().UpdateItemInSlot(EType::MERGE_OBJECT, INVENTORY, 3, 1);
  EXPECT_TRUE(dragged->HasEnded());
  EXPECT_FALSE(Target(INVENTORY, 3)->BorderShown()) << "its highlights went with it";

  // The pointer is still down when the model takes the gun, so the drop and the end of the drag
  // arrive late. The view object is alive until the frame ends, yet must not put its item into the
  // empty cell 5.
  Target(INVENTORY, 5)->OnDrop(event);
  dragged->OnEndDrag(event);
  EXPECT_EQ(Levels(INVENTORY), "- - - 5 - - - - - - - - - - -") << "the merged-away gun did not come back";
  Frame();
  EXPECT_FALSE(draggedRef);
  EXPECT_EQ(m_board->GetSlotItems().size(), 1u);
  EXPECT_EQ(LevelText(View(INVENTORY, 3)), "5");
  ExpectSettled();

  // A later drop of a view that is gone is refused and changes nothing.
  m_log.Clear();
  // An event without a drag target takes the place of one whose view has been destroyed; the drop
  // has to log the error and leave the board alone.
  event.dragTarget = nullptr;
  Target(INVENTORY, 5)->OnDrop(event);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Trying to add UISlotItem == null"));
  EXPECT_EQ(Levels(INVENTORY), "- - - 5 - - - - - - - - - - -");
}

TEST_F(BoardScreenTest, TheModelsRemovalTakesTheViewOffAndItsLevelChangeRedrawsTheOther) {
  Start({}, {3, 3});
  // The cell loses its view at once, while the object itself goes only with the frame; the
  // reference lets the test check both moments.
  const engine::Ref<UICellItem> second(View(INVENTORY, 1));
  Cells().RemoveItemFromSlot(EType::MERGE_OBJECT, INVENTORY, 1);
  // The model is changed directly, without any drag, so the screen can learn of it only from the
  // model's events. Adding one level turns the 3 in cell 0 into 4.
  Cells().UpdateItemInSlot(EType::MERGE_OBJECT, INVENTORY, 0, 1);
  EXPECT_EQ(View(INVENTORY, 1), nullptr);
  EXPECT_EQ(LevelText(View(INVENTORY, 0)), "4");
  EXPECT_THAT(Events(), ElementsAre("remove INVENTORY 1 " + kGun + "3", "update INVENTORY 0 " + kGun + "4"))
      << "the screen's own removal that follows empties nothing more";
  Frame();
  EXPECT_FALSE(second);
  ExpectSettled();
}

TEST_F(BoardScreenTest, TheBuyButtonBuysAndShowsTheNextPrice) {
  Start({1}, {});
  UIAddCellItemButton* buy = m_screen->m_addCellItem.Get();
  const auto price = [buy] { return buy->m_checkCost->m_costText->Text(); };
  // The gun already stored does not count towards the price, which starts at 0.
  EXPECT_EQ(price(), "<sprite name=BIGNUM_SOFT>0");
  buy->MyButton->Click();
  EXPECT_EQ(Levels(EQUIP), "1 - 1 - - -");
  EXPECT_EQ(price(), "<sprite name=BIGNUM_SOFT>6");
  EXPECT_EQ(services::Haptics::Current()->LastPlayed(), services::HapticPreset::LightImpact);
  // A gun that was not bought moves the price as well, from 6 to 12, so the button has to follow
  // the counter and not just its own clicks.
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));  // a reward
  EXPECT_EQ(price(), "<sprite name=BIGNUM_SOFT>12");

  FillGunCells();
  // Emptied after the cells are filled, so that the message found next can come only from the
  // refused click.
  testing::Journal().clear();
  buy->MyButton->Click();
  EXPECT_THAT(Messages(), ElementsAre("SID_NO_FREE_SLOTS 1.2"));
  EXPECT_EQ(price(), "<sprite name=BIGNUM_SOFT>12") << "the button keeps its price";
}

TEST_F(BoardScreenTest, SquadCellsShowTheirNumberUpgradeLevelAndUnit) {
  Start({}, {});
  // Target returns the base type; the cast gives null for a cell that is no squad cell, which the
  // first assertion catches before the texts are read.
  const auto cell = [this](std::int32_t a_index) { return dynamic_cast<UIEquipCell*>(Target(EQUIP, a_index)); };
  ASSERT_NE(cell(0), nullptr);
  // Titles count from 1 while indexes count from 0, so cell 5 reads 6.
  EXPECT_EQ(cell(0)->m_title->Text(), "SID_CELL 1");
  EXPECT_EQ(cell(5)->m_title->Text(), "SID_CELL 6");
  EXPECT_EQ(cell(0)->m_level->Text(), "1") << "no upgrade item";
  MainGameMode::Add(Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, "0", 1));
  // A number parser that stops at the first letter would read this id as 5 and raise the last
  // cell. That cell must keep level 1, whereas the single item with id "0" brings cell 0 to 2, one
  // more than the amount held.
  MainGameMode::Add(Ferrule::Item(Type::CELL_UPGRADE_MERGE_OBJECT, "5b", 4));  // no cell's id
  EXPECT_EQ(cell(0)->m_level->Text(), "2");
  EXPECT_EQ(cell(5)->m_level->Text(), "1");
  EXPECT_EQ(cell(3)->m_upgradeButton->m_index, 3);

  // The id is stored before the event is raised, so a listener finds the same unit whether it
  // reads the squad or the event's arguments.
  m_squad->m_unitIds[3] = "SKIN_07";
  m_squad->e_onNewUnitInSquad.Raise(nullptr, 3, "SKIN_07");
  Frames(2);
  EXPECT_TRUE(cell(3)->m_unitRarityBackground->Owner().ActiveSelf());
  EXPECT_EQ(cell(3)->m_unitRarityBackground->GetColor(), OrvaneConfigs::I()->GetRarityColors(1).first);
  EXPECT_FALSE(cell(2)->m_unitRarityBackground->Owner().ActiveSelf()) << "only the slot that changed";
}

TEST_F(BoardScreenTest, ACellViewShowsItsUnitsDamageInTheSquadAndItsAttributeOnTheBoard) {
  Start({4}, {});
  m_squad->SetUnitDamage(0, 1234);
  UICellItem* view = View(EQUIP, 0);
  // Redrawn by hand, so the check does not depend on a damage change redrawing the view.
  view->Refresh(view->CurrentItem());
  EXPECT_EQ(view->m_attributeIcon->Text(), "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_EQ(view->m_attributeValue->Text(), "1.23K") << "the unit's damage";
  EXPECT_FALSE(view->m_blackBorder->ActiveSelf());
  for (const auto& border : view->m_coloredBorders) EXPECT_EQ(border->GetColor(), engine::Color::White());

  // The same gun now stands on the board, where its value comes from its own attribute and no
  // longer from the unit: 1.23K gives way to 48 + 20 + 2 = 70 for level 4. The borders change from
  // white to the rarity's second colour.
  DragOnto(view, Target(INVENTORY, 0));
  const auto [primary, secondary] = OrvaneConfigs::I()->GetRarityColors(*view->CurrentItem());
  EXPECT_EQ(view->m_attributeValue->Text(), "70") << "3·4² + 5·4 + 2 from the table";
  EXPECT_TRUE(view->m_blackBorder->ActiveSelf());
  EXPECT_EQ(view->m_background->GetColor(), primary);
  for (const auto& border : view->m_coloredBorders) EXPECT_EQ(border->GetColor(), secondary);
  EXPECT_FALSE(view->m_attributeTitle->Owner().ActiveSelf()) << "attributes have no title";
}

TEST_F(BoardScreenTest, APiecesViewShowsItsModifierWithTitleAndPicksItsPictureByIndex) {
  Start({}, {});
  engine::SceneObject* object = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM, &m_screen->Owner());
  UICellItem* view = object->GetComponent<UICellItem>();
  // Without an item (an empty slot of a leaderboard row) no picture without a sprite shows.
  view->BeginPlay(std::shared_ptr<Ferrule::Item>());
  EXPECT_FALSE(view->m_icon->Enabled()) << "an icon without a sprite draws a white square";
  // Amount 1 and max 3 differ on purpose: the picture index is expected to be 3, so using the
  // amount would show up as a wrong address.
  const Ferrule::Item piece(Type::EQUIPMENT, "FORGE_1", 1, 3);
  view->Refresh(piece);
  EXPECT_TRUE(view->m_icon->Enabled());
  // A modifier is shown as its gain over 1: 1.05 is five hundredths above it and reads +5.0%.
  EXPECT_EQ(view->m_attributeValue->Text(), "+5.0%") << "modifier 1.05";
  EXPECT_EQ(view->m_attributeIcon->Text(), "<sprite name=ATTRIBUTE_DAMAGE>");
  EXPECT_TRUE(view->m_attributeTitle->Owner().ActiveSelf());
  EXPECT_EQ(view->m_attributeTitle->Text(), "SID_ATTRIBUTE_DAMAGE");
  EXPECT_EQ(view->SpriteAddress(), OrvaneStatics::UIEquipmentAddressableSpritePath(&piece, 3)) << "a piece's index is max";
  // Here the amount is 35 and max is again 3, which turns the choice around: for a gun the picture
  // follows the amount.
  const Ferrule::Item gun(Type::EQUIPMENT, Id::MERGE_OBJECT, 35, 3);
  view->Refresh(gun);
  EXPECT_EQ(view->SpriteAddress(), OrvaneStatics::UIEquipmentAddressableSpritePath(&gun, 35)) << "a gun's is its level";
  // Shows that indexes 35 and 3 lead to different addresses, without which the check before it
  // could pass with the wrong index.
  EXPECT_NE(view->SpriteAddress(), OrvaneStatics::UIEquipmentAddressableSpritePath(&gun, 3));

  // One punch at a time: a redraw during it starts none.
  Frames(20);
  // The redraws above may have started a punch of their own; it has to be over, or the next check
  // would see the old one.
  ASSERT_FALSE(view->PunchInProgress());
  view->Refresh(gun);
  EXPECT_TRUE(view->PunchInProgress());
  Frames(6);  // 0.1 s
  view->Refresh(gun);
  // 16 frames have passed since the first redraw but only 10 since the second. A punch restarted
  // by the second would be just those 10 frames old, so finding none running shows that the first
  // one was left to finish.
  Frames(10);  // 0.27 s after the first
  EXPECT_FALSE(view->PunchInProgress()) << "the second redraw did not start another";
}

}  // namespace
}  // namespace game
