// The pet's explosion (skill "2"): a pooled object whose damage is twice the squad's total
// gun damage at the moment of use.

#include "framework/pool/object_pool.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/pet_controller.h"

namespace game {
namespace {

// -(2 x the squad's total damage), or 0 before play or without a squad.
mpz_class ExplosionDelta() {
  const MainGameMode* mode = MainGameMode::Initialized() ? MainGameMode::Live() : nullptr;
  const IPlayerController* player = mode ? mode->PController() : nullptr;
  const IPlayerSquad* squad = player ? player->Squad() : nullptr;
  if (!squad) return 0;
  return -(Constants::Pet::Skill::PET_SKILL_2_DAMAGE_COEFF * squad->GetTotalDamage());
}

}  // namespace

void PetController::Explode() {
  engine::SceneObject* explosion = Ferrule::TheObjectPool::Get(EXPLOSION_POOL_TAG, engine::Vec3{}, 0.0f, true);
  if (!explosion) return;
  const mpz_class delta = ExplosionDelta();
  (void)delta;
}

}  // namespace game
