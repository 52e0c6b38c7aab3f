/*
 * Drives a ForgeController through forges, equips and sales in a faked game and checks what they
 * leave behind: parts, forge count, the waiting piece, saves and raised events. Pushed units
 * decide the random draws, and draws with nothing pushed give 0. A generated forge uses its units
 * in a fixed order: free-forge roll, kind, rarity, level, sprite. Because a waiting piece blocks
 * the next forge, a test that forges several times must sell or equip in between. A few tests call
 * ForgeRules directly for the comparison and the automatic forging switches.
 */
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"

#include <gmock/gmock.h>

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/forge/testing/forge_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using Ferrule::Item;
using Kind = EquipmentData::EType;
using testing::Journal;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

class ForgeControllerTest : public testing::ForgeTest {
 protected:
  // The empty queue makes forges generate their pieces; a test that wants scripted ones calls
  // UseQueue again with its own list.
  ForgeControllerTest() {
    UseQueue({});
    Start();
  }
  // This counter also picks the scripted piece, so a test that changes it changes what the next
  // forge gives.
  std::int32_t Forged() const { return MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT); }
  // Switches on two things at once: the chance of a free forge and, unless paused, the immediate
  // sale of pieces no better than the worn one.
  void OwnAutoForge() { MainGameMode::Add(Item(Type::INAPP, "AUTO_FORGE", 1)); }
};

TEST_F(ForgeControllerTest, AForgeSpendsOnePartCountsItselfAndPutsThePieceUpForSale) {
  GiveParts(2);
  Forge().Forge();
  EXPECT_EQ(Parts(), 1);
  EXPECT_EQ(Forged(), 1);
  // Nothing worn and a draw of 0 everywhere: the first kind, rarity 0, level 1, sprite 1.
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_1", 1, 1)));
  EXPECT_EQ(Forge().NewForgedItem(), Forge().ItemForSale());
  // A forge entry reads kind, level/sprite; a sell entry gives the currency and the profit before
  // the multiplier.
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_1 1/1"));
}

TEST_F(ForgeControllerTest, AForgeWhileAPieceWaitsOrWithoutPartsChangesNothing) {
  GiveParts(1);
  Forge().Forge();
  const std::optional<Item> waiting = Forge().ItemForSale();
  GiveParts(1);
  // Parts and count alone would not show a roll made before the check for a waiting piece.
  // Comparing the number of draws proves that the check comes first, so a blocked forge does not
  // shift later random results.
  const std::size_t draws = m_random.Draws().size();
  Forge().Forge();
  EXPECT_EQ(Parts(), 1);
  EXPECT_EQ(Forged(), 1);
  EXPECT_EQ(Forge().ItemForSale(), waiting);
  EXPECT_EQ(m_random.Draws().size(), draws) << "the second forge drew nothing";

  // The waiting piece has to go first, otherwise it would block the next forge and the lack of
  // parts would not be what is tested.
  Forge().SellItem();
  MainGameMode::Remove(Ferrule::BigNum("PARTS", 1));
  Forge().Forge();
  EXPECT_FALSE(Forge().ItemForSale()) << "no part to pay with";
  EXPECT_EQ(Forged(), 1);
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_1 1/1", "sell SOFT 0"));
}

TEST_F(ForgeControllerTest, TheScriptedQueueGivesItsPiecesByForgeCountAndResumesWhereEarlierPlayLeftIt) {
  // The forge count before a forge is the index into this list: count 0 gives the first piece,
  // count 1 the second, and count 2 is past the end.
  UseQueue({Piece("FORGE_2", 2, 3), Piece("FORGE_3", 4, 7)});
  GiveParts(10);
  std::vector<Item> pieces;
  for (int forge = 0; forge < 3; ++forge) {
    Forge().Forge();
    pieces.push_back(*Forge().ItemForSale());
    Forge().SellItem();
  }
  EXPECT_EQ(pieces[0], Piece("FORGE_2", 2, 3));
  EXPECT_EQ(pieces[1], Piece("FORGE_3", 4, 7));
  EXPECT_EQ(pieces[2], Piece("FORGE_1", 1, 1)) << "past the queue the piece is generated";

  // A player who forged once before this run gets the second scripted piece next.
  MainGameMode::Remove(Item(Type::FORGE, Id::COUNT, Forged()));
  MainGameMode::Add(Item(Type::FORGE, Id::COUNT, 1));
  Forge().Forge();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_3", 4, 7)));
}

