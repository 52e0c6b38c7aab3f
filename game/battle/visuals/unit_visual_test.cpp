/*
 * Drives squad units, enemies and their guns through the fixture and checks what the player would
 * see: animation names per track, drawing orders, blink colours, skins, the muzzle flash and bone
 * angles. Events are raised by hand where a test needs an exact moment, and frames are run where a
 * load, a mix or a turn needs time. Squad units are asserted before use, so a failed spawn ends
 * its test.
 */
#include "game/battle/visuals/unit_visual.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/guns/gun.h"
#include "game/battle/testing/squad_fixture.h"
#include "game/battle/units/unit_move.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/visuals/bone_rotate_toward_enemy.h"
#include "game/battle/visuals/gun_visual.h"
#include "game/battle/visuals/unit_blink_on_attribute_change.h"
#include "game/battle/visuals/unit_visual_skins.h"
#include "game/core/art/art_paths.h"
#include "game/core/configs/orvane_configs.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace game {
namespace {

using testing::SquadUnitTest;

class UnitVisualTest : public SquadUnitTest {
 protected:
  // Dereferences the cast at once, so the unit must already carry a body that is a UnitVisual.
  static UnitVisual& VisualOf(Unit& a_unit) { return *dynamic_cast<UnitVisual*>(a_unit.CurrentVisual()); }
  static std::string Playing(UnitVisual& a_visual, int a_track) { return a_visual.Animation()->CurrentAnimationName(a_track); }
  // An enemy whose visual is one of the configured enemy bodies.
  Unit* SpawnDrawnEnemy(engine::Vec2 a_offset, const mpz_class& a_health) {
    Unit* enemy = SpawnEnemy(a_offset, a_health);
    // Takes the first visual of the first stage entry, so the configuration needs at least one of
    // each. A failed spawn is passed on as null for the caller to assert.
    const std::string address = Configs().stageVisuals.data->front().unitsVisuals.front();
    if (enemy) enemy->RefreshVisual(address);
    return enemy;
  }
};

TEST_F(UnitVisualTest, EachEventPlaysItsAnimationOnItsTrack) {
  Unit_Player* unit = SpawnSquadUnit(1);
  Unit* enemy = SpawnDrawnEnemy({3.0f, 0.0f}, 100);
  ASSERT_TRUE(unit && enemy && enemy->CurrentVisual());
  UnitVisual& squadBody = VisualOf(*unit);
  UnitVisual& enemyBody = VisualOf(*enemy);
  const std::string prefix = Configs().guns.Get(1)->GetPayloadValue("AnimationNamePrefix");
  ASSERT_EQ(squadBody.AnimationPrefix(), prefix);
  EXPECT_EQ(enemyBody.AnimationPrefix(), "empty");
  UnitMove* move = unit->GetComponent<UnitMove>();
  Gun& gun = GunOf(*unit);
  struct Case {
    std::string what;
    UnitVisual* visual;
    std::function<void()> act;
    int track;
    std::string animation;
  };
  // Order matters: the hit of 1 leaves the enemy with 100 health alive, and the kill comes last
  // because the enemy cases before it need a living enemy. The walk of the enemy calls the handler
  // directly, without going through a UnitMove.
  const std::vector<Case> cases = {
      {"move", &squadBody, [move] { move->e_onMoveFlagChange.Raise(true, {}); }, 0, prefix + "_move"},
      {"idle", &squadBody, [move] { move->e_onMoveFlagChange.Raise(false, {}); }, 0, prefix + "_idle"},
      {"attack", &squadBody, [&gun] { gun.e_onShot.Raise(gun); }, 1, prefix + "_attack"},
      {"walk of an enemy", &enemyBody, [&enemyBody] { enemyBody.OnMoveFlagChangeEvent(true, {}); }, 0, "empty_move"},
      {"hit", &enemyBody, [enemy] { Hit(*enemy, 1); }, 1, "hit"},
      {"death", &enemyBody, [enemy] { Kill(*enemy); }, 0, "death"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the tracks first keeps the animation of the case before from passing for this one.
    c.visual->Animation()->State()->ClearTracks();
    c.act();
    EXPECT_EQ(Playing(*c.visual, c.track), c.animation);
    // 1 - track names the other of tracks 0 and 1, which must stay empty: a walk must not touch
    // track 1, nor an attack track 0.
    EXPECT_EQ(Playing(*c.visual, 1 - c.track), "");
  }
}

TEST_F(UnitVisualTest, AnAnimationAlreadyPlayingIsNotRestarted) {
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  UnitVisual& visual = VisualOf(*unit);
  UnitMove* move = unit->GetComponent<UnitMove>();
  move->e_onMoveFlagChange.Raise(true, {});
  // Compares track entries, not names: a restart would put a new entry on the track under the same
  // name.
  const engine::TrackEntryRef walking = visual.Animation()->State()->GetCurrent(0);
  Frames(5);
  move->e_onMoveFlagChange.Raise(true, {});
  EXPECT_EQ(visual.Animation()->State()->GetCurrent(0), walking);

  Gun& gun = GunOf(*unit);
  gun.e_onShot.Raise(gun);
  const engine::TrackEntryRef attacking = visual.Animation()->State()->GetCurrent(1);
  Frame();
  gun.e_onShot.Raise(gun);
  EXPECT_EQ(visual.Animation()->State()->GetCurrent(1), attacking);
  // After the attack an empty animation hands the track back.
  Frames(120);
  // The 120 frames are two seconds at 60 a second. The empty animation may still be current or may
  // have left the track already, so both states pass.
  EXPECT_TRUE(!visual.Animation()->State()->GetCurrent(1) || visual.Animation()->State()->GetCurrent(1)->IsEmptyAnimation());
}

TEST_F(UnitVisualTest, AfterEndPlayTheVisualNoLongerFollowsItsUnit) {
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  UnitVisual& visual = VisualOf(*unit);
  visual.EndPlay();
  // Cleared after EndPlay, since the body may still show what it played before; a name on either
  // track afterwards would come from the events raised below.
  visual.Animation()->State()->ClearTracks();
  unit->GetComponent<UnitMove>()->e_onMoveFlagChange.Raise(true, {});
  GunOf(*unit).e_onShot.Raise(GunOf(*unit));
  EXPECT_EQ(Playing(visual, 0), "");
  EXPECT_EQ(Playing(visual, 1), "");
}

TEST_F(UnitVisualTest, BodiesAndGunsAreDrawnByTheirHeight) {
  struct Case {
    float y;
    int body;
    int gun;
  };
  // Halves round to the even number: 2.5 gives 2 and order -2, -0.5 gives 0, and 3.5 gives 4 and
  // order -4. The gun's order is 2 above its body's in each row, so it is drawn in front.
  for (const Case& c : std::vector<Case>{{2.5f, -2, 0}, {-0.5f, 0, 2}, {3.5f, -4, -2}}) {
    SCOPED_TRACE(c.y);
    engine::SceneObject* object = engine::SceneObject::Create("Body");
    // The height must be set before BeginPlay, which reads it once for the drawing order.
    object->GetTransform().SetPosition({0.0f, c.y, 0.0f});
    auto* body = object->AddComponent<UnitVisual>();
    body->m_animation = object->AddComponent<engine::SkeletonAnimation>();
    auto* gunVisual = object->AddComponent<GunVisual>();
    gunVisual->m_renderer = object->AddComponent<engine::WorldSprite>();
    Unit_Player* unit = SpawnSquadUnit(1);
    ASSERT_NE(unit, nullptr);
    body->BeginPlay(*unit);
    gunVisual->BeginPlay(GunOf(*unit));
    EXPECT_EQ(body->Animation()->GetSortingOrder(), c.body);
    EXPECT_EQ(gunVisual->m_renderer->SortingOrder(), c.gun);
  }
}

TEST_F(UnitVisualTest, AHurtEnemyBlinksOnceAndTheKillingHitDoesNot) {
  Unit* enemy = SpawnDrawnEnemy({2.0f, 0.0f}, 100);
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(enemy->CurrentVisual(), nullptr);
  auto* blink = enemy->GetComponent<UnitBlinkOnAttributeChange>();
  ASSERT_NE(blink, nullptr);
  engine::Skeleton* skeleton = enemy->CurrentVisual()->Animation()->GetSkeleton();
  ASSERT_FALSE(skeleton->Slots().empty());
  EXPECT_FALSE(blink->Blinking());

  Hit(*enemy, 10);
  EXPECT_TRUE(blink->Blinking());
  EXPECT_EQ(skeleton->Slots().front().color, blink->m_blinkColor);
  Hit(*enemy, 10);  // during the blink: not restarted
  // 0.09 s after the hits the blink still runs, and 0.12 s after them it is over, so its length
  // lies between the two.
  Frames(9, 0.01);
  EXPECT_TRUE(blink->Blinking());
  Frames(3, 0.01);
  EXPECT_FALSE(blink->Blinking());
  EXPECT_EQ(skeleton->Slots().front().color, engine::Color::White());

  Kill(*enemy);
  EXPECT_FALSE(blink->Blinking());
  EXPECT_EQ(skeleton->Slots().front().color, engine::Color::White());
  EXPECT_EQ(VisualOf(*enemy).Animation()->CurrentAnimationName(0), "death");
}

TEST_F(UnitVisualTest, SkinsSwapTheSheetOnceItHasLoadedAndTheNewestWins) {
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  auto* skins = dynamic_cast<UnitVisual_Skins*>(unit->CurrentVisual());
  ASSERT_NE(skins, nullptr);
  engine::SkeletonAnimation* skeleton = skins->Animation();
  const std::string sheet = ArtPaths::SkeletonSheet(skeleton->GetSkeleton()->Data());
  ASSERT_FALSE(sheet.empty());

  unit->SetSkin("SKIN_03");
  Frames(2);
  EXPECT_EQ(skins->CurrentSkin(), "SKIN_03");
  EXPECT_EQ(skeleton->OverriddenSprite(sheet), ArtPaths::UnitSkinSheet("SKIN_03"));

  // A skin without a picture leaves the look.
  unit->SetSkin("NO_SUCH_SKIN");
  Frames(2);
  EXPECT_EQ(skins->CurrentSkin(), "SKIN_03");

  // Holds both loads open so that they overlap. SKIN_05 is asked for first and loses even if its
  // picture arrives last, because the second request has raised the load number.
  engine::AsyncLoads::SetCompleteAtOnce(false);
  unit->SetSkin("SKIN_05");
  unit->SetSkin("SKIN_02");
  Frames(3);
  EXPECT_EQ(skins->CurrentSkin(), "SKIN_02");
}

TEST_F(UnitVisualTest, TheGunPictureFollowsTheLevel) {
  Unit_Player* unit = SpawnSquadUnit(12);
  ASSERT_NE(unit, nullptr);
  Frames(2);
  const GunVisual* visual = GunOf(*unit).CurrentVisual();
  ASSERT_NE(visual, nullptr);
  ASSERT_NE(visual->m_renderer.Get(), nullptr);
  ASSERT_TRUE(visual->m_renderer->GetSprite());
  EXPECT_EQ(visual->Owner().Name(), "GUN_SAWN_OFF");
}

TEST_F(UnitVisualTest, TheMuzzleFlashShowsAtEachProjectileAndHidesItself) {
  Unit_Player* unit = SpawnSquadUnit(1);
  ASSERT_NE(unit, nullptr);
  Gun& gun = GunOf(*unit);
  ASSERT_NE(gun.CurrentVisual(), nullptr);
  engine::SceneObject* flash = gun.CurrentVisual()->m_muzzleVFX.Get();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->ActiveSelf());
  SetEnemy(*unit, SpawnEnemy({2.0f, 0.0f}, 1000000));
  // The flash was hidden before the enemy came, so this change to active comes from a shot; it
  // then has 20 frames to hide itself.
  ASSERT_TRUE(RunUntil([flash] { return flash->ActiveSelf(); }, 120));
  ASSERT_TRUE(RunUntil([flash] { return !flash->ActiveSelf(); }, 20));
}

TEST(BoneRotateTowardEnemyAngles, TurnTheShorterWayByAtMostTheStep) {
  struct Case {
    float current;
    float target;
    float step;
    float result;
  };
  // From 350 to 10 the shorter way is +20, less than the step of 30, so it lands on 10 and not
  // 370. From 10 to 350 it is -20, cut to one step of 5. A half turn goes upward, 450 counts as
  // 90, and 355 to 0 ends at 0, not 360.
  const std::vector<Case> cases = {
      {0.0f, 90.0f, 10.0f, 10.0f},  {350.0f, 10.0f, 30.0f, 10.0f}, {10.0f, 350.0f, 5.0f, 5.0f},
      {10.0f, -10.0f, 5.0f, 5.0f},  {80.0f, 90.0f, 10.0f, 90.0f},  {0.0f, 180.0f, 10.0f, 10.0f},
      {0.0f, 450.0f, 100.0f, 90.0f}, {355.0f, 0.0f, 10.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(BoneRotateTowardEnemy::MoveTowardsAngle(c.current, c.target, c.step), c.result, 1e-3);
  }
}

TEST_F(UnitVisualTest, TheBoneAimTurnsTowardTheEnemyAndBackTo90WithoutOne) {
  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  engine::SceneObject* head = engine::SceneObject::Create("Head", &unit->Owner());
  auto* aim = head->AddComponent<BoneRotateTowardEnemy>();
  aim->Refresh("", unit);
  Frames(60);  // 10 degrees a second for one second
  EXPECT_NEAR(head->GetTransform().LocalRotation(), 10.0f, 0.5f);
  // At 1000 degrees a second the 10 frames allow about 166 degrees, more than the 80 still to go,
  // so the aim arrives and must stop exactly at 90.
  aim->m_rotateSpeed = 1000.0f;
  Frames(10);
  EXPECT_NEAR(head->GetTransform().LocalRotation(), 90.0f, 1e-3);
  // Straight to the right (atan2 = 0) is 90 degrees too; straight up 180.
  SetEnemy(*unit, SpawnEnemy({5.0f, 0.0f}));
  Frames(10);
  EXPECT_NEAR(head->GetTransform().LocalRotation(), 90.0f, 0.5f);
  SetEnemy(*unit, SpawnEnemy({0.0f, 6.0f}));
  Frames(10);
  EXPECT_NEAR(head->GetTransform().LocalRotation(), 180.0f, 0.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UnitVisualTest, EnabledVariantsPickFromTheirLists) {
  engine::SceneObject* object = engine::SceneObject::Create("Static");
  // Inactive while it is put together, because the pick happens on enable and needs the renderer
  // and the list in place.
  object->SetActive(false);
  object->GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
  auto* still = object->AddComponent<UnitVisual_StaticSprite>();
  still->m_spriteRenderer = object->AddComponent<engine::WorldSprite>();
  const engine::SpritePtr picture = engine::SpriteCache::Shared().Load(ArtPaths::UnitSkinSheet("SKIN_01"));
  ASSERT_TRUE(picture);
  still->m_randomFromTheList = {picture};
  object->SetActive(true);
  EXPECT_EQ(still->m_spriteRenderer->GetSprite(), picture);
  EXPECT_EQ(still->m_spriteRenderer->SortingOrder(), -2);
  object->SetActive(false);
  still->m_randomFromTheList.clear();
  object->SetActive(true);
  EXPECT_FALSE(still->m_spriteRenderer->GetSprite());

  Unit_Player* unit = SpawnSquadUnit(0);
  ASSERT_NE(unit, nullptr);
  engine::SceneObject* body = &dynamic_cast<UnitVisual*>(unit->CurrentVisual())->Owner();
  body->SetActive(false);
  // A list of one makes the random pick certain. The component shares the skeleton already on this
  // body, and the body stays inactive until the list is filled, for the same reason as above.
  auto* random = body->AddComponent<UnitVisual_SkinsRandomOnEnable>();
  random->m_animation = body->GetComponent<engine::SkeletonAnimation>();
  random->m_selectFrom = {"SKIN_04"};
  body->SetActive(true);
  Frames(2);
  EXPECT_EQ(random->CurrentSkin(), "SKIN_04");
}

}  // namespace
}  // namespace game
