/*
 * Drives the whole life of the main game mode against fake controllers: start-up order, the wait
 * for the first stage, shutdown, and the static calls that reach the item and big number stores.
 * Most tests build the mode, run frames until play begins, act through the static calls and then
 * read the stores, the journal of controller calls or the logged errors. The journal is shared, so
 * tests clear it where only later calls count. Configuration and stored records must be set before
 * play starts, because the stores are filled during start-up.
 */
#include "game/core/mode/main_game_mode.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/bignum/big_num_json.h"
#include "framework/items/item_json.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/core/scene.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using Calls = std::vector<std::string>;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The begin-play event is static and outlives each test, so the listener is removed in the
// destructor. Otherwise a later test would still call it.
class MainGameModeTest : public testing::GameCoreTest {
 protected:
  // Records the moment play begins, with what the listeners of the event see then.
  void NoteBeginPlay() {
    MainGameMode::e_onBeginPlay.Add(&m_listenerTag, 1, [] {
      testing::Note(MainGameMode::Initialized() ? "begin-play (initialized)" : "begin-play (not initialized)");
    });
  }
  ~MainGameModeTest() override { MainGameMode::e_onBeginPlay.Remove(&m_listenerTag, 1); }

  // Only the address is used, as the key under which listeners are added and removed. The value
  // means nothing.
  int m_listenerTag = 0;
};

// The end order is not the plain reverse of the begin order: the leaderboard begins eighth yet
// ends last, after the cells. Both lists are compared exactly, so a new controller that writes to
// the journal has to be added here.
TEST_F(MainGameModeTest, BeginsTheControllersInTheirOrderAndEndsThemInTheirsWhenTheSceneEnds) {
  NoteBeginPlay();
  runtime().Scenes().Register(1, "main", [this](engine::Scene&) { BuildMode(); });
  runtime().Scenes().Register(2, "next", nullptr);
  ASSERT_TRUE(runtime().Scenes().Load(1));
  ASSERT_TRUE(RunUntilPlaying());
  // The event is the last entry and finds the mode initialized, so its listeners may rely on every
  // controller listed before it.
  EXPECT_EQ(Journal(), (Calls{"cells.begin", "stage.begin", "player.begin", "missions.begin", "boosts.begin", "idle.begin",
                              "forge.begin", "leaderboard.begin", "pet.begin", "partners.validate", "daily.begin",
                              "weekly.begin", "begin-play (initialized)"}));
  EXPECT_TRUE(m_fakes.idleDrop->IsTicking());

  Journal().clear();
  bool initializedAtEndPlay = false;
  // The listener captures a local by reference, so it has to be removed before this test returns.
  MainGameMode::e_onEndPlay.Add(&m_listenerTag, 2, [&] { initializedAtEndPlay = MainGameMode::Initialized(); });
  ASSERT_TRUE(runtime().Scenes().Load(2));
  MainGameMode::e_onEndPlay.Remove(&m_listenerTag, 2);
  EXPECT_EQ(Journal(), (Calls{"weekly.end", "daily.end", "pet.subs-off", "forge.end", "boosts.end", "player.end",
                              "stage.end", "cells.end", "leaderboard.end"}));
  EXPECT_TRUE(initializedAtEndPlay) << "the end-play event comes before the flag is cleared";
  EXPECT_FALSE(MainGameMode::Initialized());
  EXPECT_FALSE(MainGameMode::Live());
}

TEST_F(MainGameModeTest, TheMainInterfaceBeginsAfterThePartnersAndEndsAfterTheRewards) {
  MainGameMode* mode = BuildMode();
  // The interface is attached after the mode is built but before any frame runs, so start-up finds
  // it in place.
  mode->m_ui = InterfaceRef<IMainUI>(engine::SceneObject::Create("UI")->AddComponent<testing::FakeMainUI>());
  ASSERT_TRUE(RunUntilPlaying());
  // Presence is checked first because the lookup below returns the journal's size for a missing
  // entry, which could satisfy a "less than" by accident.
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"partners.validate", "ui.begin", "daily.begin"}));
  const auto at = [](const char* a_entry) { return std::find(Journal().begin(), Journal().end(), a_entry) - Journal().begin(); };
  EXPECT_LT(at("partners.validate"), at("ui.begin"));
  EXPECT_LT(at("ui.begin"), at("daily.begin"));

  Journal().clear();
  engine::Destroy(&mode->Owner(), true);
  EXPECT_EQ(Journal(), (Calls{"weekly.end", "daily.end", "ui.end"})) << "a mode destroyed on its own reaches what is left";
}

