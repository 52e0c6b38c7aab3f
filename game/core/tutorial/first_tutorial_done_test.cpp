#include "game/core/tutorial/first_tutorial_done.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/items/item_json.h"
#include "framework/items/item_store.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/core/tutorial/hints_0.h"
#include "platform/engine/core/scene_object.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

class FirstTutorialDoneTest : public testing::GameCoreTest {
 protected:
  ~FirstTutorialDoneTest() override { SetNewGamesPastFirstTutorial(false); }
  // The initial amount of an item, 0 when a new game is not given it.
  std::int32_t Initial(const char* a_type, const char* a_id) {
    std::int32_t amount = 0;
    for (const Ferrule::Item& item : Configs().general.initialItems) {
      if (item.type == a_type && item.id == a_id) amount += item.amount;
    }
    return amount;
  }
};

// The switch changes only the hint item of a new game, and writes nothing ahead of the
// game's own first save: a run that ends before it leaves no part of a save behind.
TEST_F(FirstTutorialDoneTest, ANewGameStartsWithTheFirstTutorialOnlyWhenTheSwitchIsOff) {
  ASSERT_GT(Initial(Type::HINT, "0"), 0) << "a new player's game starts the tutorial";
  for (const bool past : {false, true}) {
    SCOPED_TRACE(past ? "past the tutorial" : "a new player");
    SetNewGamesPastFirstTutorial(past);
    ASSERT_TRUE(StartPlaying());
    const Ferrule::Item* hint = MainGameMode::Get(Type::HINT, "0");
    ASSERT_NE(hint, nullptr) << "the hint entry is there, at 0 past the tutorial, as its end leaves it";
    EXPECT_EQ(hint->amount, past ? 0 : Initial(Type::HINT, "0"));
    EXPECT_EQ(Hints_0::InProgress(), !past);
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL), Initial(Type::PLAYER, Id::LEVEL))
        << "everything else as in a new game";
    EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "") << "nothing is stored before the game saves";
    engine::Destroy(&m_mode->Owner());
    Frame();
    m_stored.Restart();
  }
}

TEST_F(FirstTutorialDoneTest, AStoredGameStillInTheTutorialIsLoadedAsItIs) {
  Ferrule::ItemStore stored;
  stored.Add(Ferrule::Item(Type::HINT, "0", 1), false);
  stored.Add(Ferrule::Item(Type::STAGE, Id::COMMON, 40), false);
  ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, stored));
  SetNewGamesPastFirstTutorial(true);
  ASSERT_TRUE(StartPlaying());
  EXPECT_TRUE(Hints_0::InProgress());
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 40);
}

}  // namespace
}  // namespace game
