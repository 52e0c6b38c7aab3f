#include "game/progression/testing/pet_idle_fixture.h"

#include "framework/pool/object_pool.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/idle/ui/idle_drop_screens.h"
#include "game/progression/pet/pet_explosion.h"
#include "game/progression/pet/ui/pet_screens.h"
#include "platform/engine/render/camera.h"

namespace game::testing {

PetIdleTest::PetIdleTest() : m_clockScope(m_clock) {
  RegisterIdleDropTemplates();
  RegisterPetScreenTemplates();
  RegisterPetExplosionTemplate();
}

void PetIdleTest::Start(bool a_play) {
  // The scene's camera and object pool manager, which the pet's explosion is pooled in.
  engine::SceneObject::Create("MainCamera")->AddComponent<engine::Camera>();
  engine::SceneObject::Create("Pools")->AddComponent<Ferrule::TheObjectPool>();
  BuildMainUI();
  BuildMode();
  engine::SceneObject& idleHolder = m_fakes.idleDrop->Owner();
  engine::Destroy(m_fakes.idleDrop.Get(), true);
  m_idle = idleHolder.AddComponent<IdleDropController>();
  m_idle->m_dropItemsPerSecond = {{"CURRENCY", "SOFT", 120}, {"BIGNUM", "HARD", 2}, {"ANY", "PARTS", 1, 500}};
  m_idle->m_stagePerSecond = {"STAGE", "COMMON", 10, 0};
  engine::SceneObject& petHolder = m_fakes.pet->Owner();
  engine::Destroy(m_fakes.pet.Get(), true);
  m_pet = petHolder.AddComponent<TickedPetController>();
  m_pet->m_explosionPrefab = PET_EXPLOSION_PREFAB;
  if (!a_play) return;
  EXPECT_TRUE(RunUntilPlaying());
  m_pet->ToggleTickCoroutine(false);
}

void PetIdleTest::Set(std::string_view a_type, std::string_view a_id, std::int32_t a_amount) {
  // Add takes a difference, not a target: with 5 stored and 2 wanted, it is given -3.
  const std::int32_t now = MainGameMode::GetItemAmount(a_type, a_id);
  MainGameMode::Add(Ferrule::Item(std::string(a_type), std::string(a_id), a_amount - now), true);
}

void PetIdleTest::Pass(double a_seconds) {
  m_clock.AdvanceSeconds(a_seconds);
  Frame(1.05);
}

void PetIdleTest::PetTicks(int a_count) {
  for (int i = 0; i < a_count; ++i) m_pet->TickRoutine();
}

}  // namespace game::testing
