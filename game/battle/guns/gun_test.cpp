/*
 * Drives guns through whole squad units: a test edits the configured tables, spawns a unit whose
 * gun takes its data from them, then sets attributes or an enemy and watches what the gun does.
 * The order matters, because a gun keeps its own copy of its data: table edits come before the
 * spawn, attribute edits after it. Attribute edits reach the cooldown and damage once
 * OnAttributesRebuilt is called, while range and firing are checked against live enemies, the
 * latter by running frames.
 */
#include "game/battle/guns/gun.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "game/battle/guns/projectile.h"
#include "game/battle/testing/squad_fixture.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/visuals/bone_rotate_toward_enemy.h"
#include "game/battle/visuals/gun_visual.h"
#include "game/battle/visuals/unit_visual.h"
#include "game/core/configs/orvane_configs.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

using Constants::EAttributes;
using Constants::Guns::EId;
using testing::SquadUnitTest;

// Attribute sets are addressed by plain integers, so the scoped enum has to be converted
// explicitly.
constexpr std::int32_t Of(EAttributes a_attribute) { return static_cast<std::int32_t>(a_attribute); }

class GunTest : public SquadUnitTest {
 protected:
  // Changes the configured gun type of level 1 (GUN) and rebuilds the table.
  void ConfigureGun(float a_shotCooldown, float a_coefficient) {
    // The entries are changed in place, so units spawned before the call keep the data they
    // already copied.
    for (GunData& data : *Configs().guns.data) {
      if (data.id != EId::GUN) continue;
      data.shotCooldown = a_shotCooldown;
      data.damageCoefficient = a_coefficient;
    }
    Configs().guns.Build();
  }
  // Makes the base damage attribute of every gun level a_value.
  void ConfigureBaseDamage(float a_value) {
    for (ItemAttributesLevelsData& entry : *Configs().itemsAttributes.data) {
      // An entry may come without levels, which are dereferenced below, so such an entry is passed
      // over.
      if (entry.id != "EQUIPMENT_MERGE_OBJECT" || !entry.attributeLevels) continue;
      for (auto& curve : *entry.attributeLevels) curve.attributeValueFunction = {0.0f, 0.0f, a_value};
    }
    Configs().itemsAttributes.Build();
  }
  // Writes the set directly and skips the unit's rebuild, which would start again from the base
  // values. The gun's current damage stays old until the test calls OnAttributesRebuilt.
  static void SetDamage(Unit_Player& a_unit, const mpz_class& a_damage) {
    a_unit.Attributes()->SetBigAttribute({Of(EAttributes::DAMAGE), a_damage});
  }
};

TEST_F(GunTest, LevelsNameTheirGunTypeAndPictureTier) {
  struct Case {
    std::int32_t level;
    std::optional<EId> type;
    std::string picture;
  };
  // The cases fit a cycle of ten types per picture tier, with tier (level - 1) / 10 + 1 in whole
  // numbers: 10 gives 1, 11 gives 2, 25 gives 3. Level 75 shares its type with 25.
  const std::vector<Case> cases = {
      {1, EId::GUN, "GUN_1.png"},          {10, EId::MACHINE, "MACHINE_1.png"}, {11, EId::GUN, "GUN_2.png"},
      {20, EId::MACHINE, "MACHINE_2.png"}, {25, EId::SHOTGUN, "SHOTGUN_3.png"}, {0, std::nullopt, ""},
      {75, EId::SHOTGUN, "SHOTGUN_6.png"},  // tier 8 is limited to 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const GunData* data = Configs().guns.Get(c.level);
    // Presence is compared first and ends the test on a mismatch, so the type is read only where
    // both sides have one.
    ASSERT_EQ(data != nullptr, c.type.has_value());
    if (data) {
      EXPECT_EQ(data->id, *c.type);
    }
    const std::string address = GunVisual_TypeByLevel::SpriteAddress(c.level);
    if (c.picture.empty()) {
      EXPECT_EQ(address, "");
    } else {
      EXPECT_THAT(address, ::testing::EndsWith("/for_characters/" + c.picture));
    }
  }
}

