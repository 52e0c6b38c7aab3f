/*
 * Checks what of the forge survives a relaunch: the piece for sale, the last forged piece, the
 * parts, the forge count and the place in the queue. Runs that saved are set against one that did
 * not, since pieces and parts must come back from the same save. The remaining tests cover the
 * record's JSON form and the rejection of pieces that could not have been forged.
 */
#include <gmock/gmock.h>

#include "framework/persistence/persistence.h"
#include "framework/persistence/stored_json.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_save_data.h"
#include "game/economy/forge/testing/forge_fixture.h"
#include "platform/engine/prefs/prefs.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using Ferrule::Item;
using Kind = EquipmentData::EType;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

class ForgeSavingTest : public testing::ForgeTest {
 protected:
  // Sets the queue but does not start play, so a test can store a record first and let loading
  // find it.
  ForgeSavingTest() { UseQueue({Piece("FORGE_2", 2, 3), Piece("FORGE_3", 4, 7)}); }
  std::int32_t Forged() const { return MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT); }
};

TEST_F(ForgeSavingTest, APieceWaitingWhenTheGameEndsIsStillForSaleInTheNextRun) {
  Start();
  // One of the 3 parts is spent on the piece, hence 2 parts and a forge count of 1 after the
  // relaunch.
  GiveParts(3);
  Forge().Forge();
  MainGameMode::Save();
  Relaunch();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_2", 2, 3)));
  EXPECT_THAT(Forge().NewForgedItem(), Optional(Piece("FORGE_2", 2, 3)));
  EXPECT_EQ(Parts(), 2);
  EXPECT_EQ(Forged(), 1);

  Forge().Forge();
  EXPECT_EQ(Parts(), 2) << "the kept piece still blocks the forge";
  EXPECT_TRUE(Forge().SellItem());
  Forge().Forge();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_3", 4, 7))) << "the queue goes on";
}

TEST_F(ForgeSavingTest, ThePieceIsKeptWithTheStoresSoNeitherIsLostOrGainedAlone) {
  Start();
  GiveParts(3);
  // The relaunch below returns to this state: 3 parts, no piece, a count of 0.
  MainGameMode::Save();
  Forge().Forge();
  Relaunch();  // a crash before the next save: the part comes back, the piece was never made
  EXPECT_FALSE(Forge().ItemForSale());
  EXPECT_EQ(Parts(), 3);
  EXPECT_EQ(Forged(), 0);

  Forge().Forge();
  std::optional<Item> current, previous;
  // Gives the forged level 2 piece something to displace, which then takes the sale slot.
  Wear(Kind::FORGE_2, 1);
  ASSERT_TRUE(Forge().EquipItem(current, previous));  // the equip saves
  Relaunch();
  EXPECT_THAT(Forge().ItemForSale(), Optional(Piece("FORGE_2", 1, 1))) << "the displaced piece";
  EXPECT_THAT(Forge().NewForgedItem(), Optional(Piece("FORGE_2", 2, 3)));

  // Selling empties both slots, the displaced piece for sale and the last forged one.
  Forge().SellItem();
  MainGameMode::Save();
  Relaunch();
  EXPECT_FALSE(Forge().ItemForSale());
  EXPECT_FALSE(Forge().NewForgedItem());
}

TEST_F(ForgeSavingTest, TheRecordNamesBothPiecesAndNullForNone) {
  const ForgeSaveData data{Piece("FORGE_6", 12, 14), std::nullopt};
  EXPECT_EQ(Ferrule::stored_json::ToText(data),
            R"({"itemForSale":{"type":"EQUIPMENT","id":"FORGE_6","amount":12,"max":14,"TypeIDPair":"EQUIPMENT_FORGE_6"},)"
            R"("newForgedItem":null})");
  // Both slots start filled, so the null in the text has to clear newForgedItem for the comparison
  // to hold.
  ForgeSaveData read{Piece("FORGE_1", 1), Piece("FORGE_1", 1)};
  ASSERT_TRUE(Ferrule::stored_json::FromText(Ferrule::stored_json::ToText(data), read));
  EXPECT_EQ(read, data);
  EXPECT_FALSE(Ferrule::stored_json::FromText(R"({"itemForSale":[1]})", read));
  EXPECT_EQ(read, data) << "a malformed record changes nothing";
}

TEST_F(ForgeSavingTest, AStoredPieceThatCouldNotHaveBeenForgedIsDroppedWithAnError) {
  // Each piece fails for its own reason: MERGE_OBJECT is not a forged kind, and the FORGE_1 piece
  // has level 0.
  ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(
      ForgeController::kSaveKey, ForgeSaveData{Item("EQUIPMENT", "MERGE_OBJECT", 3), Piece("FORGE_1", 0)}));
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_THAT(m_log.Errors(),
              ::testing::Contains(::testing::AllOf(
                  ::testing::HasSubstr("\"FORGE_ITEM_FOR_SALE\""),
                  ::testing::HasSubstr("the piece for sale is not a forged piece: Item: EQUIPMENT/MERGE_OBJECT [3/0]; "
                                       "the last forged piece is not a forged piece: Item: EQUIPMENT/FORGE_1 [0/1]"),
                  ::testing::HasSubstr("kept under \"FORGE_ITEM_FOR_SALE_unreadable\""))));
  EXPECT_TRUE(engine::Prefs::HasKey("FORGE_ITEM_FOR_SALE_unreadable")) << "the record as stored is kept aside";
  EXPECT_FALSE(Forge().ItemForSale());
  EXPECT_FALSE(Forge().NewForgedItem());
  // One part pays for one forging; a bad piece left in the sale slot would still block it.
  GiveParts(1);
  Forge().Forge();
  EXPECT_TRUE(Forge().ItemForSale()) << "the forge is not blocked";
}

}  // namespace
}  // namespace game
