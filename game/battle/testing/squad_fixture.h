#pragma once
// SquadUnitTest: the battle's test set-up with squad units that carry the template's real
// gun, enemies placed by hand far from the stages, and the projectile pools. The squad
// units' own targeting is switched off so that a test chooses their enemy.

#include <gmpxx.h>

#include <cstdint>

#include "game/battle/testing/battle_fixture.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/math.h"

namespace game {

class Gun;
class Unit;
class Unit_Player;

namespace testing {

class SquadUnitTest : public BattleTest {
 protected:
  // Where the units of a test stand, away from the stages of the battle.
  static constexpr engine::Vec2 kField{-40.0f, 20.0f};

  void SetUp() override;

  // A squad unit at kField + a_offset with a gun refreshed for cell 0 with a_level (none
  // for 0 or less).
  Unit_Player* SpawnSquadUnit(std::int32_t a_level, engine::Vec2 a_offset = {});
  // A living, hittable enemy at kField + a_offset.
  Unit* SpawnEnemy(engine::Vec2 a_offset, const mpz_class& a_health = 1000);
  static Gun& GunOf(Unit_Player& a_unit);
  // Gives a squad unit its enemy as its targeting would.
  static void SetEnemy(Unit_Player& a_unit, Unit* a_enemy);
  static void SetFloat(Unit& a_unit, Constants::EAttributes a_attribute, float a_value);
  static mpz_class Health(const Unit& a_unit);
  // The gun item of a level: "EQUIPMENT"/"MERGE_OBJECT" at that amount.
  static Ferrule::Item GunItem(std::int32_t a_level);

  const engine::AsyncLoadsAtOnce m_atOnce;
};

}  // namespace testing
}  // namespace game
