// The board of cells: where new items land, what a purchase costs and refuses, counters that
// come from elsewhere, the double buy, the base-level upgrade, the highest level per kind,
// levelling and setting single cells, and what saves the game.

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/bignum/big_num_store.h"
#include "framework/bignum/big_num_json.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/cells/cells_table.h"
#include "game/economy/testing/board_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using EType = EquipmentData::EType;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr ECellType EQUIP = ECellType::EQUIP;
constexpr ECellType INVENTORY = ECellType::INVENTORY;

// Fills whatever cell the search reports and asks again until it finds none, which lays bare the
// whole search order. The squad starts at its lower middle, (6 - 1) / 2 = 2 for six cells and (4 -
// 1) / 2 = 1 for four, then alternates right and left; the board follows from its first cell.
TEST(CellsSearchTest, FreeCellsAreFoundFromTheMiddleOfTheSquadOutwardThenOnTheBoardInOrder) {
  struct Case {
    std::int32_t equip;
    std::int32_t inventory;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {6, 2, {"EQUIP 2", "EQUIP 3", "EQUIP 1", "EQUIP 4", "EQUIP 0", "EQUIP 5", "INVENTORY 0", "INVENTORY 1"}},
      {4, 1, {"EQUIP 1", "EQUIP 2", "EQUIP 0", "EQUIP 3", "INVENTORY 0"}},
      {1, 0, {"EQUIP 0"}},
      {0, 3, {"INVENTORY 0", "INVENTORY 1", "INVENTORY 2"}},
  };
  for (const Case& c : cases) {
    CellsTable table;
    CellTypeLists& lists = table.FindOrAdd(EType::MERGE_OBJECT);
    lists.Add(INVENTORY, static_cast<std::size_t>(c.inventory));
    lists.Add(EQUIP, static_cast<std::size_t>(c.equip));  // placed before the board whatever the order
    std::vector<std::string> found;
    // Starts as neither list, so the INVENTORY expected after the loop has to come from the search
    // itself, even in the case without board cells.
    ECellType type = ECellType::NONE;
    std::int32_t index = 0;
    while (CellsControllerExtensions::HasFreeSlot(&table, EType::MERGE_OBJECT, type, index)) {
      found.push_back(CellTypeName(type) + " " + std::to_string(index));
      (*lists.Find(type))[static_cast<std::size_t>(index)] = std::make_shared<Ferrule::Item>();
      // Also ends the loop if the search keeps reporting a cell that was just filled.
      ASSERT_LE(found.size(), c.order.size()) << "a filled cell was found free";
    }
    EXPECT_EQ(found, c.order) << c.equip << " squad cells, " << c.inventory << " board cells";
    EXPECT_EQ(type, INVENTORY) << "a full board answers INVENTORY -1";
    EXPECT_EQ(index, -1);
  }
  ECellType type = EQUIP;
  std::int32_t index = 0;
  CellsTable table;
  EXPECT_FALSE(CellsControllerExtensions::HasFreeSlot(&table, EType::FORGE_1, type, index)) << "a kind without cells";
  // A null table is what the board passes before its begin play.
  EXPECT_FALSE(CellsControllerExtensions::HasFreeSlot(nullptr, EType::FORGE_1, type, index));
}

class CellsControllerTest : public testing::BoardTest {
 protected:
  // Sets the balance exactly, whatever the new game granted. Zero is skipped on both sides, since
  // removing from a number that was never held fails.
  void SetSoft(long a_amount) {
    const mpz_class held = MainGameMode::GetBigNumAmount(Id::SOFT);
    if (held > 0) MainGameMode::Remove(Ferrule::BigNum(Id::SOFT, held));
    if (a_amount > 0) MainGameMode::Add(Ferrule::BigNum(Id::SOFT, a_amount), true);
  }
};

