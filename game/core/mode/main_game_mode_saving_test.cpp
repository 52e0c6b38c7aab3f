#include <gmock/gmock.h>

#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/game_core_fixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;
using testing::Journal;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;
namespace SaveKey = Constants::SaveKey;

// Something that holds saving off, as the first tutorial does while it runs.
class SavingHolder : public engine::Component {};

class SavingTest : public testing::GameCoreTest {
 protected:
  // The stage stored in the committed item-store record, -1 when none is stored.
  std::int32_t StoredStage() {
    m_stored.Restart();  // what survives: only committed values
    Ferrule::ItemStore store;
    if (Ferrule::Persistence::ReadEncrypted(SaveKey::MAIN_ITEM_STORE, store) != Ferrule::StoredRead::Loaded) return -1;
    const Ferrule::Item* stage = store.Get(Type::STAGE, Id::COMMON);
    return stage ? stage->amount : 0;
  }
  void SetStage(std::int32_t a_stage) {
    Ferrule::Item* stage = MainGameMode::Get(Type::STAGE, Id::COMMON);
    if (stage) {
      stage->amount = a_stage;
    } else {
      MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, a_stage));
    }
  }
};

// A save while play begins (the daily reward's) must not leave the stores on disk without
// the board: a kill then would pair them with a new board. The board and the boosts write
// themselves only once loaded, so they are asked every time.
TEST_F(SavingTest, BeforePlayHasBegunTheStoresAreWrittenWithTheBoardAndTheBoosts) {
  BuildMode();
  m_fakes.stages->m_completeAtOnce = false;
  Frames(5);
  SetStage(3);
  MainGameMode::Save();
  EXPECT_EQ(StoredStage(), 3);
  EXPECT_NE(StoredRecord(SaveKey::MAIN_BIGNUM_STORE), "");
  EXPECT_THAT(Journal(), Contains("cells.save"));
  EXPECT_THAT(Journal(), Contains("boosts.save"));

  m_fakes.stages->CompleteFirstStage();
  ASSERT_TRUE(RunUntilPlaying(3));
  Journal().clear();
  MainGameMode::Save();
  EXPECT_THAT(Journal(), Contains("cells.save"));
  EXPECT_THAT(Journal(), Contains("boosts.save"));
}

TEST_F(SavingTest, SuspendedSavingWritesNothingUntilItsHolderResumesOrIsGone) {
  StartPlaying();
  SetStage(1);
  MainGameMode::Save();
  engine::SceneObject* tutorial = engine::SceneObject::Create("Tutorial");
  SavingHolder* holder = tutorial->AddComponent<SavingHolder>();
  MainGameMode::SuspendSaving(*holder);
  EXPECT_FALSE(MainGameMode::SaveFlag());

  Journal().clear();
  SetStage(2);
  MainGameMode::Save();
  EXPECT_EQ(StoredStage(), 1);
  EXPECT_THAT(Journal(), Not(Contains("cells.save")));

  MainGameMode::ResumeSaving(*holder);
  MainGameMode::Save();
  EXPECT_EQ(StoredStage(), 2);

  // A tutorial that never ends (a misnamed step, an unreachable wait) must not keep saving
  // off for the rest of the run once it is gone.
  MainGameMode::SuspendSaving(*holder);
  SetStage(3);
  MainGameMode::Save();
  EXPECT_EQ(StoredStage(), 2);
  engine::Destroy(tutorial);
  Frame();
  EXPECT_TRUE(MainGameMode::SaveFlag());
  MainGameMode::Save();
  EXPECT_EQ(StoredStage(), 3);
}

TEST_F(SavingTest, TwoHoldersMustBothResume) {
  StartPlaying();
  SavingHolder* first = engine::SceneObject::Create("A")->AddComponent<SavingHolder>();
  SavingHolder* second = engine::SceneObject::Create("B")->AddComponent<SavingHolder>();
  MainGameMode::SuspendSaving(*first);
  MainGameMode::SuspendSaving(*second);
  MainGameMode::SuspendSaving(*second);
  MainGameMode::ResumeSaving(*second);
  EXPECT_FALSE(MainGameMode::SaveFlag());
  MainGameMode::ResumeSaving(*first);
  EXPECT_TRUE(MainGameMode::SaveFlag());
}

TEST_F(SavingTest, QuittingSavesWhatChangedSinceTheLastSaveUnlessSavingIsSuspended) {
  StartPlaying();
  SetStage(7);
  EXPECT_EQ(StoredStage(), -1) << "nothing saved yet";
  runtime().NotifyQuit();
  EXPECT_EQ(StoredStage(), 7);
  EXPECT_THAT(Journal(), Contains("cells.save"));

  SavingHolder* holder = engine::SceneObject::Create("Tutorial")->AddComponent<SavingHolder>();
  MainGameMode::SuspendSaving(*holder);
  SetStage(8);
  runtime().NotifyQuit();
  EXPECT_EQ(StoredStage(), 7);
}

TEST_F(SavingTest, EndingTheSceneSavesNothing) {
  runtime().Scenes().Register(1, "main", [this](engine::Scene&) { BuildMode(); });
  runtime().Scenes().Register(2, "next", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(1));
  ASSERT_TRUE(RunUntilPlaying());
  SetStage(5);
  ASSERT_TRUE(runtime().Scenes().Load(2));
  EXPECT_EQ(StoredStage(), -1);
}

}  // namespace
}  // namespace game