TEST_F(GunTest, CooldownFollowsAttackSpeedWithinItsBounds) {
  ConfigureGun(1.0f, 1.0f);
  struct Case {
    float attackSpeed;
    float cooldown;
  };
  // 4 gives 0.25, raised to the 0.5 floor; 0 and 10 or more keep the last cooldown.
  const std::vector<Case> cases = {{4.0f, 0.5f}, {2.0f, 0.5f}, {0.5f, 2.0f}, {0.0f, 1.0f}, {10.0f, 1.0f}, {25.0f, 1.0f}, {-1.0f, 1.0f}};
  // The cooldown is the configured one divided by the attack speed: 1.0 / 0.5 gives 2.0, and 1.0 /
  // 2 lands exactly on the floor. A negative speed is ignored just like zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackSpeed);
    Unit_Player* unit = SpawnSquadUnit(1);
    ASSERT_NE(unit, nullptr);
    Gun& gun = GunOf(*unit);
    // A first rebuild at speed 1 leaves a known cooldown of 1.0, so the cases that keep the last
    // value have something definite to keep.
    SetFloat(*unit, EAttributes::ATTACK_SPEED, 1.0f);
    gun.OnAttributesRebuilt();
    SetFloat(*unit, EAttributes::ATTACK_SPEED, c.attackSpeed);
    gun.OnAttributesRebuilt();
    EXPECT_FLOAT_EQ(gun.CurrentShotCooldown(), c.cooldown);
  }
}

TEST_F(GunTest, AnEmptyCellOrAnUnknownLevelNeverFires) {
  Unit_Player* empty = SpawnSquadUnit(0);
  Unit_Player* unknown = SpawnSquadUnit(-3, {0.0f, 2.0f});
  ASSERT_TRUE(empty && unknown);
  // Without gun data there is nothing to divide by the attack speed, and the cooldown rests at its
  // upper bound.
  EXPECT_FLOAT_EQ(GunOf(*empty).CurrentShotCooldown(), Constants::Guns::MAX_SHOT_COOLDOWN);
  EXPECT_EQ(GunOf(*unknown).Data(), nullptr);
  EXPECT_EQ(GunOf(*empty).GunTypeId(), 1);
  Unit* enemy = SpawnEnemy({1.0f, 0.0f});
  // Both units get a living target, so the missing gun data, not a missing enemy, is what has to
  // hold their fire.
  SetEnemy(*empty, enemy);
  SetEnemy(*unknown, enemy);
  int shots = 0;
  GunOf(*empty).e_onShot.Add(&Listener(), __LINE__, [&shots](Gun&) { ++shots; });
  GunOf(*unknown).e_onShot.Add(&Listener(), __LINE__, [&shots](Gun&) { ++shots; });
  Frames(120);
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(Health(*enemy), 1000);
}

TEST_F(GunTest, RangeIsClampedAndAnEnemyExactlyAtItIsInRange) {
  struct Case {
    float range;
    float distance;
    bool inRange;
  };
  // The range is held between 1 and 20: 0.5 acts as 1, so 1.25 is too far, and 25 acts as 20, so
  // 20.5 is. These distances are exact in binary floating point, which lets the boundary be tested
  // without a tolerance.
  const std::vector<Case> cases = {
      {0.5f, 1.0f, true}, {0.5f, 1.25f, false}, {25.0f, 20.0f, true}, {25.0f, 20.5f, false}, {3.0f, 3.0f, true}, {3.0f, 3.25f, false},
  };
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  EXPECT_FALSE(GunOf(*unit).IsEnemyInRange());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.range << " at " << c.distance);
    Unit* enemy = SpawnEnemy({c.distance, 0.0f});
    SetEnemy(*unit, enemy);
    SetFloat(*unit, EAttributes::ATTACK_RANGE, c.range);
    EXPECT_EQ(GunOf(*unit).IsEnemyInRange(), c.inRange);
    // Each enemy is killed before the next case, so that just one living enemy of this test is
    // left to be measured.
    Kill(*enemy);
  }
}

TEST_F(GunTest, BaseDamageRoundsHalvesToEven) {
  struct Case {
    float value;
    long damage;
  };
  // 2.5 and 3.5 both go to the even neighbour, 2 and 4; rounding halves up would give 3 for the
  // first.
  for (const Case& c : std::vector<Case>{{2.5f, 2}, {3.5f, 4}, {3.49f, 3}, {0.0f, 0}}) {
    SCOPED_TRACE(c.value);
    ConfigureBaseDamage(c.value);
    Unit_Player* unit = SpawnSquadUnit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(GunOf(*unit).BaseDamage(), mpz_class(c.damage));
  }
  Unit_Player* empty = SpawnSquadUnit(0);
  // No value is not the same as zero: it tells the unit to leave its big damage alone instead of
  // overwriting it.
  EXPECT_EQ(GunOf(*empty).BaseDamage(), std::nullopt);
}