TEST_F(CellsControllerTest, ANewGameStartsWithTheInitialGunInSquadCellZeroAndBuysIntoTheSquadFirst) {
  StartBoard();
  EXPECT_EQ(Levels(EQUIP), "1 - - - - -");
  EXPECT_EQ(Levels(INVENTORY), "- - - - - - - - - - - - - - -");
  // The 50 SOFT of a new game would run out at the fifth purchase: 0 + 6 + 12 + 18 leaves 14 and
  // the next costs 24. The seven together cost 126.
  SetSoft(1000);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP), "1 1 1 1 1 1") << "cells 2, 3, 1, 4, 5 after the initial gun in 0";
  EXPECT_EQ(Levels(INVENTORY), "1 1 - - - - - - - - - - - - -");
  // A gun landing in the squad is reported twice, as equipped and then as new; one landing on the
  // board is reported as new alone.
  EXPECT_THAT(Events(), ElementsAre("equip EQUIP 2 EQUIPMENT/MERGE_OBJECT 1", "new EQUIP 2 EQUIPMENT/MERGE_OBJECT 1",
                                    "equip EQUIP 3 EQUIPMENT/MERGE_OBJECT 1", "new EQUIP 3 EQUIPMENT/MERGE_OBJECT 1",
                                    "equip EQUIP 1 EQUIPMENT/MERGE_OBJECT 1", "new EQUIP 1 EQUIPMENT/MERGE_OBJECT 1",
                                    "equip EQUIP 4 EQUIPMENT/MERGE_OBJECT 1", "new EQUIP 4 EQUIPMENT/MERGE_OBJECT 1",
                                    "equip EQUIP 5 EQUIPMENT/MERGE_OBJECT 1", "new EQUIP 5 EQUIPMENT/MERGE_OBJECT 1",
                                    "new INVENTORY 0 EQUIPMENT/MERGE_OBJECT 1", "new INVENTORY 1 EQUIPMENT/MERGE_OBJECT 1"));
  // The initial gun is not a purchase: eight guns lie in the cells, seven are counted.
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 7);
}

TEST_F(CellsControllerTest, APurchasePaysTheRisingPriceInSoftAndCountsItself) {
  StartBoard();
  // Prices 6·n·⌊1.035^n⌋: 0, 6, 12, 18 for the first purchases; the new game holds 50 SOFT.
  std::vector<std::string> order;
  // Writes three different hub events into one list, so that their order relative to one another
  // can be compared.
  struct Recorder : engine::Component {
    std::vector<std::string>* order = nullptr;
    void OnBig(Ferrule::BigNum& a_num, const Ferrule::BigNum& a_delta) {
      // A payment arrives as a negative change and is negated to read as a price. The mpz_class
      // wrapper turns the GMP expression into a number that has get_str.
      order->push_back("pay " + a_num.id + " " + mpz_class(-a_delta.amount).get_str());
    }
    void OnItem(Ferrule::Item& a_item, std::int32_t a_delta, bool) {
      order->push_back("count " + a_item.id + " +" + std::to_string(a_delta));
    }
    void OnNew(const Ferrule::Item&, ECellType a_type, std::int32_t a_index) {
      order->push_back("place " + CellTypeName(a_type) + " " + std::to_string(a_index));
    }
  };
  Recorder* recorder = engine::SceneObject::Create("Order")->AddComponent<Recorder>();
  recorder->order = &order;
  // Subscribed after StartBoard, hence behind the board: its "place" entry precedes the "count"
  // entry of the same counter change.
  GameWideEvents::e_onBigNumChange.Add(recorder, &Recorder::OnBig);
  GameWideEvents::e_onItemChange.Add(recorder, &Recorder::OnItem);
  GameWideEvents::e_onNewItemToCell.Add(recorder, &Recorder::OnNew);

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), 50 - 6 - 12);
  // The board places the gun inside the counter's change, before listeners that came later.
  EXPECT_THAT(order, ElementsAre("place EQUIP 2", "count MERGE_OBJECT +1", "pay SOFT 6", "place EQUIP 3",
                                 "count MERGE_OBJECT +1", "pay SOFT 12", "place EQUIP 1", "count MERGE_OBJECT +1"))
      << "the first one is free: no payment at all";
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(CellsControllerTest, TheFirstGunIsFreeEvenWithoutAnyStoredSoft) {
  // A player whose stored numbers never held SOFT.
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_BIGNUM_STORE, Ferrule::BigNumStore());
  StartBoard();
  // Confirms the setup: the start must not have granted SOFT on top of the stored record, or the
  // free purchase would prove nothing.
  ASSERT_EQ(MainGameMode::Live()->BigStore()->Get(Id::SOFT).amount, 0);
  EXPECT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP), "1 - 1 - - -");
  // The first purchase raised the counter to 1, so the price is now 6·1·⌊1.035⌋ = 6 against a
  // balance of 0.
  EXPECT_FALSE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT)) << "the second costs 6";
  EXPECT_THAT(Messages(), ElementsAre("SID_NOT_ENOUGH_RESOURCES 1.2"));
}

