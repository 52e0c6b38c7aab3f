// The forge against the real board of cells: an old save whose board has no cells of the
// forged kinds, equipping and selling through the board, and the forge offer worn on it.

#include <gmock/gmock.h>

#include "framework/json/json.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/offers/offer_completion.h"
#include "game/core/statics/orvane_statics.h"
#include "game/core/testing/fake_controllers.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/cells/cells_save_trigger.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_rules.h"
#include "game/economy/forge/forge_offer_generator.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using Ferrule::Item;
using Kind = EquipmentData::EType;

namespace Type = Constants::Item::Type;

// The level goes into amount and the sprite into max.
Item Piece(const char* a_kind, std::int32_t a_level, std::int32_t a_sprite) {
  return Item("EQUIPMENT", a_kind, a_level, a_sprite);
}

// A board saved before the forge existed: guns only.
constexpr char kGunsOnlyBoard[] =
    R"({"data":{"MERGE_OBJECT":{"EQUIP":[null,null,{"type":"EQUIPMENT","id":"MERGE_OBJECT","amount":4,"max":0},)"
    R"(null,null,null],"INVENTORY":[null,null,null]}}})";

// Builds a game mode with the real CellsController and the forge beside it, and logs board and
// forge events in one list so that their order can be checked. Tests call Play themselves, which
// leaves room to store a board or set the forge queue first.
class ForgeOnBoardTest : public testing::GameCoreTest {
 protected:
  void Play() {
    MainGameMode* mode = BuildMode(false);
    engine::SceneObject* board = engine::SceneObject::Create("Cells", &mode->Owner());
    m_cells = board->AddComponent<CellsController>();
    board->AddComponent<CellsSaveTrigger>();
    engine::SceneObject* forge = engine::SceneObject::Create("Forge", &mode->Owner());
    m_forge = forge->AddComponent<ForgeController>();
    m_offers = forge->AddComponent<ForgeOfferGenerator>();
    // The forge and the offer draw from the fixture's one scripted source instead of the
    // program's.
    m_forge->m_random = &m_random;
    m_offers->m_random = &m_random;
    // Subscribed on each Play, since a relaunch builds new components that know no listeners.
    m_cells->e_onItemUpdate.Add(this, &ForgeOnBoardTest::OnCellUpdate);
    m_forge->e_onForgeEquipItem.Add(this, &ForgeOnBoardTest::OnEquip);
    engine::SceneObject::Create("MainUI")->AddComponent<testing::FakeMainUI>();
    // A failed assertion here returns from Play alone; the calling test goes on.
    ASSERT_TRUE(RunUntilPlaying());
  }
  // Ends the run without saving, so only what was saved before comes back. Play then points
  // m_cells, m_forge and m_offers at new components, while m_order keeps its entries from the run
  // before.
  void Relaunch() {
    engine::Destroy(&m_mode->Owner());
    Frame();
    m_stored.Restart();
    Play();
  }
  // Writes the board under the cells key; call it before Play, so that loading finds it.
  static void StoreBoard(const char* a_json) {
    Ferrule::Json json;
    ASSERT_TRUE(Ferrule::ParseJson(a_json, json));
    ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CELLS, json));
  }
  const Item* Worn(Kind a_kind) const { return m_cells->GetEquippedItem(a_kind, 0); }
  // Gives entries such as "cell FORGE_2 1 0": the id, the cell type as a number, the index.
  void OnCellUpdate(const Item& a_item, ECellType a_type, std::int32_t a_index) {
    m_order.push_back("cell " + a_item.id + " " + std::to_string(static_cast<int>(a_type)) + " " + std::to_string(a_index));
  }
  // Logs the level of the displaced piece: "forge FORGE_2 over 2" means a level 2 piece gave way.
  // A null a_previous becomes "none".
  void OnEquip(const Item& a_current, const Item* a_previous) {
    m_order.push_back("forge " + a_current.id + " over " + (a_previous ? std::to_string(a_previous->amount) : "none"));
  }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<CellsController> m_cells;
  engine::Ref<ForgeController> m_forge;
  engine::Ref<ForgeOfferGenerator> m_offers;
  std::vector<std::string> m_order;
};

