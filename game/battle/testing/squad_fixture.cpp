/*
 * Places squad units and enemies by hand in a running battle, and gives tests direct control over
 * targets, attributes and gun levels. Both kinds spawn through the squad's units controller, so
 * its templates and teams apply as in play.
 */
#include "game/battle/testing/squad_fixture.h"

#include "framework/attributes/attribute_set.h"
#include "game/battle/guns/gun.h"
#include "game/battle/templates/gun_templates.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/units/units_controller.h"
#include "game/battle/units/update_enemy_routine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"

namespace game::testing {
namespace {

constexpr std::int32_t Of(Constants::EAttributes a_attribute) { return static_cast<std::int32_t>(a_attribute); }

}  // namespace

void SquadUnitTest::SetUp() {
  BuildBattle();
  ASSERT_TRUE(RunUntilPlaying());
  // Added once play has begun and before a test can fire, since guns take their shots from these
  // pools.
  AddProjectilePools();
}

Unit_Player* SquadUnitTest::SpawnSquadUnit(std::int32_t a_level, engine::Vec2 a_offset) {
  UnitSpawnData data;
  data.prefabId = Constants::Unit::PLAYER_PREFAB_NAME;
  data.teamId = ETeam::PLAYER;
  data.spawnPosition = {kField.x + a_offset.x, kField.y + a_offset.y};
  // The result is read straight away without running frames, which relies on m_atOnce finishing
  // asynchronous loads at once.
  const engine::Task<engine::Ref<Unit>> spawn = m_battle.squadUnits->SpawnUnitTask(data, {});
  auto* unit = dynamic_cast<Unit_Player*>(spawn.IsSucceeded() ? spawn.Result().Get() : nullptr);
  if (!unit) return nullptr;
  // Switched off before the gun is set, so the unit's own search cannot replace the enemy a test
  // chooses.
  if (auto* targeting = unit->GetComponent<UpdateEnemyRoutine>()) targeting->SetEnabled(false);
  const Ferrule::Item item = GunItem(a_level);
  // Level 3 passes an item of amount 3 for cell 0; level 0 or below passes null, which leaves the
  // unit without a gun.
  unit->SetGun(a_level > 0 ? &item : nullptr, 0);
  return unit;
}

Unit* SquadUnitTest::SpawnEnemy(engine::Vec2 a_offset, const mpz_class& a_health) {
  UnitSpawnData data;
  data.prefabId = "Unit_Enemy";
  data.teamId = ETeam::ENEMY;
  data.spawnPosition = {kField.x + a_offset.x, kField.y + a_offset.y};
  data.unitData.bigAttributeList = {{Of(Constants::EAttributes::HEALTH), a_health}};
  const engine::Task<engine::Ref<Unit>> spawn = m_battle.squadUnits->SpawnUnitTask(data, {});
  Unit* unit = spawn.IsSucceeded() ? spawn.Result().Get() : nullptr;
  // Enemy templates start with the collider off until their stage arrives. No stage brings this
  // one, so it is made hittable here.
  if (unit && unit->m_collider) unit->m_collider->SetEnabled(true);
  return unit;
}

// For units from the player template, which always carries a Gun; the result is not checked for
// null.
Gun& SquadUnitTest::GunOf(Unit_Player& a_unit) { return *a_unit.GetComponent<Gun>(); }

void SquadUnitTest::SetEnemy(Unit_Player& a_unit, Unit* a_enemy) {
  // Raises the routine's own event, so its listeners receive a_enemy although the routine is
  // disabled. Passing null tells them there is no enemy.
  if (auto* targeting = a_unit.GetComponent<UpdateEnemyRoutine>()) targeting->e_onEnemyUpdate.Raise(a_enemy);
}

void SquadUnitTest::SetFloat(Unit& a_unit, Constants::EAttributes a_attribute, float a_value) {
  a_unit.Attributes()->SetAttribute({Of(a_attribute), 0.0f, a_value, a_value});
}

// Read as a big number, the same form in which SpawnEnemy supplies it.
mpz_class SquadUnitTest::Health(const Unit& a_unit) {
  return a_unit.Attributes()->GetBigAttributeValue(Of(Constants::EAttributes::HEALTH));
}

Ferrule::Item SquadUnitTest::GunItem(std::int32_t a_level) {
  return Ferrule::Item(Constants::Item::Type::EQUIPMENT, Constants::Item::Id::MERGE_OBJECT, a_level, 0);
}

}  // namespace game::testing
