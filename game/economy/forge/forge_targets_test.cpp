// The forge controller is what the automatic forge drives: the automatic features find it
// through the main game mode, forge with it while the forge screen does not, and sell what
// is not better than the worn piece.

#include <gmock/gmock.h>

#include "framework/bignum/big_num.h"
#include "framework/testing/scripted_random.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/auto/auto_controller.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/forge_offer_generator.h"
#include "game/economy/testing/board_fixture.h"

namespace game {
namespace {

using ::testing::Optional;
using Ferrule::Item;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

Item Piece(const char* a_kind, std::int32_t a_level) { return Item("EQUIPMENT", a_kind, a_level, 1); }

class ForgeTargetsTest : public testing::BoardTest {
 protected:
  void OnBoardBuilt(engine::SceneObject& a_board) override {
    m_auto = a_board.AddComponent<AutoController>();
    m_cells->m_autoController = m_auto.Get();
    engine::SceneObject* forge = engine::SceneObject::Create("Forge", a_board.Parent());
    m_forge = forge->AddComponent<ForgeController>();
    m_forge->m_random = &m_random;
    forge->AddComponent<ForgeOfferGenerator>()->m_random = &m_random;
  }
  void Start() {
    StartBoard();
    for (const char* id : {Id::PARTS, Id::SOFT}) MainGameMode::Remove(MainGameMode::Get(id));
  }
  static void GiveParts(long a_amount) { MainGameMode::Add(Ferrule::BigNum(Id::PARTS, a_amount), true); }
  static std::int32_t Forges() { return MainGameMode::GetItemAmount(Type::FORGE, Id::COUNT); }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<AutoController> m_auto;
  engine::Ref<ForgeController> m_forge;
};

TEST_F(ForgeTargetsTest, TheAutomaticForgeForgesSellsTheWorseAndStallsOnABetterPiece) {
  Configs().forge.itemsQueue = {Piece("FORGE_1", 4), Piece("FORGE_1", 5), Piece("FORGE_1", 6), Piece("FORGE_1", 7)};
  Start();
  ASSERT_TRUE(m_cells->SetItemInSlot(ECellType::EQUIP, Piece("FORGE_1", 5), 0));
  GiveParts(10);
  MainGameMode::Add(Item(Type::AUTO_FORGE, Id::FORGE, 600), true);

  // Level 4, then level 5 (equal to the worn one) are sold at once; level 6 is better and
  // waits, and nothing more is forged while it does.
  Frames(60, 0.05);
  EXPECT_EQ(Forges(), 3);
  EXPECT_THAT(m_forge->ItemForSale(), Optional(Piece("FORGE_1", 6)));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS), 7);

  // While the forge screen's button is up, the screen forges and the automatic forge waits.
  ASSERT_TRUE(m_forge->SellItem());
  m_forge->SetUIEnabled(true);
  Frames(60, 0.05);
  EXPECT_EQ(Forges(), 3);
  m_forge->SetUIEnabled(false);
  Frames(20, 0.05);
  EXPECT_EQ(Forges(), 4);
}

}  // namespace
}  // namespace game
