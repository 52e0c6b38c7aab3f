// The automatic features: the countdown and when a feature counts as on, the waits and the
// speeds, buying onto the board, merging equal board guns (never the squad's), forging and
// the discard of pieces that are not better, the pet's skills, and stopping with the board.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/auto/auto_controller.h"
#include "game/economy/auto/auto_feature.h"
#include "game/economy/auto/auto_targets.h"
#include "game/economy/testing/board_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using EType = EquipmentData::EType;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Short names for the two rows of cells: EQUIP holds the squad's guns and INVENTORY the board's
// guns, which are the ones automatic merging may touch.
constexpr ECellType EQUIP = ECellType::EQUIP;
constexpr ECellType INVENTORY = ECellType::INVENTORY;

// Forge double that plays both the controller and the automatic target, because the automatic
// features look for the second interface on the forge they find through the game mode. It forges
// and sells nothing; it only counts the requests.
class ScriptedForge : public engine::Component, public IForgeController, public IAutoForgeTarget {
 public:
  // Answers the forge switch and the discard switch alike, so the two cannot differ in these
  // tests.
  bool m_enabled = true;
  bool m_hasCost = true;
  // Returned for whatever piece is passed. Above 0 means better than the worn piece; 0 stands for
  // an equal one.
  std::int32_t m_compare = 0;
  int m_forges = 0;
  int m_sales = 0;

  void BeginPlay() override {}
  void EndPlay() override {}
  std::vector<Ferrule::Item> GenerateOffer(std::int32_t, std::int32_t) override { return {}; }
  std::optional<std::vector<Ferrule::Item>> CurrentOffer() const override { return std::nullopt; }
  bool GenerateNewOffer() override { return false; }
  bool IsAutoForgeEnabled() const override { return m_enabled; }
  bool IsAutoDiscardEnabled() const override { return m_enabled; }
  bool HasForgeCost() const override { return m_hasCost; }
  std::int32_t Compare(const Ferrule::Item&) const override { return m_compare; }
  void AutoForge() override { ++m_forges; }
  void SellItem() override { ++m_sales; }
};

// Pet double. UseSkill records the id but leaves m_ready as it is, so a second step would use the
// same skills again and show up in m_used.
class ScriptedPet : public engine::Component, public IPetController, public IAutoPetTarget {
 public:
  bool m_enabled = true;
  std::vector<std::string> m_ready;
  std::vector<std::string> m_used;

  void BeginPlay() override {}
  void ToggleSubsToEvents(bool) override {}
  bool IsAutoPetEnabled() const override { return m_enabled; }
  std::vector<std::string> GetReadyToUseSkills() const override { return m_ready; }
  void UseSkill(std::string_view a_id) override { m_used.emplace_back(a_id); }
};

class AutoControllerTest : public testing::BoardTest {
 protected:
  void OnBoardBuilt(engine::SceneObject& a_board) override {
    m_auto = a_board.AddComponent<AutoController>();
    // The last test ends only m_cells and expects this controller to stop, so the two have to be
    // linked here.
    m_cells->m_autoController = m_auto.Get();
    engine::SceneObject* root = a_board.Parent();
    m_forge = engine::SceneObject::Create("Forge", root)->AddComponent<ScriptedForge>();
    // Both doubles default to enabled, so they are switched off here and a test turns on just the
    // one it is about.
    m_forge->m_enabled = false;
    m_pet = engine::SceneObject::Create("Pet", root)->AddComponent<ScriptedPet>();
    m_pet->m_enabled = false;
  }

  static void Give(std::string_view a_type, std::string_view a_id, std::int32_t a_amount) {
    MainGameMode::Add(Ferrule::Item(std::string(a_type), std::string(a_id), a_amount));
  }
  // A change of the merge speed recomputes every wait.
  static void RefreshSpeedsThroughTheMerge() {
    // Adding and removing the same amount leaves the stored merge speed where it was, so only the
    // recomputed waits remain as an effect.
    Give(Type::AUTO_MERGE, Id::SPEED, 1);
    MainGameMode::Remove(Ferrule::Item(Type::AUTO_MERGE, Id::SPEED, 1));
  }
  static void GiveSoft(long a_amount) { MainGameMode::Add(Ferrule::BigNum(Id::SOFT, a_amount), true); }
  // Seconds of game time in frames of 50 ms.
  void Play(double a_seconds) { Frames(static_cast<int>(a_seconds / 0.05 + 0.5), 0.05); }

