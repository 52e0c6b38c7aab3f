/*
 * Sets up a battle for tests, advances it frame by frame and damages units through their Health
 * component. Construction registers the templates and seeds the random source; a test then builds
 * the battle, and the stage helpers read the references kept from that build.
 */
#include "game/battle/testing/battle_fixture.h"

#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/random/global_random.h"

namespace game::testing {
namespace {

// Adds nothing to Component; it only gives handlers an owner that lives in the scene.
class HandlerOwner : public engine::Component {};

}  // namespace

BattleTest::BattleTest() {
  RegisterBattleTemplates();
  // A fixed seed repeats the same random draws on each run.
  engine::GlobalRandom::Seed(20240601);
}

engine::Component& BattleTest::Listener() {
  if (!m_listener) m_listener = engine::SceneObject::Create("TestListener")->AddComponent<HandlerOwner>();
  return *m_listener.Get();
}

MainGameMode* BattleTest::BuildBattle() {
  MainGameMode* mode = BuildMode(false);
  m_battle = BuildBattleObjects(mode->Owner());
  return mode;
}

bool BattleTest::StartBattle() {
  BuildBattle();
  return RunUntilPlaying();
}

// Needs BuildBattle first, as the reference is followed unchecked; Current instead gives null
// before that.
StageController& BattleTest::Stages() const { return *m_battle.stages.Get(); }

Stage* BattleTest::Current() const { return m_battle.stages ? m_battle.stages->CurrentStage() : nullptr; }

std::vector<Unit*> BattleTest::Enemies(const Stage* a_stage) {
  std::vector<Unit*> enemies;
  const UnitsController* units = a_stage ? a_stage->Units() : nullptr;
  const UnitsController::TeamUnits* team = units ? units->GetTeamUnits(ETeam::ENEMY) : nullptr;
  if (!team) return enemies;
  for (const engine::Ref<Unit>& unit : *team) {
    if (unit && unit->Alive()) enemies.push_back(unit.Get());
  }
  return enemies;
}

void BattleTest::Hit(Unit& a_unit, const mpz_class& a_damage) {
  engine::SceneObject* shot = engine::SceneObject::Create("Shot");
  DeltaHealth* delta = shot->AddComponent<DeltaHealth>();
  // Damage is a negative change: a hit of 30 is applied as -30. The shot object exists only to
  // carry it and is destroyed afterwards.
  delta->delta = -a_damage;
  if (Health* health = a_unit.GetComponent<Health>()) health->ApplyDeltaHealth(delta);
  engine::Destroy(shot);
}

void BattleTest::Kill(Unit& a_unit) {
  const Ferrule::AttributeSet* set = a_unit.Attributes();
  // Health is read just before the hit, so damage taken earlier is not counted twice.
  Hit(a_unit, set ? set->GetBigAttributeValue(static_cast<std::int32_t>(Constants::EAttributes::HEALTH)) : mpz_class(0));
}

void BattleTest::KillAll() {
  // Enemies returns a separate list, so units leaving the team as they die do not disturb the
  // loop.
  for (Unit* enemy : Enemies(Current())) Kill(*enemy);
}

bool BattleTest::RunUntil(const std::function<bool()>& a_done, int a_maxFrames, double a_delta) {
  for (int frame = 0; frame < a_maxFrames; ++frame) {
    // Tested before each frame and once more after the last, so a condition already met costs no
    // frame and one met by the final frame still counts.
    if (a_done()) return true;
    Frame(a_delta);
  }
  return a_done();
}

std::vector<std::string> BattleTest::UnexpectedErrors() const {
  std::vector<std::string> errors;
  for (const std::string& error : m_log.Errors()) {
    // Matches only at the start of the message; the same words further in are still reported.
    if (error.rfind("Unable to find ", 0) == 0) continue;
    errors.push_back(error);
  }
  return errors;
}

}  // namespace game::testing