TEST_F(MainGameModeTest, PlayWaitsForTheFirstStageBeforeThePlayerBegins) {
  NoteBeginPlay();
  BuildMode();
  // The fake normally completes the first stage at once. This must be turned off before frames
  // run, or there would be nothing to wait for.
  m_fakes.stages->m_completeAtOnce = false;
  // Ten frames pass without a third entry, which shows that start-up is held by the stage and not
  // merely spread over frames.
  Frames(10);
  EXPECT_EQ(Journal(), (Calls{"cells.begin", "stage.begin"}));
  EXPECT_FALSE(MainGameMode::Initialized());
  ASSERT_TRUE(m_mode->Store()) << "the facade works while the first stage is awaited";
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 1));
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 1);

  m_fakes.stages->CompleteFirstStage();
  ASSERT_TRUE(RunUntilPlaying(3));
  // The journal was not cleared, so index 2 is the first call after "cells.begin" and
  // "stage.begin".
  EXPECT_EQ(Journal().at(2), "player.begin");
}

// A failure releases the wait just as completion does. The weekly controller is the last one to
// begin, so its entry shows that the rest of start-up ran.
TEST_F(MainGameModeTest, AFirstStageThatFailsIsLoggedAndPlayBeginsAnyway) {
  BuildMode();
  m_fakes.stages->m_completeAtOnce = false;
  Frames(5);
  m_fakes.stages->FailFirstStage();
  ASSERT_TRUE(RunUntilPlaying(3));
  EXPECT_TRUE(m_log.Contains("The first stage could not be set up: no stage template"));
  EXPECT_THAT(Journal(), ::testing::Contains("weekly.begin"));
}

// Each missing controller is reported once, in a fixed order, and start-up still reaches play.
// Code using a controller therefore has to cope with its absence.
TEST_F(MainGameModeTest, MissingControllersAreLoggedAndSkipped) {
  BuildMode(false);
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_THAT(m_log.Errors(),
              ElementsAre("Unable to find CombatController", "Unable to find InventoryController", "Unable to find UnitsController",
                          "Unable to find PlayerController", "Unable to find DailyRewardController",
                          "Unable to find WeeklyRewardController", "Unable to find OrvaneMissionsController",
                          "Unable to find BoostsController", "Unable to find IdleDropController", "Unable to find ForgeController",
                          "Unable to find PartnersController", "Unable to find AutoController",
                          "Unable to find LeaderboardController", "Unable to find PetController"));
  std::optional<Ferrule::BigNum> reward;
  // Stage 60 lies above the unlock stage of 50, so the reset is really carried out and not turned
  // down for being too early.
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 60));
  EXPECT_TRUE(MainGameMode::ResetStage(reward)) << "no stage controller to restart, and nothing breaks";
  MainGameMode::Save();
}

