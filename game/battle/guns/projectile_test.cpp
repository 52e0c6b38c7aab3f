/*
 * Tests flight, contacts and the sharing of shot entries. The first tests launch projectiles
 * straight from the pool with entries built by hand, which fixes aim, speed, lives and damage
 * exactly; the last two let a real gun fire and then take the gun away, to show which shots go on
 * without it. Results are read from the health of enemies and from whether the projectile still
 * holds its entry.
 */
#include "game/battle/guns/projectile.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "framework/pool/object_pool.h"
#include "game/battle/guns/gun.h"
#include "game/battle/templates/gun_templates.h"
#include "game/battle/testing/squad_fixture.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit_player.h"
#include "platform/engine/core/scene_object.h"

namespace game {
namespace {

using testing::SquadUnitTest;

class ProjectileTest : public SquadUnitTest {
 protected:
  // A projectile from its pool at kField + a_offset, flying by a_shot.
  Projectile* Launch(const std::shared_ptr<ShotData>& a_shot, engine::Vec2 a_offset = {}) {
    const engine::Vec3 at{kField.x + a_offset.x, kField.y + a_offset.y, 0.0f};
    engine::SceneObject* object = Ferrule::TheObjectPool::Get(a_shot->projectileId, at, 0.0f, true);
    Projectile* projectile = object ? object->GetComponent<Projectile>() : nullptr;
    // The pool only hands out the object; without this call the projectile has no entry and would
    // neither move nor react to contacts.
    if (projectile) projectile->BeginPlay(a_shot);
    return projectile;
  }
  // Returns a shared entry, so a test can keep its own pointer and change the entry while the
  // projectile flies by it.
  static std::shared_ptr<ShotData> Shot(std::int32_t a_lives, engine::Vec3 a_direction, float a_speed = 1.0f, long a_damage = 10) {
    auto shot = std::make_shared<ShotData>();
    shot->projectileId = ProjectileTags::BULLET;
    shot->lives = a_lives;
    shot->direction = a_direction;
    shot->speed = a_speed;
    shot->damage = a_damage;
    return shot;
  }
};

TEST_F(ProjectileTest, LivesCountTheEnemiesItPassesThrough) {
  struct Case {
    std::int32_t lives;
    std::vector<long> healthAfter;  // of three enemies in a row
  };
  // Lives of 2 hurt the first two enemies and end there, leaving the third at 100. Lives of 0
  // behave like 1, because the count is lowered before it is compared with zero.
  const std::vector<Case> cases = {{1, {90, 100, 100}}, {0, {90, 100, 100}}, {3, {90, 90, 90}}, {2, {90, 90, 100}}};
  float row = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    // Each case gets its own row, four units from the last, to stay clear of the enemies of
    // earlier cases.
    row += 4.0f;
    std::vector<Unit*> enemies;
    for (float x : {1.0f, 2.0f, 3.0f}) enemies.push_back(SpawnEnemy({x, row}, 100));
    Projectile* projectile = Launch(Shot(c.lives, {8.0f, 0.0f, 0.0f}), {0.0f, row + 0.5f});
    ASSERT_NE(projectile, nullptr);
    Frames(60);
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(Health(*enemies[i]), c.healthAfter[i]) << "enemy " << i;
    EXPECT_FALSE(projectile->Flying());
  }
}

TEST_F(ProjectileTest, AZeroAimStaysWhereItAppeared) {
  // The step is aim times speed times frame time, so a zero aim gives no movement whatever the
  // speed. With no contact to use up its life, the projectile goes on counting as flying.
  Projectile* projectile = Launch(Shot(1, {0.0f, 0.0f, 0.0f}, 2.5f));
  ASSERT_NE(projectile, nullptr);
  const engine::Vec3 start = projectile->GetTransform().Position();
  Frames(30);
  EXPECT_TRUE(projectile->Flying());
  EXPECT_EQ(projectile->GetTransform().Position(), start);
}

TEST_F(ProjectileTest, ReachesTheAimedPointAfterOneOverItsSpeed) {
  Projectile* projectile = Launch(Shot(1, {3.0f, 4.0f, 0.0f}, 2.0f));
  ASSERT_NE(projectile, nullptr);
  const engine::Vec3 start = projectile->GetTransform().Position();
  // 30 frames of 1/60 s at speed 2 add up to 0.5 × 2 = 1 whole aim vector, which is the expected
  // move of (3, 4). A doubled speed thus halves the time to the aimed point.
  Frames(30, 1.0 / 60.0);  // half a second
  const engine::Vec3 moved = projectile->GetTransform().Position() - start;
  EXPECT_NEAR(moved.x, 3.0f, 1e-3);
  EXPECT_NEAR(moved.y, 4.0f, 1e-3);
}

TEST_F(ProjectileTest, AnEndedShotLeavesItsExplosionWithTheDamageOfThatMoment) {
  const std::shared_ptr<ShotData> shot = Shot(1, {4.0f, 0.0f, 0.0f}, 1.0f, 10);
  shot->spawnOnDestroy = ProjectileTags::EXPLOSION;
  Unit* target = SpawnEnemy({2.0f, 0.0f}, 1000);
  // Off to the side of the target, so its loss shows the explosion alone: the bullet has a single
  // life and spends it on the target.
  Unit* beside = SpawnEnemy({2.3f, 0.5f}, 1000);
  Projectile* projectile = Launch(shot, {0.0f, 0.5f});
  ASSERT_NE(projectile, nullptr);
  // The damage changes while the shot flies: the explosion carries the new one.
  shot->damage = 25;
  Frames(60);
  EXPECT_FALSE(projectile->Flying());
  // The bullet itself hands over the damage it was launched with, the explosion the new one.
  EXPECT_EQ(Health(*target), 1000 - 10 - 25);
  EXPECT_EQ(Health(*beside), 1000 - 25);
}

TEST_F(ProjectileTest, ShotsInFlightOutliveARefreshAndTheirGun) {
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  Unit* enemy = SpawnEnemy({6.0f, 0.0f}, 1000000);
  SetFloat(*unit, Constants::EAttributes::ATTACK_RANGE, 10.0f);
  SetEnemy(*unit, enemy);
  // Held as engine references, so the check after the gun's destruction can tell whether the
  // projectile's object still exists.
  std::vector<engine::Ref<Projectile>> flying;
  gun.e_onProjectileSpawn.Add(&Listener(), __LINE__, [&flying](Gun&, Projectile& a_projectile) { flying.emplace_back(&a_projectile); });
  ASSERT_TRUE(RunUntil([&flying] { return !flying.empty(); }, 120));
  Projectile* projectile = flying.front().Get();
  ASSERT_TRUE(projectile && projectile->Flying());
  const ShotData* data = projectile->Data();

  // A refresh gives the gun new shot entries; the flying shot keeps its own.
  const Ferrule::Item other = SquadUnitTest::GunItem(3);
  unit->SetGun(&other, 0);
  // A different address proves that the refresh made new entries; refilling the old one would have
  // changed the shot in mid-flight.
  EXPECT_NE(gun.Shots().front().get(), data);
  // Then the gun goes altogether.
  engine::Destroy(&unit->Owner());
  // A frame is run so that the destruction has taken effect before the projectile is looked at.
  Frame();
  ASSERT_TRUE(flying.front());
  EXPECT_EQ(projectile->Data(), data);
  EXPECT_EQ(projectile->Data()->projectileId, ProjectileTags::BULLET);
  // The orphaned shot still has to arrive and do damage, not merely stay in memory.
  ASSERT_TRUE(RunUntil([&] { return Health(*enemy) < 1000000; }, 120));
  EXPECT_FALSE(projectile->Flying());
}

TEST_F(ProjectileTest, ADelayedShotOfAGunThatWentIsNeverPlaced) {
  Unit_Player* unit = SpawnSquadUnit(3);  // three shots, the later ones delayed
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  Unit* enemy = SpawnEnemy({2.0f, 0.0f}, 1000000);
  SetEnemy(*unit, enemy);
  int spawned = 0;
  gun.e_onProjectileSpawn.Add(&Listener(), __LINE__, [&spawned](Gun&, Projectile&) { ++spawned; });
  ASSERT_TRUE(RunUntil([&spawned] { return spawned > 0; }, 120));
  // Makes sure that the later shots of the volley are still waiting; had they been placed already,
  // the final count would say nothing about the gun's removal.
  EXPECT_EQ(spawned, 1);
  engine::Destroy(&unit->Owner());
  // The frames give the delayed shots time to appear, should their routines have outlived the gun.
  Frames(60);
  EXPECT_EQ(spawned, 1);
}

}  // namespace
}  // namespace game