TEST_F(ForgeOnBoardTest, OnAnOldSaveTheFirstPieceIsEquippedSoldAndKeptAcrossRuns) {
  StoreBoard(kGunsOnlyBoard);
  // Two pieces of one kind with rising levels, so the second displaces the first, and different
  // sprites to tell them apart.
  Configs().forge.itemsQueue = {Piece("FORGE_2", 2, 3), Piece("FORGE_2", 5, 9)};
  Play();
  // Each of the two forgings below takes one part.
  ASSERT_GE(MainGameMode::GetBigNumAmount("PARTS"), 2) << "a new player's parts";

  m_forge->Forge();
  std::optional<Item> current, previous;
  ASSERT_TRUE(m_forge->EquipItem(current, previous)) << "the board made the kind's cells on loading";
  EXPECT_THAT(Worn(Kind::FORGE_2), ::testing::Pointee(Piece("FORGE_2", 2, 3)));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::EQUIPMENT_MAX_LEVEL, "FORGE_2"), 2);
  // The sprite differs from the worn piece's (1 against 3) and the result is still 0, as Compare
  // looks at amount alone.
  EXPECT_EQ(ForgeRules::Compare(Piece("FORGE_2", 2, 1)), 0) << "compared with the board's worn piece";

  m_forge->Forge();
  ASSERT_TRUE(m_forge->EquipItem(current, previous));
  EXPECT_THAT(previous, Optional(Piece("FORGE_2", 2, 3)));
  // The level 2 piece has moved from the board to the sale slot, which SellItem empties below.
  EXPECT_THAT(m_forge->ItemForSale(), Optional(Piece("FORGE_2", 2, 3)));
  EXPECT_THAT(m_order, ElementsAre("cell FORGE_2 1 0", "forge FORGE_2 over none", "cell FORGE_2 1 0",
                                   "forge FORGE_2 over 2"))
      << "the board's update comes first";
  EXPECT_THAT(m_forge->SellItem(), Optional(OrvaneStatics::GetEquipmentSellProfit()));
  MainGameMode::Save();

  Relaunch();
  EXPECT_THAT(Worn(Kind::FORGE_2), ::testing::Pointee(Piece("FORGE_2", 5, 9)));
  EXPECT_FALSE(m_forge->ItemForSale());
  // Index 2 is the one filled cell in kGunsOnlyBoard, with level 4.
  EXPECT_EQ(m_cells->GetItemInSlot(Kind::MERGE_OBJECT, ECellType::EQUIP, 2)->amount, 4) << "the guns are untouched";
}

TEST_F(ForgeOnBoardTest, ABoughtOfferIsWornOnTheBoardAndRenewedAboveIt) {
  Play();
  // One tick is enough for the first offer, because the count starts at 0.
  Frames(1, 1.0);
  ASSERT_TRUE(m_offers->CurrentOffer());
  // A copy, since the purchase replaces the current offer and both are compared below.
  const std::vector<Item> offered = *m_offers->CurrentOffer();
  OfferCompletion::Complete("orvane.forge_offer", true);
  for (const Item& piece : offered) {
    EXPECT_THAT(Worn(*EquipmentData::Parse(piece.id)), ::testing::Pointee(piece));
  }
  std::int32_t best = 0;
  for (const Item& piece : offered) best = std::max(best, OrvaneStatics::Rarity(&piece));
  for (const Item& piece : *m_offers->CurrentOffer()) {
    // With best at 1, the renewed pieces need a sprite of at least 5 * 2 = 10. The bound holds
    // only while a rarity above best exists; at the cap the offer would stay in the same rarity.
    EXPECT_GE(piece.max, 5 * (best + 1)) << "a sprite of the next rarity";
  }
}

}  // namespace
}  // namespace game
