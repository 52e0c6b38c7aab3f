// The pet in a real battle: its explosion gives every enemy of the current stage twice the
// squad's total gun damage once, through its health, and carries no damage of an earlier use
// without a squad; the pet's follower is aimed at the squad's third unit once there is one.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/pool/object_pool.h"
#include "game/battle/stages/stage.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_player.h"
#include "game/progression/pet/pet.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/pet_controller.h"
#include "game/progression/pet/pet_explosion.h"
#include "platform/engine/render/camera.h"

namespace game {
namespace {

// A squad whose guns deal a fixed total, with units at chosen slots.
class DamageSquad : public engine::Component, public IPlayerSquad, public ISquadUnits {
 public:
  // Tests set this directly; the explosion doubles it, so a total of 5 becomes a health change of
  // -10.
  mpz_class m_total;
  std::map<std::int32_t, engine::Ref<Unit_Player>> m_units;
  // A slot without a unit answers null, and find leaves the map as it was. The follower test uses
  // this by leaving slot 2 out and later erasing it.
  Unit_Player* GetSquadUnit(std::int32_t a_index) const override {
    const auto found = m_units.find(a_index);
    return found == m_units.end() ? nullptr : found->second.Get();
  }
  void BeginPlay(const engine::Vec3& /*a_startPosition*/) override {}
  void EndPlay() override {}
  mpz_class GetTotalDamage() const override { return m_total; }
};

class SquadHolder : public engine::Component, public IPlayerController {
 public:
  // What Squad() hands out. Setting it to null takes the squad away while the rest of the battle
  // keeps running.
  engine::Ref<DamageSquad> m_squad;
  void BeginPlay() override {}
  void EndPlay() override {}
  IPlayerSquad* Squad() const override { return m_squad.Get(); }
};

class PetInBattleTest : public testing::BattleTest {
 protected:
  // The template has to be known before a pool is made from it, since EnsurePetExplosionPool does
  // nothing for an unregistered one.
  PetInBattleTest() { RegisterPetExplosionTemplate(); }

  // Sets up the camera and pools, then the battle, the squad and the pet, and runs frames until a
  // stage is active. It returns void because ASSERT_TRUE leaves a failing function with a bare
  // return.
  void StartWithSquad(const mpz_class& a_totalDamage) {
    // The scene's camera and pool manager, in which the pet's explosion is pooled.
    engine::SceneObject::Create("MainCamera")->AddComponent<engine::Camera>();
    engine::SceneObject::Create("Pools")->AddComponent<Ferrule::TheObjectPool>();
    MainGameMode* mode = BuildBattle();
    engine::SceneObject* player = engine::SceneObject::Create("Player", &mode->Owner());
    m_player = player->AddComponent<SquadHolder>();
    m_squad = engine::SceneObject::Create("Squad", player)->AddComponent<DamageSquad>();
    m_squad->m_total = a_totalDamage;
    m_player->m_squad = m_squad.Get();
    m_pet = engine::SceneObject::Create("Pet", &mode->Owner())->AddComponent<PetController>();
    // Set before RunUntilPlaying runs the first frames, so the pet has its explosion path from the
    // start of play.
    m_pet->m_explosionPrefab = PET_EXPLOSION_PREFAB;
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([this] { return Current() && Current()->IsActive(); })) << "the first stage has arrived";
  }
  static mpz_class Health(const Unit& a_unit) {
    return a_unit.Attributes()->GetBigAttributeValue(static_cast<std::int32_t>(Constants::EAttributes::HEALTH));
  }

  engine::Ref<DamageSquad> m_squad;
  engine::Ref<SquadHolder> m_player;
  engine::Ref<PetController> m_pet;
};

// A total of 2 doubles to 4 damage. The exact comparison also catches a second hit: an enemy
// struck twice would have lost 8.
TEST_F(PetInBattleTest, EveryEnemyInViewTakesTwiceTheSquadsDamageOnce) {
  StartWithSquad(2);
  const std::vector<Unit*> enemies = Enemies(Current());
  ASSERT_FALSE(enemies.empty());
  std::vector<mpz_class> before;
  for (const Unit* enemy : enemies) before.push_back(Health(*enemy));

  m_pet->UseSkill("2");
  // Ten frames of 0.02 s are 0.2 s, so the blast is still out, within its 0.6 s, and has had
  // several frames in which it could wrongly hit again.
  Frames(10, 0.02);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_EQ(Health(*enemies[i]), before[i] - 4) << "enemy " << i;
  }
}

TEST_F(PetInBattleTest, AStrongEnoughExplosionClearsTheStage) {
  StartWithSquad(1000);
  // The stage is held from before the blast, because Current() may name another stage once this
  // one is completed.
  const Stage* first = Current();
  m_pet->UseSkill("2");
  Frames(10, 0.02);
  EXPECT_TRUE(Enemies(first).empty());
  EXPECT_TRUE(first->IsCompleted());
}

TEST_F(PetInBattleTest, WithoutASquadTheExplosionCarriesNoDamage) {
  StartWithSquad(5);
  m_pet->UseSkill("2");
  engine::SceneObject* blast = nullptr;
  // Keeps the object that carries the damage, so that the second use can be checked on the same
  // pooled blast.
  for (DeltaHealth* damage : engine::FindObjectsOfType<DeltaHealth>(false)) blast = &damage->Owner();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->GetComponent<DeltaHealth>()->delta, -10);

  // Sixty frames of 0.02 s are 1.2 s, twice the 0.6 s the blast is shown.
  Frames(60, 0.02);  // back in its pool
  m_player->m_squad = nullptr;
  m_pet->UseSkill("2");
  EXPECT_EQ(blast->GetComponent<DeltaHealth>()->delta, 0) << "the pooled blast is handed out again, without its old damage";
}

// A follower that only keeps its target.
class TargetKeeper : public engine::Component, public IWanderingFollower {
 public:
  engine::Ref<engine::SceneObject> m_target;
  void SetTarget(const engine::Ref<engine::SceneObject>& a_target) override { m_target = a_target; }
};

// Slots count from 0, so the third unit is index 2. Each wait of 70 frames is 1.4 s, which gives
// the pet time to look at the squad again after a change.
TEST_F(PetInBattleTest, ThePetFollowsTheSquadsThirdUnitOnceThereIsOne) {
  StartWithSquad(0);
  engine::SceneObject* petObject = engine::SceneObject::Create("PetView");
  Pet* pet = petObject->AddComponent<Pet>();
  TargetKeeper* follower = petObject->AddComponent<TargetKeeper>();
  pet->m_follower = InterfaceRef<IWanderingFollower>(follower);
  Unit_Player* first = engine::SceneObject::Create("First")->AddComponent<Unit_Player>();
  Unit_Player* third = engine::SceneObject::Create("Third")->AddComponent<Unit_Player>();

  m_squad->m_units[0] = first;
  Frames(70, 0.02);
  EXPECT_FALSE(follower->m_target) << "no unit in slot 2: the target stays";
  m_squad->m_units[2] = third;
  Frames(70, 0.02);
  EXPECT_EQ(follower->m_target.Get(), &third->Owner());
  m_squad->m_units.erase(2);
  Frames(70, 0.02);
  EXPECT_EQ(follower->m_target.Get(), &third->Owner()) << "and stays when the slot empties";
}

}  // namespace
}  // namespace game
