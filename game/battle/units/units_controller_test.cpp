/*
 * Drives a UnitsController inside the runtime fixture with units spawned from the registered
 * battle templates, then checks its team lists, nearest-enemy search and events. Spawn builds a
 * request and returns the finished unit, Kill takes away a unit's health through its Health
 * component, and several tests write what they observe into a journal or a counter so that order
 * is checked as well as outcome. Loads complete at once here, so a test can use a unit on the line
 * after its spawn; a Frame is run where a destruction has to take effect.
 */
#include "game/battle/units/units_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The enum value as the plain integer id that the attribute list and GetBigAttributeValue take.
constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

class UnitsControllerTest : public engine::testing::RuntimeTest {
 protected:
  // A fresh fixture is built for each test, so this runs before each body; Spawn needs the
  // Unit_Enemy template to exist.
  UnitsControllerTest() { RegisterBattleTemplates(); }

  UnitsController* MakeController() { return engine::SceneObject::Create("Units")->AddComponent<UnitsController>(); }
  // A unit of the team at a local position, switched on as its stage's begin would.
  static Unit* Spawn(UnitsController& a_controller, ETeam a_team, engine::Vec2 a_position, const mpz_class& a_health = 10,
                     UnitsController::SpawnCallback a_callback = {}) {
    UnitSpawnData data;
    // Both teams use this one template, so a PLAYER unit differs from an ENEMY unit by its teamId
    // alone.
    data.prefabId = "Unit_Enemy";
    data.spawnPosition = a_position;
    data.teamId = a_team;
    data.unitData.bigAttributeList.push_back({kHealth, a_health});
    // The task has finished by the next line only because of m_atOnce. With loads spread over
    // frames it would not have succeeded yet, and Spawn would return null.
    const engine::Task<engine::Ref<Unit>> spawn = a_controller.SpawnUnitTask(data, std::move(a_callback));
    Unit* unit = spawn.IsSucceeded() ? spawn.Result().Get() : nullptr;
    // The cast passes null through, so a failed spawn skips the stage begin and still returns null
    // to the test.
    if (auto* enemy = dynamic_cast<Unit_Enemy*>(unit)) enemy->OnStageBegin();
    return unit;
  }
  // The delta is the negated current health, so a unit at 10 gets -10 and one shot takes all of
  // it. Callers read the journal straight after, without a frame in between.
  static void Kill(Unit& a_unit) {
    DeltaHealth* shot = engine::SceneObject::Create("Shot")->AddComponent<DeltaHealth>();
    shot->delta = -a_unit.Attributes()->GetBigAttributeValue(kHealth);
    a_unit.GetComponent<Health>()->ApplyDeltaHealth(shot);
  }

  // A member rather than a local, so that it lasts for the whole test body and covers each spawn
  // made there.
  const engine::AsyncLoadsAtOnce m_atOnce;
};