// The controllers sit on a child object, so a search that includes children would find them. The
// errors and the empty journal show that they are neither found nor begun.
TEST_F(MainGameModeTest, DailyAndWeeklyRewardsAreFoundOnTheModesOwnObjectOnly) {
  BuildMode(false);
  engine::SceneObject* child = engine::SceneObject::Create("Child", &m_mode->Owner());
  child->AddComponent<testing::FakeDailyRewardController>();
  child->AddComponent<testing::FakeWeeklyRewardController>();
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_TRUE(m_log.Contains("Unable to find DailyRewardController"));
  EXPECT_TRUE(m_log.Contains("Unable to find WeeklyRewardController"));
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(MainGameModeTest, TheFacadeIsSafeWithoutAMode) {
  EXPECT_EQ(MainGameMode::Live(), nullptr);
  EXPECT_EQ(MainGameMode::Get(Type::STAGE, Id::COMMON), nullptr);
  EXPECT_EQ(MainGameMode::GetItemOfType(Type::STAGE), nullptr);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 0);
  EXPECT_EQ(MainGameMode::Get(Id::SOFT), Ferrule::BigNum(Id::SOFT, 0));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), 0);
  // An amount of 0 is asked for on purpose: a plain comparison of 0 with 0 would say yes, but
  // without a mode the answer must be no.
  EXPECT_FALSE(MainGameMode::Has(Ferrule::Item(Type::STAGE, Id::COMMON, 0)));
  EXPECT_FALSE(MainGameMode::Has(Ferrule::BigNum(Id::SOFT, 0)));
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 1));
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 1));
  // The value is filled in beforehand so that the check below proves the call clears it, and
  // doesn't just leave it alone.
  std::optional<Ferrule::BigNum> added = Ferrule::BigNum(Id::SOFT, 1);
  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 1), added);
  EXPECT_FALSE(added) << "nothing was added";
  MainGameMode::Add(std::vector<Ferrule::Item>{Ferrule::Item(Type::BIGNUM, Id::SOFT, 1)});
  EXPECT_FALSE(MainGameMode::Remove(Ferrule::Item(Type::BIGNUM, Id::SOFT, 0)));
  EXPECT_FALSE(MainGameMode::Remove(Ferrule::BigNum(Id::SOFT, 0)));
  // Level 1 is the base, before upgrades and artifacts are added, and it holds without a store
  // too.
  EXPECT_EQ(MainGameMode::GetEquipmentLevel(EquipmentData::EType::MERGE_OBJECT), 1);
  EXPECT_FALSE(MainGameMode::HasAdsFree());
  std::optional<Ferrule::BigNum> reward;
  EXPECT_FALSE(MainGameMode::ResetStage(reward));
  EXPECT_FALSE(reward);
  MainGameMode::Save();
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "");
  EXPECT_FALSE(MainGameMode::Live()) << "no call made a mode";
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// Adding, testing and removing an item of type BIGNUM go to the big number store, while Get and
// GetItemAmount don't look there. So 5 GEMS read as 0 through the item calls. Removing 2 leaves 3,
// and asking for 4 more changes nothing.
TEST_F(MainGameModeTest, BigNumItemsActOnTheBigNumberStoreButReadsLookInTheItemStore) {
  StartPlaying();
  MainGameMode::Add(Ferrule::Item(Type::BIGNUM, "GEMS", 5));
  EXPECT_EQ(MainGameMode::GetBigNumAmount("GEMS"), 5);
  EXPECT_EQ(MainGameMode::Get(Type::BIGNUM, "GEMS"), nullptr) << "no item entry was made";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::BIGNUM, "GEMS"), 0);
  EXPECT_TRUE(MainGameMode::Has(Ferrule::Item(Type::BIGNUM, "GEMS", 5)));
  EXPECT_FALSE(MainGameMode::Has(Ferrule::Item(Type::BIGNUM, "GEMS", 6)));
  EXPECT_TRUE(MainGameMode::Remove(Ferrule::Item(Type::BIGNUM, "GEMS", 2)));
  EXPECT_FALSE(MainGameMode::Remove(Ferrule::Item(Type::BIGNUM, "GEMS", 4))) << "all or nothing";
  EXPECT_EQ(MainGameMode::GetBigNumAmount("GEMS"), 3);
}

// Get returns a pointer into the store, so later additions show through it: 3 plus 4 gives 7,
// although the maximum is 5. Removing 8 fails, and removing all 7 with the flag set drops the
// entry itself.
TEST_F(MainGameModeTest, GetHandsOutTheLiveStoredItemAndAddNeverClamps) {
  StartPlaying();
  MainGameMode::Add(Ferrule::Item("KEY", "GOLD", 3, 5));
  Ferrule::Item* stored = MainGameMode::Get("KEY", "GOLD");
  ASSERT_NE(stored, nullptr);
  MainGameMode::Add(Ferrule::Item("KEY", "GOLD", 4, 5));
  EXPECT_EQ(stored->amount, 7) << "the same object, above its max";
  EXPECT_EQ(MainGameMode::GetItemOfType("KEY")->at("GOLD").get(), stored);
  EXPECT_FALSE(MainGameMode::Remove(Ferrule::Item("KEY", "GOLD", 8)));
  // After this the entry is gone from the store, so the pointer taken above must not be used
  // again.
  EXPECT_TRUE(MainGameMode::Remove(Ferrule::Item("KEY", "GOLD", 7), true));
  EXPECT_EQ(MainGameMode::Get("KEY", "GOLD"), nullptr);
}