TEST_F(ForgeControllerTest, TheBoughtAutomaticForgeMakesOneForgeInTenFree) {
  struct Case {
    bool owned;
    float roll;  // the unit of the draw in [1, 101)
    bool free;
  };
  // 0 draws 1, 0.09 draws 10 and 0.1 draws 11.
  const Case cases[] = {{true, 0.0f, true}, {true, 0.09f, true}, {true, 0.1f, false}, {false, 0.0f, false}};
  for (const Case& test : cases) {
    if (test.owned) MainGameMode::Add(Item(Type::INAPP, "AUTO_FORGE", 1));
    MainGameMode::Add(Item(Type::AUTO_FORGE_PAUSE, Id::FORGE, 1));  // keeps the piece from being discarded
    GiveParts(1);
    // Only the free-forge roll gets a chosen unit. The roll is the first draw of a forge, so the
    // piece itself is generated from draws of 0.
    m_random.PushUnits({test.roll});
    Forge().Forge();
    EXPECT_TRUE(Forge().ItemForSale());
    EXPECT_EQ(Parts(), test.free ? 1 : 0) << "owned " << test.owned << " roll " << test.roll;
    // Each case must start clean: a piece left waiting would block the next forge, a part saved by
    // a free forge would upset the next count, and ownership would leak into the case without it.
    Forge().SellItem();
    MainGameMode::Remove(Ferrule::BigNum("PARTS", Parts()));
    MainGameMode::Remove(Item(Type::INAPP, "AUTO_FORGE", MainGameMode::GetItemAmount(Type::INAPP, "AUTO_FORGE")));
  }
  // A free forge needs no parts at all.
  OwnAutoForge();
  // The parts are at 0 here and no unit is pushed, so the roll draws 1, which is within the free
  // 10.
  Forge().Forge();
  EXPECT_TRUE(Forge().ItemForSale());
}

TEST_F(ForgeControllerTest, EquippingOverNothingLeavesNothingForSaleAndOverAWornPieceOffersTheWornOne) {
  GiveParts(2);
  Forge().Forge();
  std::optional<Item> current, previous;
  // Drops what the journal has gathered so far, so that it shows only the writes of the equip.
  Journal().clear();
  ASSERT_TRUE(Forge().EquipItem(current, previous));
  EXPECT_THAT(current, Optional(Piece("FORGE_1", 1, 1)));
  EXPECT_FALSE(previous);
  EXPECT_FALSE(Forge().ItemForSale());
  EXPECT_THAT(Forge().NewForgedItem(), Optional(Piece("FORGE_1", 1, 1))) << "an equip keeps the last forged piece";
  EXPECT_THAT(Journal(), ElementsAre("cells.set FORGE_1", "cells.save", "boosts.save")) << "placed, then saved";

  // Worn level 1: levels -1 .. 4 meet the band 1 .. 5, and the draw takes level 3.
  m_random.PushUnits({0.5f, 0.0f, 0.0f, 0.99f});
  // The range [1, 4) holds three levels, so the unit 0.99 gives 1 + floor(0.99 × 3) = 3. The 0.5
  // in front goes to the free-forge roll, which is drawn even when the automatic forge is not
  // owned.
  Forge().Forge();
  const Item better = *Forge().ItemForSale();
  ASSERT_EQ(better.amount, 3);
  ASSERT_TRUE(Forge().EquipItem(current, previous));
  EXPECT_EQ(current, better);
  EXPECT_THAT(previous, Optional(Piece("FORGE_1", 1, 1)));
  EXPECT_EQ(Forge().ItemForSale(), previous) << "the worn piece is now the one for sale";
  // The board must hold the new piece while the old one is for sale; if both places held the same
  // piece, it could be worn and sold.
  EXPECT_EQ(*m_fakes.cells->GetEquippedItem(Kind::FORGE_1, 0), better);

  const Ferrule::BigNum flat = OrvaneStatics::GetEquipmentSellProfit();
  EXPECT_THAT(Forge().SellItem(), Optional(flat)) << "the displaced piece earns the same flat profit";
  EXPECT_FALSE(Forge().ItemForSale());
  EXPECT_FALSE(Forge().NewForgedItem());
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_1 1/1", "equip FORGE_1 1 over none", "forge FORGE_1 3/1",
                                    "equip FORGE_1 3 over 1", "sell SOFT 0"));
}

