#pragma once
// The pet's explosion (skill "2"): a pooled object at the world origin whose trigger box
// spans the battlefield in view, so that every enemy on it takes the explosion's damage
// once, through its health. Its pool tag is PetController::EXPLOSION_POOL_TAG.
//
// Rules: register the template once the runtime exists; EnsurePetExplosionPool adds its
// pool to the scene's object pool manager when the scene has one and it lacks the pool.

namespace game {

inline constexpr char PET_EXPLOSION_PREFAB[] = "Assets/_Orvane/Prefabs/VFX/PET_SKILL_2_EXPLOSION.prefab";
// Seconds the explosion is shown before it goes back to its pool.
inline constexpr float PET_EXPLOSION_SECONDS = 0.6f;

void RegisterPetExplosionTemplate();
// Adds the pool of a_template to the live pool manager unless a pool of the explosion's tag
// exists; nothing without a manager or for an unregistered template.
void EnsurePetExplosionPool(const char* a_template);

}  // namespace game