TEST_F(MainGameModeTest, ANewGameIsBuiltFromTheInitialItemsAndNotWrittenUntilTheNextSave) {
  // The list mixes the types to show where each goes: big numbers to their own store, equipment to
  // the board, the rest to the item store. The two LEVEL entries add up, 1 + 2 = 3, and don't
  // replace each other.
  Configs().general.initialItems = {Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 1), Ferrule::Item(Type::BIGNUM, Id::SOFT, 50),
                                    Ferrule::Item(Type::PLAYER, Id::LEVEL, 1), Ferrule::Item(Type::BIGNUM, Id::PARTS, 3),
                                    Ferrule::Item(Type::PLAYER, Id::LEVEL, 2), Ferrule::Item(Type::UNIT, "SKIN_01", 1)};
  StartPlaying();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL), 3) << "added in list order";
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::UNIT, "SKIN_01"), 1);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), 50);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS), 3);
  EXPECT_EQ(MainGameMode::GetItemOfType(Type::EQUIPMENT), nullptr) << "equipment goes to the board";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::MERGE_OBJECT), 0);
  EXPECT_EQ(MainGameMode::GetItemOfType(Type::BIGNUM), nullptr);
  // Building a new game writes nothing. Until the first save, both records are still empty.
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "");
  EXPECT_EQ(StoredRecord(Constants::SaveKey::MAIN_BIGNUM_STORE), "");

  MainGameMode::Save();
  EXPECT_NE(StoredRecord(Constants::SaveKey::MAIN_ITEM_STORE), "");
  EXPECT_NE(StoredRecord(Constants::SaveKey::MAIN_BIGNUM_STORE), "");
}

TEST_F(MainGameModeTest, AStoredGameIsUsedUnchanged) {
  {
    // These local stores only produce the records and are gone before play starts, so the mode can
    // know their contents only by reading them back.
    Ferrule::ItemStore items;
    items.Add(Ferrule::Item(Type::STAGE, Id::COMMON, 42));
    Ferrule::BigNumStore numbers;
    // The number has 30 digits, more than a 64-bit integer holds, so it is given as text and must
    // survive saving and loading exactly.
    numbers.Add(Ferrule::BigNum(Id::SOFT, mpz_class("123456789012345678901234567890")));
    ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_ITEM_STORE, items));
    ASSERT_TRUE(Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::MAIN_BIGNUM_STORE, numbers));
  }
  Configs().general.initialItems = {Ferrule::Item(Type::PLAYER, Id::LEVEL, 1), Ferrule::Item(Type::BIGNUM, Id::PARTS, 3)};
  StartPlaying();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 42);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL), 0) << "initial items are for new games only";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), mpz_class("123456789012345678901234567890"));
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::PARTS), 0);
}