TEST_F(GunTest, EachShotCarriesTheTruncatedShareOfTheDamage) {
  struct Case {
    float coefficient;
    std::int32_t percent;
    long shotDamage;  // of a current damage of 1000
  };
  // The nearest float to 1.05 lies just below it, so times 100 it stays under 105 and is cut to
  // 104; a current damage of 1000 then gives 1000 × 104 / 100 = 1040. A coefficient of 0.009 is
  // cut to 0 percent and the shot does no damage.
  const std::vector<Case> cases = {{0.555f, 55, 550}, {0.009f, 0, 0}, {0.53f, 52, 520}, {1.05f, 104, 1040}, {1.0f, 100, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coefficient);
    EXPECT_EQ(Gun::DamagePercent(c.coefficient), c.percent);
    ConfigureGun(1.0f, c.coefficient);
    Unit_Player* unit = SpawnSquadUnit(1);
    ASSERT_NE(unit, nullptr);
    Gun& gun = GunOf(*unit);
    std::vector<std::string> raised;
    // Added after the spawn, so the rebuilds of spawning are not counted and the single call below
    // has to raise the event exactly once.
    gun.e_onDamageUpdate.Add(&Listener(), __LINE__, [&raised](Gun&, const mpz_class& a_damage) { raised.push_back(a_damage.get_str()); });
    SetDamage(*unit, 1000);
    gun.OnAttributesRebuilt();
    EXPECT_EQ(gun.CurrentDamage(), 1000);
    ASSERT_FALSE(gun.Shots().empty());
    for (const auto& shot : gun.Shots()) EXPECT_EQ(shot->damage, c.shotDamage);
    EXPECT_THAT(raised, ::testing::ElementsAre("1000"));
  }
  // Shares that do not fit in 32 bits saturate instead of overflowing.
  EXPECT_EQ(Gun::DamagePercent(1e12f), std::numeric_limits<std::int32_t>::max());
  // Converting NaN to an integer is undefined in C++, so it needs an answer of its own, which is
  // 0.
  EXPECT_EQ(Gun::DamagePercent(std::nanf("")), 0);
}

TEST_F(GunTest, FiresOnItsCooldownAtALivingEnemyAndNeverAtADeadOne) {
  ConfigureGun(1.0f, 1.0f);
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  std::vector<double> shotTimes;
  int spawned = 0;
  gun.e_onShot.Add(&Listener(), __LINE__, [&shotTimes](Gun&) { shotTimes.push_back(engine::Time::TotalTimeD()); });
  gun.e_onProjectileSpawn.Add(&Listener(), __LINE__, [&spawned](Gun&, Projectile&) { ++spawned; });
  // Far out of range first: nothing.
  Unit* far = SpawnEnemy({15.0f, 0.0f});
  SetEnemy(*unit, far);
  Frames(60);
  EXPECT_TRUE(shotTimes.empty());

  // The large health keeps this enemy alive through several volleys, so the volleys can be timed
  // against one target.
  Unit* near = SpawnEnemy({2.0f, 0.0f}, 1000000);
  SetEnemy(*unit, near);
  // 185 frames of 1/60 s are about 3.08 s, enough for three volleys one second apart even if the
  // first one starts late.
  Frames(185, 1.0 / 60.0);
  ASSERT_GE(shotTimes.size(), 3u);
  // A volley waits for the next tick after its cooldown has run out, so the gaps may stray from
  // one second by about a tick.
  for (std::size_t i = 1; i < shotTimes.size(); ++i) EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], 1.0, 0.11);
  EXPECT_EQ(spawned, static_cast<int>(shotTimes.size()));
  EXPECT_LT(Health(*near), 1000000);

  // Killed, but still the unit's enemy until its targeting runs again.
  Kill(*near);
  ASSERT_EQ(unit->CurrentEnemyUnit(), near);
  // Counted after the kill, so any later volley would have been started at a dead enemy.
  const std::size_t before = shotTimes.size();
  Frames(120);
  EXPECT_EQ(shotTimes.size(), before);
  EXPECT_FALSE(gun.IsEnemyInRange());
  // Nor does the unit keep walking toward it.
  const UnitMove* move = unit->GetComponent<UnitMove>();
  EXPECT_EQ(move->MoveTarget(), nullptr);
  EXPECT_FALSE(move->IsMoving());
}