// One refused purchase: the SOFT held, whether the gun cells are full, and the message with its
// display time that must be the sole one shown. The last field tells a refusal for lack of cells,
// which raises the hub event, from one for lack of money, which does not.
struct RefusedPurchase {
  const char* what;
  long soft;
  bool fullBoard;
  const char* message;
  std::size_t noFreeSlotEvents;
};

class RefusedPurchaseTest : public CellsControllerTest, public ::testing::WithParamInterface<RefusedPurchase> {};

TEST_P(RefusedPurchaseTest, ChangesNothingButSaysSo) {
  const RefusedPurchase& c = GetParam();
  StartBoard();
  // The grant also places a gun, so it has to come before the cells are filled and before the
  // journal is cleared.
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));  // one bought: the next costs 6
  if (c.fullBoard) FillGunCells();
  SetSoft(c.soft);
  struct Listener : engine::Component {
    std::vector<EType> seen;
    void On(EType a_type) { seen.push_back(a_type); }
  };
  Listener* listener = engine::SceneObject::Create("Listener")->AddComponent<Listener>();
  GameWideEvents::e_onNoFreeSlots.Add(listener, &Listener::On);
  // Both lists in one string, so a gun that moved between them would show up as well.
  const std::string before = Levels(EQUIP) + " | " + Levels(INVENTORY);
  // Drops what the setup reported, leaving the journal to the refused purchase.
  testing::Journal().clear();

  EXPECT_FALSE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP) + " | " + Levels(INVENTORY), before);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), c.soft);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 1);
  EXPECT_THAT(Messages(), ElementsAre(c.message));
  EXPECT_EQ(listener->seen.size(), c.noFreeSlotEvents);
}

// The first case is one SOFT short of the price of 6. In the last one both reasons apply and the
// full board must win, because free cells are tested before the price.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPurchaseTest,
    ::testing::Values(RefusedPurchase{"too little SOFT for the second gun", 5, false, "SID_NOT_ENOUGH_RESOURCES 1.2", 0},
                      RefusedPurchase{"every cell filled", 1000, true, "SID_NO_FREE_SLOTS 1.2", 1},
                      RefusedPurchase{"every cell filled and no SOFT", 0, true, "SID_NO_FREE_SLOTS 1.2", 1}));

