#include "game/progression/pet/pet_explosion.h"

#include <string>

#include "framework/components/team_tag.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/battle/units/health.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/pet/pet_controller.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"

namespace game {
namespace {

// The battlefield in view: the camera shows 10.8 units across, the units walk on y = 0.
constexpr engine::Vec2 kBlastSize{10.8f, 7.0f};
constexpr engine::Vec2 kBlastCentre{0.0f, 1.5f};

void BuildExplosion(engine::SceneObject& a_root) {
  Ferrule::PoolObject* pooled = a_root.AddComponent<Ferrule::PoolObject>();
  pooled->lifetime = PET_EXPLOSION_SECONDS;
  // The squad's side, so that the enemies' health takes it as an enemy's hit.
  a_root.AddComponent<Ferrule::TeamTag>()->teamId = static_cast<int>(Constants::Unit::ETeam::PLAYER);
  engine::BoxCollider2D* box = a_root.AddComponent<engine::BoxCollider2D>();
  box->SetTrigger(true);
  box->SetSize(kBlastSize);
  box->SetOffset(kBlastCentre);
  engine::WorldSprite* sprite = a_root.AddComponent<engine::WorldSprite>();
  sprite->SetSprite(engine::SpriteCache::Shared().Load(std::string(ArtPaths::EFFECTS_FOLDER) + PetController::EXPLOSION_POOL_TAG +
                                                       ".png"));
  sprite->SetSortingLayer("Effects");
  a_root.AddComponent<DeltaHealth>();
}

// -(2 x the squad's total damage), or 0 before play or without a squad.
mpz_class ExplosionDelta() {
  const MainGameMode* mode = MainGameMode::Initialized() ? MainGameMode::Live() : nullptr;
  const IPlayerController* player = mode ? mode->PController() : nullptr;
  const IPlayerSquad* squad = player ? player->Squad() : nullptr;
  if (!squad) return 0;
  return -(Constants::Pet::Skill::PET_SKILL_2_DAMAGE_COEFF * squad->GetTotalDamage());
}

}  // namespace

void RegisterPetExplosionTemplate() { engine::Templates::Register(PET_EXPLOSION_PREFAB, BuildExplosion); }

void EnsurePetExplosionPool(const char* a_template) {
  if (!a_template || !engine::Templates::IsRegistered(a_template)) return;
  // The pool manager belongs to the scene's effects; one made here would lack their pools.
  if (!Ferrule::TheObjectPool::Exist() || Ferrule::TheObjectPool::Has(PetController::EXPLOSION_POOL_TAG)) return;
  Ferrule::TheObjectPool::I()->RuntimeAdd(a_template, 1, Ferrule::EResizePolicy::GROW);
}

void PetController::Explode() {
  engine::SceneObject* explosion = Ferrule::TheObjectPool::Get(EXPLOSION_POOL_TAG, engine::Vec3{}, 0.0f, true);
  if (!explosion) return;
  // Set every time, so a pooled blast never carries the damage of an earlier use.
  if (DeltaHealth* damage = explosion->GetComponent<DeltaHealth>()) damage->delta = ExplosionDelta();
}

}  // namespace game