TEST_F(ForgeControllerTest, AnEquipTheBoardRefusesKeepsThePieceForSaleAndStillSaves) {
  UseQueue({Piece("FORGE_2", 2, 3)});
  GiveParts(1);
  Forge().Forge();
  // Destroying the fake board is what makes the equip fail; the piece was forged before that, so
  // it is already waiting.
  engine::Destroy(m_fakes.cells.Get(), true);  // no board to equip into
  Journal().clear();
  // Both outputs start with an unrelated piece, so the checks below prove that a refused equip
  // empties them instead of leaving old values for the caller to read.
  std::optional<Item> current = Piece("FORGE_6", 9), previous = Piece("FORGE_6", 9);
  EXPECT_FALSE(Forge().EquipItem(current, previous));
  EXPECT_FALSE(current);
  EXPECT_FALSE(previous);
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_2", 2, 3)));
  // The cells have no entry because their store is gone; the remaining stores are still written.
  EXPECT_THAT(Journal(), ElementsAre("boosts.save"));
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_2 2/3")) << "no equip event";
  EXPECT_TRUE(Forge().SellItem()) << "and it can still be sold";
}

TEST_F(ForgeControllerTest, EquippingOrSellingWithNothingForSaleDoesNothing) {
  std::optional<Item> current, previous;
  Journal().clear();
  EXPECT_FALSE(Forge().EquipItem(current, previous));
  EXPECT_FALSE(Forge().SellItem());
  EXPECT_THAT(Journal(), IsEmpty()) << "nothing saved";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), 0);
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(ForgeControllerTest, TheSaleProfitIsAQuarterOfTheNextGunAndGetsTheIncomeMultiplier) {
  MainGameMode::Add(Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 12));
  MainGameMode::Add(Item(Type::BOOST, Id::SOFT, 1));  // doubles the soft income
  const Ferrule::BigNum flat = OrvaneStatics::GetEquipmentSellProfit();
  // In a new game the profit is 0, and the balance check below would then hold for whatever
  // multiplier was applied.
  ASSERT_GT(flat.amount, 1);
  EXPECT_EQ(flat.amount, OrvaneStatics::GetEquipmentCost(Kind::MERGE_OBJECT).amount / 4);
  GiveParts(1);
  Forge().Forge();
  EXPECT_THAT(Forge().SellItem(), Optional(flat));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), flat.amount * 3);
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_1 1/1", "sell SOFT " + flat.amount.get_str()));
}

TEST_F(ForgeControllerTest, CompareLooksAtLevelsAgainstTheWornPieceOnly) {
  Wear(Kind::FORGE_3, 5);
  struct Case {
    Item piece;
    std::int32_t result;
  };
  // The second value of a piece is its sprite and must not count: level 5 with sprite 20 still
  // ties with the worn level 5. An empty cell loses to level 1, and an id that names no kind
  // compares as 0 even at level 99.
  const Case cases[] = {
      {Piece("FORGE_3", 6, 1), 1},  {Piece("FORGE_3", 5, 20), 0}, {Piece("FORGE_3", 4, 24), -1},
      {Piece("FORGE_2", 1, 1), 1},  {Piece("NOT_A_KIND", 99), 0},
  };
  for (const Case& test : cases) EXPECT_EQ(ForgeRules::Compare(test.piece), test.result) << test.piece.ToString();
}