TEST_F(CellsControllerTest, OtherKindsArePaidInPartsAtTheirOwnCurve) {
  // Forged kinds have no cost curve in the shipped table; give FORGE_1 one: 3·n·⌊1^n⌋ PARTS.
  Configs().equipment.equipmentCostFunctions->resize(3);
  (*Configs().equipment.equipmentCostFunctions)[2] = Ferrule::QuadraticFunction{3.0f, 1.0f, 0.0f};
  StartBoard();
  // At a count of 0 the price would be 3·0 = 0 and no payment could be seen; one counted piece
  // makes it 3·1·⌊1^1⌋ = 3.
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, "FORGE_1", 1));
  EXPECT_EQ(OrvaneStatics::GetEquipmentCost(EType::FORGE_1), Ferrule::BigNum(Id::PARTS, 3));
  // The piece has to go because FORGE_1 has a single cell: with it filled, the purchase would be
  // refused for lack of room.
  Cells().RemoveItemFromSlot(EType::FORGE_1, EQUIP, 0);  // the counter above placed a piece
  const mpz_class parts = MainGameMode::GetBigNumAmount(Id::PARTS);
  const mpz_class soft = MainGameMode::GetBigNumAmount(Id::SOFT);
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::FORGE_1));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS), parts - 3);
  // The currency belongs to the kind, so the SOFT balance must stay untouched.
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), soft);
  const Ferrule::Item* piece = Cells().GetEquippedItem(EType::FORGE_1, 0);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(*piece, Ferrule::Item(Type::EQUIPMENT, "FORGE_1", 0, 0)) << "bought pieces of other kinds start at level 0";
}

TEST_F(CellsControllerTest, CountersGrantedFromElsewherePlaceGunsAtTheBaseLevelAndDropWhatFindsNoCell) {
  StartBoard();
  // Raises the base level before the cells are filled, so the guns granted later start at 1 + 2 =
  // 3.
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 2));
  // Leaves the last board cell as the one free place, so of three granted guns one lands and two
  // are dropped.
  FillGunCells({{INVENTORY, 14}});
  ClearEvents();
  m_log.Clear();
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 3));
  EXPECT_THAT(Events(), ElementsAre("new INVENTORY 14 EQUIPMENT/MERGE_OBJECT 3")) << "base level 2 + 1";
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 3) << "the counter keeps its increase";
  EXPECT_TRUE(m_log.Contains(
      "2 new Item: EQUIPMENT/MERGE_OBJECT [3/0] found no free cell and were dropped; the purchases stay counted"));

  m_log.Clear();
  // The removal itself succeeds and leaves a count of 2, the number in the logged text. The board
  // merely reports the fall and takes no gun away.
  ASSERT_TRUE(MainGameMode::Remove(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1)));
  EXPECT_TRUE(m_log.Contains("Something went wrong here! Please fix it! Item: EQUIPMENT_COUNTER/MERGE_OBJECT [2/0]"));
  // The events were not cleared since the grant, so the one entry is still the gun placed then.
  EXPECT_EQ(Events().size(), 1u) << "a falling counter places nothing";
}

TEST_F(CellsControllerTest, OwningTheAutomaticBuyGivesOneChanceInTenOfASecondGun) {
  Ferrule::testing::ScriptedRandom random({0.09f, 0.10f, 0.5f});  // draws 10, 11, 51 in 1..100
  StartBoard();
  Cells().m_random = &random;
  SetSoft(1000);
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP), "1 - 1 - - -") << "without the automatic buy nothing is drawn";
  // Ownership is checked before drawing, so the scripted values are still unused when the
  // automatic buy arrives.
  EXPECT_TRUE(random.Draws().empty());

  MainGameMode::Add(Ferrule::Item(Type::INAPP, Type::AUTO_BUY, 1));
  // The purchased gun takes squad cell 3 and its free copy cell 1, the next two in the search
  // order.
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP), "1 1 1 1 - -") << "a draw of 10 doubles";
  EXPECT_THAT(Messages(), ElementsAre("SID_DOUBLE_BUY_EVENT 1.2"));
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  ASSERT_TRUE(Cells().AddEquipmentCounterItem(EType::MERGE_OBJECT));
  EXPECT_EQ(Levels(EQUIP), "1 1 1 1 1 1") << "draws of 11 and 51 do not";
  // Four purchases but three draws: the first came before ownership, and the free copy did not
  // roll again.
  ASSERT_EQ(random.Draws().size(), 3u);
  EXPECT_EQ(random.Draws()[0].min, 1);
  // The bound is exclusive, so 100 is the highest possible draw and 10 hits make one chance in
  // ten.
  EXPECT_EQ(random.Draws()[0].max, 101);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 4) << "the free copy is not counted";
}