  engine::Ref<AutoController> m_auto;
  engine::Ref<ScriptedForge> m_forge;
  engine::Ref<ScriptedPet> m_pet;
};

// Five frames of one second outlast the first stock, so 3 has to stop at 0 and not go below it. A
// bought feature still loses its seconds, 8 - 5 = 3, and stays on. A pause stops the countdown
// with or without the purchase.
TEST_F(AutoControllerTest, SecondsRunDownOncePerSecondWhileNotPausedAlsoWhenBoughtForGood) {
  struct Case {
    const char* name;
    std::int32_t seconds;
    bool paused;
    bool bought;
    std::int32_t left;  // after five seconds
    bool on;            // after five seconds
  };
  const Case cases[] = {
      {"three seconds", 3, false, false, 0, false},
      {"paused", 3, true, false, 3, false},
      {"bought for good", 8, false, true, 3, true},
      {"bought, paused", 8, true, true, 8, false},
  };
  StartBoard();
  for (const AutoFeature& feature : AutoFeature::All()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(feature.type) + ": " + c.name);
      // The cases share one store, so each begins by taking out what the case before it left:
      // seconds, pause mark and purchase. Without this the amounts would add up from case to case.
      MainGameMode::Remove(Ferrule::Item(std::string(feature.type), std::string(feature.id), feature.SecondsLeft()));
      MainGameMode::Remove(Ferrule::Item(feature.PauseType(), std::string(feature.id), feature.Paused() ? 1 : 0));
      MainGameMode::Remove(Ferrule::Item(Type::INAPP, std::string(feature.type), feature.BoughtForGood() ? 1 : 0));
      Give(feature.type, feature.id, c.seconds);
      if (c.paused) Give(feature.PauseType(), feature.id, 1);
      if (c.bought) Give(Type::INAPP, feature.type, 1);
      // Each case starts with seconds in stock, so the pause alone decides here; the last case
      // shows that it also outranks the purchase.
      EXPECT_EQ(feature.On(), !c.paused);
      Frames(5, 1.0);
      EXPECT_EQ(feature.SecondsLeft(), c.left);
      EXPECT_EQ(feature.On(), c.on);
    }
  }
}

TEST_F(AutoControllerTest, WaitsFollowTheSpeedsAndAnOffFeatureOnlyWaits) {
  StartBoard();
  struct Case {
    std::int32_t speed;  // the stored AUTO_BUY/SPEED after the change
    float wait;
  };
  // The wait is half a second divided by the speed: 0.5 / 2 = 0.25, and a speed of 0 counts as 1
  // and gives 0.5.
  const Case cases[] = {{2, 0.25f}, {3, 0.5f / 3.0f}, {0, 0.5f}};
  for (const Case& c : cases) {
    // Takes out the whole stored speed first, because Give adds: 2 followed by 3 would otherwise
    // make 5.
    MainGameMode::Remove(Ferrule::Item(Type::AUTO_BUY, Id::SPEED, Amount(Type::AUTO_BUY, Id::SPEED)));
    if (c.speed > 0) Give(Type::AUTO_BUY, Id::SPEED, c.speed);
    // In the case of speed 0 nothing is given, only removed, so the merge change makes sure that
    // the wait is computed after the removal.
    RefreshSpeedsThroughTheMerge();
    EXPECT_FLOAT_EQ(m_auto->BuyDelay(), c.wait) << "speed " << c.speed;
  }

  Give(Type::AUTO_BUY, Id::SPEED, 2);
  GiveSoft(1000000);
  Play(1.0);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 0) << "off: nothing bought";
  Give(Type::AUTO_BUY, Id::MERGE_OBJECT, 100);
  // The routine finishes its blank wait first; from then on one purchase a quarter second.
  Play(1.2);
  const std::int32_t before = Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT);
  EXPECT_GE(before, 1);
  Play(2.0);
  // Counting from an earlier total keeps the routine's phase out of the result. At 0.25 s a
  // purchase, 2.0 s allow 8; if each wait took one 50 ms frame more, 2.0 / 0.30 would still give
  // 6.
  const std::int32_t bought = Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT) - before;
  EXPECT_GE(bought, 6);
  EXPECT_LE(bought, 8);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(AutoControllerTest, ForgeWaitTakesItsSpeedAtTheNextRefreshOfBuyOrMergeSpeed) {
  StartBoard();
  Give(Type::AUTO_FORGE, Id::SPEED, 5);
  // The forge speed is already stored as 5, yet the wait keeps its old value, since a change of
  // the forge speed alone recomputes nothing.
  EXPECT_FLOAT_EQ(m_auto->ForgeDelay(), 0.5f);
  Give(Type::AUTO_MERGE, Id::SPEED, 4);
  // The merge change recomputes both waits: 0.5 / 4 = 0.125 for the merge and 0.5 / 5 = 0.1 for
  // the forge.
  EXPECT_FLOAT_EQ(m_auto->MergeDelay(), 0.125f);
  EXPECT_FLOAT_EQ(m_auto->ForgeDelay(), 0.1f);
}

