#pragma once
// BattleTest: the game core's test set-up with the battle's own objects: the main game mode
// with the squad's units controller and the stage sequence (and none of the later
// subsystems' controllers), the battle's templates, a manual wall clock and a seeded random
// source. Helpers reach the stages and hit units through their health, as a shot would.

#include <gmpxx.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/interfaces/squad_interface.h"
#include "game/battle/templates/battle_objects.h"
#include "game/battle/units/unit_player.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "game/core/testing/game_core_fixture.h"
#include "platform/engine/clock/manual_clock.h"

namespace game {

class Stage;
class StageController;
class Unit;

namespace testing {

// A squad of one slot-0 unit, for what reads the squad's speed.
class TestSquad : public engine::Component, public IPlayerSquad, public ISquadUnits {
 public:
  engine::Ref<Unit_Player> m_first;
  Unit_Player* GetSquadUnit(std::int32_t a_index) const override { return a_index == 0 ? m_first.Get() : nullptr; }
};

class TestPlayerController : public engine::Component, public IPlayerController {
 public:
  engine::Ref<TestSquad> m_squad;
  void BeginPlay() override {}
  void EndPlay() override {}
  IPlayerSquad* Squad() const override { return m_squad.Get(); }
};

class BattleTest : public GameCoreTest {
 protected:
  BattleTest();

  // An object of the scene to own a test's handlers on static events: they stop with it,
  // when the test's runtime ends.
  engine::Component& Listener();

  // The main game mode with the battle's objects; play begins over the next frames.
  MainGameMode* BuildBattle();
  // BuildBattle, then frames until play has begun.
  bool StartBattle();
  StageController& Stages() const;
  Stage* Current() const;
  // The living enemies of a stage, in the order they joined its team.
  static std::vector<Unit*> Enemies(const Stage* a_stage);
  // Hits the unit through its health by a_damage.
  static void Hit(Unit& a_unit, const mpz_class& a_damage);
  // One hit of exactly its remaining health.
  static void Kill(Unit& a_unit);
  // Kills every enemy of the current stage, one hit each.
  void KillAll();
  // Frames of a_delta until a_done holds; false when it does not after a_maxFrames.
  bool RunUntil(const std::function<bool()>& a_done, int a_maxFrames = 600, double a_delta = 1.0 / 60.0);
  // The logged errors, without those of the controllers of later subsystems that are missing.
  std::vector<std::string> UnexpectedErrors() const;

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  BattleObjects m_battle;
  engine::Ref<engine::Component> m_listener;
};

}  // namespace testing
}  // namespace game