// The upgrade adds its change to the level a gun has instead of setting it to the base: 1, 4, 7
// and 2 become 2, 5, 8 and 3. The highest level follows the best gun, wherever it lies.
TEST_F(CellsControllerTest, RaisingTheBaseLevelRaisesEveryGunAndTheHighestLevel) {
  StartBoard();
  PutGun(EQUIP, 3, 4);
  PutGun(INVENTORY, 0, 7);
  PutGun(INVENTORY, 14, 2);
  ClearEvents();
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 1));
  EXPECT_EQ(Levels(EQUIP), "2 - - 5 - -");
  EXPECT_EQ(Levels(INVENTORY), "8 - - - - - - - - - - - - - 3");
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, Id::MERGE_OBJECT), 8);
  // Squad cells are worked through before board cells, and within the squad "equip" precedes
  // "update". Empty cells report nothing.
  EXPECT_THAT(Events(), ElementsAre("equip EQUIP 0 EQUIPMENT/MERGE_OBJECT 2", "update EQUIP 0 EQUIPMENT/MERGE_OBJECT 2",
                                    "equip EQUIP 3 EQUIPMENT/MERGE_OBJECT 5", "update EQUIP 3 EQUIPMENT/MERGE_OBJECT 5",
                                    "update INVENTORY 0 EQUIPMENT/MERGE_OBJECT 8",
                                    "update INVENTORY 14 EQUIPMENT/MERGE_OBJECT 3"));

  MainGameMode::Add(Ferrule::Item(Type::ARTIFACT, Id::MERGE_OBJECT_LEVEL, 2));
  EXPECT_EQ(Levels(EQUIP), "4 - - 7 - -") << "artifacts count the same";
  // The best gun goes from 8 to 10, though it lies on the board and not in the squad.
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, Id::MERGE_OBJECT), 10);
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::DAMAGE, 1));
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 0));
  EXPECT_EQ(Levels(EQUIP), "4 - - 7 - -") << "other upgrades and a change of 0 raise nothing";
}

TEST_F(CellsControllerTest, SingleCellOperationsRefuseCellsThatDoNotExist) {
  StartBoard();
  struct Case {
    EType kind;
    ECellType type;
    std::int32_t index;
  };
  // The first entry is an existing cell that is empty; the others name a cell, list or kind that
  // is not there.
  const Case refused[] = {
      {EType::MERGE_OBJECT, EQUIP, 1},       // empty
      {EType::MERGE_OBJECT, EQUIP, -1},      // before the list
      {EType::MERGE_OBJECT, EQUIP, 6},       // after it
      {EType::MERGE_OBJECT, INVENTORY, 15},  // after it
      {EType::MERGE_OBJECT, ECellType::NONE, 0},
      {EType::TBA_3, EQUIP, 0},  // a kind without cells
      {EType::FORGE_1, INVENTORY, 0},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(EquipmentData::NameOf(c.kind) + " " + CellTypeName(c.type) + " " + std::to_string(c.index));
    EXPECT_FALSE(Cells().UpdateItemInSlot(c.kind, c.type, c.index, 1));
    EXPECT_EQ(Cells().GetItemInSlot(c.kind, c.type, c.index), nullptr);
    // GetEquippedItem looks into EQUIP cells alone, so the cases of other types do not apply to
    // it.
    if (c.type == EQUIP) {
      EXPECT_EQ(Cells().GetEquippedItem(c.kind, c.index), nullptr);
    }
    // Index 1 is the empty but existing squad cell. Setting an item there would succeed, so that
    // case is left out.
    if (c.index != 1) {
      const Ferrule::Item piece(Type::EQUIPMENT, EquipmentData::NameOf(c.kind), 3);
      EXPECT_FALSE(Cells().SetItemInSlot(c.type, piece, c.index));
    }
  }
  EXPECT_FALSE(Cells().SetItemInSlot(EQUIP, Ferrule::Item(Type::EQUIPMENT, "SWORD", 3), 0)) << "no kind of that name";
  // Covers the whole run above: a refused operation must not raise an event either.
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(Levels(EQUIP), "1 - - - - -");
}