TEST_F(ForgeControllerTest, AutomaticForgingOwnershipAndPause) {
  struct Case {
    std::int32_t seconds, bought, pause;
    bool on;
  };
  // Either remaining seconds or the purchase is enough to switch it on, and a pause overrides
  // both: 5 seconds alone is on, 5 seconds with the purchase and a pause is off.
  const Case cases[] = {{0, 0, 0, false}, {5, 0, 0, true}, {0, 1, 0, true}, {5, 1, 1, false}, {0, 1, 1, false}};
  for (const Case& test : cases) {
    // Add raises the stored amount, so the old amount is removed first to make it exactly the
    // case's value, 0 included.
    auto set = [](const char* a_type, const char* a_id, std::int32_t a_amount) {
      MainGameMode::Remove(Item(a_type, a_id, MainGameMode::GetItemAmount(a_type, a_id)));
      MainGameMode::Add(Item(a_type, a_id, a_amount));
    };
    set(Type::AUTO_FORGE, Id::FORGE, test.seconds);
    set(Type::INAPP, "AUTO_FORGE", test.bought);
    set(Type::AUTO_FORGE_PAUSE, Id::FORGE, test.pause);
    EXPECT_EQ(ForgeRules::IsAutoForgeEnabled(), test.on) << test.seconds << " " << test.bought << " " << test.pause;
    EXPECT_EQ(ForgeRules::IsAutoDiscardEnabled(), test.on);
  }
}

TEST_F(ForgeControllerTest, WithAutomaticForgingOnAPieceNoBetterThanTheWornOneIsSoldAtOnce) {
  // Against the worn level 4 these four levels are a tie, better, worse and, once paused, a tie
  // again.
  UseQueue({Piece("FORGE_2", 4), Piece("FORGE_2", 5), Piece("FORGE_2", 3), Piece("FORGE_2", 4)});
  Wear(Kind::FORGE_2, 4);
  OwnAutoForge();
  m_random.PushUnits({0.5f, 0.5f, 0.5f});  // no free forges
  GiveParts(4);
  Forge().Forge();
  EXPECT_FALSE(Forge().ItemForSale()) << "the same level as the worn piece";
  Forge().Forge();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_2", 5))) << "one level higher stays for sale";
  // The better piece was kept, so it must be sold by hand before the third forge can run.
  Forge().SellItem();
  Forge().Forge();
  EXPECT_FALSE(Forge().ItemForSale()) << "a lower level";

  MainGameMode::Add(Item(Type::AUTO_FORGE_PAUSE, Id::FORGE, 1));
  Forge().Forge();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_2", 4))) << "paused, the piece stays for sale";
  // The forge event comes before the automatic sale, so listeners hear of the piece even when it
  // is gone at once.
  EXPECT_THAT(Events(), ElementsAre("forge FORGE_2 4/1", "sell SOFT 0", "forge FORGE_2 5/1", "sell SOFT 0",
                                    "forge FORGE_2 3/1", "sell SOFT 0", "forge FORGE_2 4/1"));
}

TEST_F(ForgeControllerTest, TheAutomaticForgeLeavesForgingToTheScreenWhileItsButtonIsEnabled) {
  GiveParts(2);
  Forge().SetUIEnabled(true);
  // The two parts rule out a lack of payment as the reason why nothing is forged.
  Forge().AutoForge();
  EXPECT_FALSE(Forge().ItemForSale());
  Forge().SetUIEnabled(false);
  Forge().AutoForge();
  EXPECT_TRUE(Forge().ItemForSale());
  EXPECT_TRUE(ForgeRules::HasForgeCost());
  Forge().SellItem();
  Forge().Forge();
  EXPECT_FALSE(ForgeRules::HasForgeCost()) << "the last part is spent";
}