TEST_F(UnitsControllerTest, ASpawnPlacesBeginsRegistersAndHandsOverTheUnitInThatOrder) {
  UnitsController* controller = MakeController();
  // Moved off the origin so that local and world positions differ: 5 + 1.5 = 6.5 and 1 - 0.5 = 0.5
  // below.
  controller->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
  std::vector<std::string> journal;
  controller->e_onUnitSpawn.Add(this, 1, [&](Unit&) { journal.push_back("spawn event"); });
  Unit* unit = Spawn(*controller, ETeam::ENEMY, {1.5f, -0.5f}, 10, [&](Unit& a_unit) {
    journal.push_back(a_unit.Initialized() ? "callback, begun" : "callback, not begun");
    // GetTeamUnits is null for a team never used, so a list here means the unit joined before the
    // callback ran.
    journal.push_back(controller->GetTeamUnits(ETeam::ENEMY) ? "registered" : "not registered");
  });
  ASSERT_NE(unit, nullptr);
  EXPECT_THAT(journal, ElementsAre("callback, begun", "registered", "spawn event"));
  EXPECT_EQ(unit->GetTransform().LocalPosition(), engine::Vec3(1.5f, -0.5f, 0.0f));
  EXPECT_EQ(unit->GetTransform().Position(), engine::Vec3(6.5f, 0.5f, 0.0f));
  EXPECT_EQ(unit->TeamId(), 2);
  EXPECT_TRUE(unit->Alive());

  engine::Templates::Register(UnitsController::TemplateAddress("Empty"), [](engine::SceneObject&) {});
  UnitSpawnData empty;
  empty.prefabId = "Empty";
  const engine::Task<engine::Ref<Unit>> spawn = controller->SpawnUnitTask(empty, [&](Unit&) { journal.push_back("called"); });
  EXPECT_FALSE(spawn.Result()) << "an object without a unit yields nothing";
  // The object is gone after a frame, so the children are counted then; the one left is the enemy
  // spawned first.
  Frame();
  EXPECT_EQ(controller->Owner().ChildCount(), 1u) << "and is destroyed";
  // Still the three entries of the first spawn: neither the callback nor the spawn event ran for
  // the empty object.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(UnitsControllerTest, TheNearestEnemyIsTheFirstLivingTargetableUnitAtTheSmallestDistance) {
  struct Enemy {
    engine::Vec2 position;
    int health = 10;
    bool colliderOn = true;
    bool destroyed = false;
  };
  struct Case {
    const char* name;
    std::vector<Enemy> enemies;
    int nearest;  // index into enemies, -1 for none
  };
  // In the tie all three enemies are at squared distance 4, so index 0 stays; in the second case 1
  // beats 9. In the next three the enemy to be skipped is at 1 and the expected one at 9, so
  // failing to skip it would change the answer.
  const Case cases[] = {
      {"a tie keeps the one met first", {{{2.0f, 0.0f}}, {{-2.0f, 0.0f}}, {{0.0f, 2.0f}}}, 0},
      {"a nearer one met later", {{{3.0f, 0.0f}}, {{0.0f, -1.0f}}}, 1},
      {"a dead one still in the team", {{{1.0f, 0.0f}, 0}, {{3.0f, 0.0f}}}, 1},
      {"one whose collider is off", {{{1.0f, 0.0f}, 10, false}, {{3.0f, 0.0f}}}, 1},
      {"one that is gone", {{{1.0f, 0.0f}, 10, true, true}, {{3.0f, 0.0f}}}, 1},
      {"none to choose", {{{1.0f, 0.0f}, 0}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller for each case keeps the enemies of earlier cases out of the search.
    UnitsController* controller = MakeController();
    Unit* seeker = Spawn(*controller, ETeam::PLAYER, {0.0f, 0.0f});
    std::vector<Unit*> enemies;
    for (const Enemy& e : c.enemies) {
      // A health of 0 gives a unit that is not alive although no shot ended it, so it stays listed
      // and the search has to pass over it.
      Unit* enemy = Spawn(*controller, ETeam::ENEMY, e.position, e.health);
      if (!e.colliderOn) enemy->m_collider->SetEnabled(false);
      if (e.destroyed) engine::Destroy(&enemy->Owner(), true);
      // A destroyed enemy is added too, to keep the indexes in step with c.enemies; its pointer is
      // not followed afterwards.
      enemies.push_back(enemy);
    }
    EXPECT_EQ(controller->GetNearestEnemy(seeker), c.nearest < 0 ? nullptr : enemies[static_cast<std::size_t>(c.nearest)]);
  }

  UnitsController* controller = MakeController();
  Unit* enemy = Spawn(*controller, ETeam::ENEMY, {0.0f, 0.0f});
  // The seeker itself is in the ENEMY list at distance 0, so searching its own team would return
  // it instead of null.
  EXPECT_EQ(controller->GetNearestEnemy(enemy), nullptr) << "an enemy looks among the players, and there are none";
  Unit* player = Spawn(*controller, ETeam::PLAYER, {4.0f, 0.0f});
  EXPECT_EQ(controller->GetNearestEnemy(enemy), player);
  EXPECT_EQ(controller->GetNearestEnemy(nullptr), nullptr);
  EXPECT_EQ(controller->GetTeamUnits(ETeam::NONE), nullptr);
}

TEST_F(UnitsControllerTest, TheLastUnitOfATeamEndsPlayThenLeavesThenTheTeamIsReportedEmpty) {
  UnitsController* controller = MakeController();
  Unit* first = Spawn(*controller, ETeam::ENEMY, {1.0f, 0.0f});
  Unit* second = Spawn(*controller, ETeam::ENEMY, {2.0f, 0.0f});
  std::vector<std::string> journal;
  controller->e_onUnitEndPlay.Add(this, 1, [&](Unit&) {
    // The team size read inside the handler shows the order: the ending unit is still counted
    // here, while the empty report below finds 0.
    journal.push_back("end-play, team of " + std::to_string(controller->GetTeamUnits(ETeam::ENEMY)->size()));
  });
  controller->e_onUnitsAmountReachZero.Add(this, 2, [&](ETeam a_team) {
    journal.push_back("team " + std::to_string(static_cast<int>(a_team)) + " empty, team of " +
                      std::to_string(controller->GetTeamUnits(a_team)->size()));
  });
  // One of two units remains after this kill, so no empty report may follow; the second kill adds
  // both entries.
  Kill(*first);
  EXPECT_THAT(journal, ElementsAre("end-play, team of 2"));
  Kill(*second);
  EXPECT_THAT(journal, ElementsAre("end-play, team of 2", "end-play, team of 1", "team 2 empty, team of 0"));
}

TEST_F(UnitsControllerTest, EndingTheControllerEndsEveryUnitWithoutReportingIt) {
  UnitsController* controller = MakeController();
  std::vector<engine::Ref<Unit>> units;
  // Handles rather than raw pointers, because they are tested again after the objects are gone.
  for (int i = 0; i < 5; ++i) units.emplace_back(Spawn(*controller, ETeam::ENEMY, {static_cast<float>(i), 0.0f}));
  int reports = 0;
  controller->e_onUnitEndPlay.Add(this, 1, [&](Unit&) { ++reports; });
  controller->e_onUnitsAmountReachZero.Add(this, 2, [&](ETeam) { ++reports; });
  controller->EndPlay();
  EXPECT_EQ(reports, 0);
  // An emptied team keeps its list, so the result can be dereferenced; it does not go back to
  // null.
  EXPECT_THAT(*controller->GetTeamUnits(ETeam::ENEMY), IsEmpty());
  // The units have ended play by now but their handles still resolve; after the frame below they
  // are empty.
  for (const engine::Ref<Unit>& unit : units) EXPECT_TRUE(unit->HasEndedPlay());
  Frame();
  for (const engine::Ref<Unit>& unit : units) EXPECT_FALSE(unit) << "destroyed at once, whatever their delay";
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(UnitsControllerTest, AddingAUnitTwiceOrRemovingOneThatIsNotThereIsLoggedAndIgnored) {
  UnitsController* controller = MakeController();
  Unit* unit = Spawn(*controller, ETeam::ENEMY, {0.0f, 0.0f});
  // Spawn has already registered the unit, so this is the second add.
  controller->ToggleUnit(*unit, true);
  EXPECT_EQ(controller->GetTeamUnits(ETeam::ENEMY)->size(), 1u);
  controller->ToggleUnit(*unit, false);
  controller->ToggleUnit(*unit, false);
  // The first removal is a normal one and logs nothing; the errors come from the repeated add and
  // the repeated removal.
  EXPECT_THAT(m_log.Errors(), ElementsAre("Team 2 has already been added to team 2", "Team 2 has already been removed from team 2"));
}

}  // namespace
}  // namespace game