TEST_F(AutoControllerTest, AutomaticBuyStaysSilentWithoutMoneyOrFreeCells) {
  StartBoard();
  MainGameMode::Remove(Ferrule::BigNum(Id::SOFT, MainGameMode::GetBigNumAmount(Id::SOFT)));
  Give(Type::AUTO_BUY, Id::MERGE_OBJECT, 100);
  Play(2.0);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 1) << "the free first gun, then no money";
  EXPECT_THAT(Messages(), IsEmpty());

  // With money in hand and the cells full, only the missing cell can stop a purchase. The exact
  // balance afterwards shows that a failed attempt costs nothing.
  FillGunCells();
  GiveSoft(1000000);
  Play(2.0);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 1) << "no free cell";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SOFT), 1000000) << "nothing paid";
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(AutoControllerTest, OneMergeAStepPairsTheFirstEqualLevelsOfTheBoardOnly) {
  StartBoard();
  // The board reads 3 5 3 5 - 7. The squad's 3 equals two of the board guns, so a merge that
  // looked beyond the board would be noticed.
  PutGun(EQUIP, 0, 3);
  PutGun(INVENTORY, 0, 3);
  PutGun(INVENTORY, 1, 5);
  PutGun(INVENTORY, 2, 3);
  PutGun(INVENTORY, 3, 5);
  PutGun(INVENTORY, 5, 7);
  std::vector<std::string> merged;
  struct Listener : engine::Object {
    std::vector<std::string>* out;
    void On(const Ferrule::Item& a_item, engine::Transform*) { out->push_back(std::to_string(a_item.amount)); }
  } listener;
  listener.out = &merged;
  GameWideEvents::e_onAutoMerge.Add(&listener, &Listener::On);
  // Drops the events of the setup, so that the check below sees those of the first merge alone.
  ClearEvents();

  m_auto->AutoMerge(EType::MERGE_OBJECT);
  EXPECT_EQ(Levels(INVENTORY).substr(0, 11), "4 5 - 5 - 7");
  // The gun in the later cell is removed first, then the earlier cell is updated to the new level,
  // so the result stays in the lower of the two cells.
  EXPECT_THAT(Events(), ElementsAre("remove INVENTORY 2 EQUIPMENT/MERGE_OBJECT 3", "update INVENTORY 0 EQUIPMENT/MERGE_OBJECT 4"));
  m_auto->AutoMerge(EType::MERGE_OBJECT);
  EXPECT_EQ(Levels(INVENTORY).substr(0, 11), "4 6 - - - 7");
  m_auto->AutoMerge(EType::MERGE_OBJECT);
  EXPECT_EQ(Levels(INVENTORY).substr(0, 11), "4 6 - - - 7") << "no pair is left; the squad's 3 took no part";
  EXPECT_EQ(Levels(EQUIP).substr(0, 1), "3");
  EXPECT_THAT(merged, ElementsAre("4", "6"));
  // Merging 5 with 5 set this to 6. The 7 was placed by PutGun and does not count.
  EXPECT_EQ(Amount(Type::EQUIPMENT_MAX_LEVEL, Id::MERGE_OBJECT), 6);
  // The listener lives on this test's stack while the event is game-wide, so it has to be taken
  // off before the test returns.
  GameWideEvents::e_onAutoMerge.Remove(&listener, &Listener::On);
}