TEST_F(ForgeControllerTest, TheForgeLevelSumsUpgradesArtifactsAndBoughtLevelsAndShiftsTheRoll) {
  // With three rarities the 26 sprites give 8 levels per rarity step, hence the sprite ranges 1 ..
  // 7 and 8 .. 15 below.
  UseRarities({0, 10, 30});
  MainGameMode::Add(Item(Type::FORGE, Id::LEVEL, 4));
  MainGameMode::Add(Item(Type::UPGRADE, Id::EQUIPMENT_LEVEL, 5));
  EXPECT_EQ(ForgeController::GetForgeLevel(), 9);
  GiveParts(2);
  // Rarity draw 0.99: at level 9 rarity 0 for certain; one artifact level more makes it 10,
  // where rarity 1 takes the draws above 0.943.
  m_random.PushUnits({0.5f, 0.0f, 0.99f});
  Forge().Forge();
  EXPECT_EQ(Forge().ItemForSale()->max, 1) << "a sprite of rarity 0 (sprites 1 .. 7)";
  Forge().SellItem();
  MainGameMode::Add(Item(Type::ARTIFACT, Id::EQUIPMENT_LEVEL, 1));
  EXPECT_EQ(ForgeController::GetForgeLevel(), 10);
  m_random.PushUnits({0.5f, 0.0f, 0.99f});
  Forge().Forge();
  // The sprite is checked because the level would not show the band: with nothing worn the bounds
  // are [1, 3), and the band 8 .. 15 lies above them, so the level is held at 3.
  EXPECT_EQ(Forge().ItemForSale()->max, 8) << "the first sprite of rarity 1 (sprites 8 .. 15)";

  // The upgrade's 5 and the artifact's 1 still count, so the sum passes the 32-bit limit and has
  // to be clamped instead of wrapping to a negative level.
  MainGameMode::Add(Item(Type::FORGE, Id::LEVEL, std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(ForgeController::GetForgeLevel(), std::numeric_limits<std::int32_t>::max()) << "kept in range";
}

TEST_F(ForgeControllerTest, TheHubRelaysForgingEquippingAndSelling) {
  std::vector<std::string> relayed;
  GameWideEvents::e_onForgeItem.Add(this, 1, [&relayed](const Item& a_item) { relayed.push_back("forge " + a_item.id); });
  GameWideEvents::e_onForgeEquipItem.Add(this, 2, [&relayed](const Item& a_item, const Item* a_previous) {
    relayed.push_back("equip " + a_item.id + (a_previous ? " over a piece" : " over none"));
  });
  GameWideEvents::e_onSellForgeItem.Add(this, 3, [&relayed](const Ferrule::BigNum& a_profit) {
    relayed.push_back("sell " + a_profit.id);
  });
  GiveParts(2);
  Forge().Forge();
  std::optional<Item> current, previous;
  Forge().EquipItem(current, previous);
  Forge().Forge();
  Forge().SellItem();
  // The hub's events outlive this test and the listeners hold a reference to the local list, so
  // they must be removed here, with the same owner and number they were added with.
  GameWideEvents::e_onSellForgeItem.Remove(this, 3);
  GameWideEvents::e_onForgeEquipItem.Remove(this, 2);
  GameWideEvents::e_onForgeItem.Remove(this, 1);
  EXPECT_THAT(relayed, ElementsAre("forge FORGE_1", "equip FORGE_1 over none", "forge FORGE_1", "sell SOFT"));
}

TEST_F(ForgeControllerTest, BeginPlayReportsTheMissingForgeButton) {
  Forge().BeginPlay();
  EXPECT_THAT(m_log.Errors(), ElementsAre("ERROR! UIForgeButton reference is missing! Please fix it!"));
  m_log.Clear();
  // Begin play only looks at whether the reference is set, so any component will do as the button.
  Forge().m_forgeButton = m_forge.Get();
  Forge().BeginPlay();
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game