TEST_F(CellsControllerTest, TheForgeEquipsAPieceAndTheHighestLevelOnlyRises) {
  StartBoard();
  ASSERT_EQ(Cells().GetEquippedItem(EType::FORGE_3, 0), nullptr);
  Ferrule::Item piece(Type::EQUIPMENT, "FORGE_3", 12, 4);
  ASSERT_TRUE(Cells().SetItemInSlot(EQUIP, piece, 0));
  piece.amount = 99;  // the board keeps its own copy
  ASSERT_NE(Cells().GetEquippedItem(EType::FORGE_3, 0), nullptr);
  EXPECT_EQ(*Cells().GetEquippedItem(EType::FORGE_3, 0), Ferrule::Item(Type::EQUIPMENT, "FORGE_3", 12, 4));
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, "FORGE_3"), 12);

  // Setting replaces the worn piece without comparing levels; the comparison applies to the stored
  // highest level alone.
  ASSERT_TRUE(Cells().SetItemInSlot(EQUIP, Ferrule::Item(Type::EQUIPMENT, "FORGE_3", 5, 1), 0));
  EXPECT_EQ(Cells().GetEquippedItem(EType::FORGE_3, 0)->amount, 5) << "a lower piece replaces the worn one";
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, "FORGE_3"), 12) << "the highest level stays";
  // The worn piece is at 5, so ten levels bring it to 15. That passes the stored 12, and the store
  // receives the missing 3.
  ASSERT_TRUE(Cells().UpdateItemInSlot(EType::FORGE_3, EQUIP, 0, 10));
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, "FORGE_3"), 15);
  EXPECT_THAT(Events(), ElementsAre("equip EQUIP 0 EQUIPMENT/FORGE_3 12", "update EQUIP 0 EQUIPMENT/FORGE_3 12",
                                    "equip EQUIP 0 EQUIPMENT/FORGE_3 5", "update EQUIP 0 EQUIPMENT/FORGE_3 5",
                                    "equip EQUIP 0 EQUIPMENT/FORGE_3 15", "update EQUIP 0 EQUIPMENT/FORGE_3 15"));
}

TEST_F(CellsControllerTest, LevelsSaturateInsteadOfOverflowing) {
  StartBoard();
  // One below the largest level, so adding 5 would pass the 32-bit range by 4.
  PutGun(INVENTORY, 0, std::numeric_limits<std::int32_t>::max() - 1);
  // Cleared after the setup, so the error found below comes from the clamped level change.
  m_log.Clear();
  ASSERT_TRUE(Cells().UpdateItemInSlot(EType::MERGE_OBJECT, INVENTORY, 0, 5));
  EXPECT_EQ(Gun(INVENTORY, 0)->amount, std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(m_log.Errors().empty());
}

TEST_F(CellsControllerTest, PlacementsAndLevelChangesSaveTheBoardButRemovalsAloneDoNot) {
  StartBoard();
  // Reads the stored record anew at each call, so comparing two results shows whether a save
  // happened between them.
  const auto stored = [this] { return StoredRecord(Constants::SaveKey::CELLS); };
  EXPECT_EQ(stored(), "") << "a new board is first written at the next save";
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  const std::string afterPurchase = stored();
  EXPECT_NE(afterPurchase, "");
  // Cell 2 is where the purchase above placed its gun, so this removal does change the board, yet
  // the stored record must stay the same.
  Cells().RemoveItemFromSlot(EType::MERGE_OBJECT, EQUIP, 2);
  EXPECT_EQ(stored(), afterPurchase);
  Cells().UpdateItemInSlot(EType::MERGE_OBJECT, EQUIP, 0, 1);
  // The level change brings the save, and with it the earlier removal reaches the stored record.
  EXPECT_NE(stored(), afterPurchase);
}

}  // namespace
}  // namespace game