TEST_F(GunTest, AVolleyAimsEveryShotWithItsScatter) {
  Unit_Player* unit = SpawnSquadUnit(2);  // two shots at -5 and +5 degrees
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  Unit* enemy = SpawnEnemy({3.0f, 0.0f}, 1000000);
  SetEnemy(*unit, enemy);
  // A running cooldown shows that a volley has started; before that the entries have no aim worth
  // checking.
  ASSERT_TRUE(RunUntil([&gun] { return gun.RemainedShotCooldown() > 0.0f; }, 120));
  ASSERT_EQ(gun.Shots().size(), 2u);
  // The aim is measured from the gun's own position and not from the muzzle.
  const engine::Vec3 aim = enemy->GetTransform().Position() - gun.GetTransform().Position();
  for (const auto& shot : gun.Shots()) {
    const float radians = shot->scatterAngle * 3.14159265f / 180.0f;
    // The aim is turned in the plane by the scatter angle. An aim of (3, 0) turned by +5 degrees
    // gives about (2.989, 0.261), and by -5 degrees (2.989, -0.261).
    EXPECT_NEAR(shot->direction.x, aim.x * std::cos(radians) - aim.y * std::sin(radians), 1e-4);
    EXPECT_NEAR(shot->direction.y, aim.x * std::sin(radians) + aim.y * std::cos(radians), 1e-4);
    EXPECT_FLOAT_EQ(shot->direction.z, 0.0f);
    // Not normalised: its length is the distance to the enemy.
    EXPECT_NEAR(shot->direction.Length(), aim.Length(), 1e-4);
  }
}

TEST_F(GunTest, TheVisualFollowsTheNewestRefreshOnly) {
  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  // Loads now finish in a later frame instead of inside SetGun, which lets a newer refresh
  // overtake one still under way.
  engine::AsyncLoads::SetCompleteAtOnce(false);
  Gun& gun = GunOf(*unit);
  engine::SceneObject& holder = gun.m_gunRotateTowardEnemy->Owner();
  // Counts what really hangs under the holder, so a visual left behind is found even when
  // CurrentVisual is right.
  auto visuals = [&holder] { return holder.GetComponentsInChildren<GunVisual>(true); };

  // Level 1 is asked for, then the cell is emptied before the visual arrives.
  const Ferrule::Item first = GunItem(1);
  unit->SetGun(&first, 0);
  unit->SetGun(nullptr, 0);
  Frames(3);
  EXPECT_EQ(gun.CurrentVisual(), nullptr);
  EXPECT_TRUE(visuals().empty());

  // Two guns in a row: only the second is shown.
  const Ferrule::Item second = GunItem(2);
  const Ferrule::Item third = GunItem(13);
  unit->SetGun(&second, 0);
  unit->SetGun(&third, 0);
  Frames(3);
  ASSERT_NE(gun.CurrentVisual(), nullptr);
  EXPECT_EQ(gun.CurrentVisual()->Owner().Name(), "GUN_UZI");
  EXPECT_EQ(visuals().size(), 1u);
  EXPECT_EQ(gun.m_gunRotateTowardEnemy->BoneName(), "gun");

  // An empty cell removes it.
  unit->SetGun(nullptr, 0);
  Frames(2);
  EXPECT_EQ(gun.CurrentVisual(), nullptr);
  EXPECT_TRUE(visuals().empty());
}

TEST_F(GunTest, ShotsStartAtTheVisualsMuzzleAndTheUnitTakesTheGunsAnimationPrefix) {
  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  // With an empty cell there is no visual, so the template's muzzle object is the starting point.
  EXPECT_EQ(gun.MuzzlePoint(), gun.m_muzzle->GetTransform().Position());
  ASSERT_NE(gun.m_unitVisual.Get(), nullptr);
  EXPECT_EQ(gun.m_unitVisual->AnimationPrefix(), "empty");
  const Ferrule::Item bazooka = GunItem(8);
  unit->SetGun(&bazooka, 0);
  // No frame runs after SetGun here, so the visual has to be in place by the time the call
  // returns.
  ASSERT_NE(gun.CurrentVisual(), nullptr);
  EXPECT_EQ(gun.MuzzlePoint(), gun.CurrentVisual()->MuzzlePoint()->GetTransform().Position());
  EXPECT_EQ(gun.m_unitVisual->AnimationPrefix(), Configs().guns.Get(8)->GetPayloadValue("AnimationNamePrefix"));
  EXPECT_EQ(gun.GunTypeId(), 8);
}

}  // namespace
}  // namespace game