TEST_F(AutoControllerTest, MergeRoutineMergesOnlyWhileTheFeatureIsOn) {
  StartBoard();
  PutGun(INVENTORY, 0, 2);
  PutGun(INVENTORY, 1, 2);
  PutGun(INVENTORY, 2, 1);
  PutGun(INVENTORY, 3, 1);
  Give(Type::AUTO_MERGE, Id::MERGE_OBJECT, 100);
  // Seconds and pause go in before a frame is played, so no merge can slip in between them.
  Give(Type::AUTO_MERGE_PAUSE, Id::MERGE_OBJECT, 1);
  Play(2.0);
  EXPECT_EQ(Levels(INVENTORY).substr(0, 7), "2 2 1 1") << "paused";
  MainGameMode::Remove(Ferrule::Item(Type::AUTO_MERGE_PAUSE, Id::MERGE_OBJECT, 1));
  Play(2.0);
  EXPECT_EQ(Levels(INVENTORY).substr(0, 7), "3 - 2 -") << "2 with 2, then 1 with 1; 3 and 2 differ";
}

TEST_F(AutoControllerTest, ForgeRunsWhileEnabledWithItsCostAndSellsPiecesThatAreNotBetter) {
  StartBoard();
  Play(2.0);
  EXPECT_EQ(m_forge->m_forges, 0) << "automatic forge off";
  m_forge->m_enabled = true;
  m_forge->m_hasCost = false;
  Play(2.0);
  EXPECT_EQ(m_forge->m_forges, 0) << "no forge cost";
  m_forge->m_hasCost = true;
  Play(2.0);
  // At the default wait of 0.5 s, 2.0 s have room for 4 forges; 3 are enough because a wait may
  // already be under way when the cost appears.
  EXPECT_GE(m_forge->m_forges, 3);

  struct Case {
    bool enabled;
    std::int32_t compare;
    int sales;
  };
  // An equal piece, 0, is sold just like a worse one. A better one is kept, and with the switch
  // off even a worse one stays.
  const Case cases[] = {{true, 0, 1}, {true, -1, 1}, {true, 1, 0}, {false, -1, 0}};
  for (const Case& c : cases) {
    m_forge->m_enabled = c.enabled;
    m_forge->m_compare = c.compare;
    m_forge->m_sales = 0;
    // The event is raised by hand and no frame follows, so the sale has to happen inside the
    // Raise.
    m_forge->e_onForgeItem.Raise(Ferrule::Item(Type::EQUIPMENT, "FORGE_1", 3, 1));
    EXPECT_EQ(m_forge->m_sales, c.sales) << "enabled " << c.enabled << ", compare " << c.compare;
  }
}

TEST_F(AutoControllerTest, PetUsesEveryReadySkillOnceAStepWhileEnabled) {
  StartBoard();
  m_pet->m_ready = {"0", "2"};
  Play(1.5);
  EXPECT_THAT(m_pet->m_used, IsEmpty());
  m_pet->m_enabled = true;
  Play(1.0);
  // Each id appears once, so one second held exactly one step of the pet's routine.
  EXPECT_THAT(m_pet->m_used, ElementsAre("0", "2"));
}

TEST_F(AutoControllerTest, EndingTheBoardStopsTheRoutinesAndTheCountdown) {
  StartBoard();
  for (const char* id : {Type::AUTO_BUY, Type::AUTO_MERGE, Type::AUTO_FORGE, Type::AUTO_PET}) {
    EXPECT_TRUE(m_auto->IsRunning(id)) << id;
  }
  // A type outside the four features must not start a routine, even when it is asked for by name.
  m_auto->ToggleAutoTickCoroutine(true, "AUTO_OTHER");
  EXPECT_FALSE(m_auto->IsRunning("AUTO_OTHER"));
  Give(Type::AUTO_BUY, Id::MERGE_OBJECT, 10);
  m_cells->EndPlay();
  for (const char* id : {Type::AUTO_BUY, Type::AUTO_MERGE, Type::AUTO_FORGE, Type::AUTO_PET}) {
    EXPECT_FALSE(m_auto->IsRunning(id)) << id;
  }
  // Running on, three seconds would take the stock from 10 to 7 and buy at least the free first
  // gun.
  Frames(3, 1.0);
  EXPECT_EQ(Amount(Type::AUTO_BUY, Id::MERGE_OBJECT), 10);
  EXPECT_EQ(Amount(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT), 0);
}

}  // namespace
}  // namespace game