// A level is 1 plus the upgrades and artifacts of that kind. MERGE_OBJECT gets 1 + 2 + 3 = 6, and
// FORGE_3, which uses the general equipment level, gets 1 + 4 = 5.
TEST_F(MainGameModeTest, EquipmentLevelsSumUpgradesAndArtifactsOfTheirKindWithoutWrapping) {
  StartPlaying();
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::MERGE_OBJECT_LEVEL, 2));
  MainGameMode::Add(Ferrule::Item(Type::ARTIFACT, Id::MERGE_OBJECT_LEVEL, 3));
  MainGameMode::Add(Ferrule::Item(Type::UPGRADE, Id::EQUIPMENT_LEVEL, 4));
  EXPECT_EQ(MainGameMode::GetEquipmentLevel(EquipmentData::EType::MERGE_OBJECT), 6);
  EXPECT_EQ(MainGameMode::GetEquipmentLevel(EquipmentData::EType::FORGE_3), 5);

  // On top of the level of 5, this would overflow a 32-bit integer. The sum stops at the maximum
  // and logs one error, where wrapping would give a negative level.
  MainGameMode::Add(Ferrule::Item(Type::ARTIFACT, Id::EQUIPMENT_LEVEL, std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(MainGameMode::GetEquipmentLevel(EquipmentData::EType::FORGE_3), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(m_log.Errors().size(), 1u) << "the saturated level is logged";
}

TEST_F(MainGameModeTest, AdsFreeIsAnOwnedBundleItem) {
  StartPlaying();
  EXPECT_FALSE(MainGameMode::HasAdsFree());
  MainGameMode::Add(Ferrule::Item(Type::INAPP, Id::ADS_FREE, 1));
  EXPECT_TRUE(MainGameMode::HasAdsFree());
}

// One row of the reset table: the stage before, whether the reset is carried out, the stage after
// and the spheres paid.
struct ResetCase {
  std::int32_t stage;
  bool done;
  std::int32_t newStage;
  // Kept as text and turned into a big integer, because the largest reward doesn't fit in 32 bits.
  const char* reward;  // spheres before the multiplier
};

// The new stage is half the old one, rounded down, but at least 50. The reward is the number of
// stages lost, squared, times the old stage. From 101 the half is 50, 51 stages are lost, and 51²
// × 101 = 262701. From 60 the half would be 30, so 50 applies and 10² × 60 = 6000.
TEST_F(MainGameModeTest, TheStageResetHalvesTheStageAboveTheUnlockAndPaysSpheresInBigIntegers) {
  // Every row below is worked out for an unlock stage of 50, so a changed configuration stops the
  // test here.
  ASSERT_EQ(Configs().general.resetStageUnlockAtStage, 50);
  const ResetCase cases[] = {
      {49, false, 49, "0"},
      {50, true, 50, "0"},
      {60, true, 50, "6000"},
      {101, true, 50, "262701"},
      {120, true, 60, "432000"},
      {2601, true, 1300, "4402455201"},  // 1301² × 2601: beyond 32 bits
  };
  StartPlaying();
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.stage);
    Ferrule::Item* stage = MainGameMode::Get(Type::STAGE, Id::COMMON);
    if (!stage) {
      MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, c.stage));
    } else {
      // The stored item is overwritten directly, since Add would put the new stage on top of what
      // the previous row left.
      stage->amount = c.stage;
    }
    // Spheres pile up from row to row, so each row checks only what it added.
    const mpz_class spheresBefore = MainGameMode::GetBigNumAmount(Id::SPHERE);
    m_fakes.stages->m_resets.clear();
    std::optional<Ferrule::BigNum> reward;
    EXPECT_EQ(MainGameMode::ResetStage(reward), c.done);
    // A reset refused for being too early still reports a reward, of 0. Only a refusal by the
    // stage controller leaves the value empty.
    ASSERT_TRUE(reward);
    EXPECT_EQ(*reward, Ferrule::BigNum(Id::SPHERE, mpz_class(c.reward)));
    EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), c.newStage);
    EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SPHERE) - spheresBefore, mpz_class(c.reward)) << "no multiplier terms";
    // The stage controller is told the new stage exactly once, and for stage 49 it isn't called at
    // all.
    EXPECT_EQ(m_fakes.stages->m_resets, c.done ? std::vector<std::int32_t>{c.newStage} : std::vector<std::int32_t>{});
  }
}

// The reported 6000 is the base, while the store gains 18000 with one sphere boost. Code that
// shows the player the reported reward shows less than was paid.
TEST_F(MainGameModeTest, TheStageResetRewardGetsTheSphereMultiplierButReportsTheBaseReward) {
  StartPlaying();
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 60));
  MainGameMode::Add(Ferrule::Item(Type::BOOST, Id::SPHERE, 1));
  std::optional<Ferrule::BigNum> reward;
  ASSERT_TRUE(MainGameMode::ResetStage(reward));
  EXPECT_EQ(reward->amount, 6000);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SPHERE), 18000) << "6000 + 6000 × 2";
}

TEST_F(MainGameModeTest, AStageResetThatTheStageSequenceRefusesChangesNothing) {
  StartPlaying();
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 60));
  // The fake now turns the reset down, although stage 60 is high enough. Neither the stored stage
  // nor the spheres may change, so the stage on record keeps matching the one being played.
  m_fakes.stages->m_acceptResets = false;
  std::optional<Ferrule::BigNum> reward;
  EXPECT_FALSE(MainGameMode::ResetStage(reward));
  EXPECT_FALSE(reward);
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 60) << "the stored stage stays the one fought";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SPHERE), 0);
}

}  // namespace
}  // namespace game
