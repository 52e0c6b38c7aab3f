/*
 * Registers builders for gun visuals, projectiles and explosions, and sets up the pools from which
 * shots are taken. Projectiles and explosions share one damage-carrying base and differ in radius,
 * lifetime and picture. The pools are added by template address, so the templates have to be
 * registered before the pools create objects from them.
 */
#include "game/battle/templates/gun_templates.h"

#include "framework/components/team_tag.h"
#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "game/battle/guns/projectile.h"
#include "game/battle/units/health.h"
#include "game/battle/visuals/gun_visual.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/render/world_sprite.h"

namespace game {
namespace {

constexpr char kProjectilesFolder[] = "Assets/_OrvaneVisual/Prefabs/Projectiles/";
// Where the barrel ends, from the grip at the picture's centre.
constexpr engine::Vec3 kMuzzle{0.36f, 0.06f, 0.0f};
// Lifetimes are in seconds and are handed to the pool object of each carrier.
constexpr float kProjectileLifetime = 3.0f;
constexpr float kExplosionLifetime = 0.35f;
// Starting sizes only: the pools are added with the GROW policy, so a burst beyond 24 shots
// enlarges the pool.
constexpr int kProjectilePoolSize = 24;
constexpr int kExplosionPoolSize = 6;

engine::WorldSprite* AddSprite(engine::SceneObject& a_object, const std::string& a_address, const char* a_layer) {
  auto* sprite = a_object.AddComponent<engine::WorldSprite>();
  sprite->SetSortingLayer(a_layer);
  sprite->SetSprite(engine::SpriteCache::Shared().Load(a_address));
  return sprite;
}

// One builder serves all gun types. The renderer is left without a sprite here and handed to the
// visual, which picks the picture by level.
void BuildGunVisual(engine::SceneObject& a_root) {
  auto* visual = a_root.AddComponent<GunVisual_TypeByLevel>();
  auto* sprite = a_root.AddComponent<engine::WorldSprite>();
  sprite->SetSortingLayer(Constants::Layers::NAME_UNITS);
  visual->m_renderer = sprite;
  engine::SceneObject* muzzle = engine::SceneObject::Create("Muzzle", &a_root);
  muzzle->GetTransform().SetLocalPosition(kMuzzle);
  visual->m_muzzlePoint = muzzle;
  // A child of the muzzle, so the flash stays at the barrel's end however the gun turns.
  engine::SceneObject* flash = engine::SceneObject::Create("MuzzleFlash", muzzle);
  // The high order draws the flash over the units and guns that share its sorting layer.
  AddSprite(*flash, ArtPaths::MUZZLE_FLASH, Constants::Layers::NAME_UNITS)->SetSortingOrder(1000);
  flash->AddComponent<DeactivateAfterSeconds>();
  // Starts hidden; activating it shows one flash, which DeactivateAfterSeconds ends.
  flash->SetActive(false);
  visual->m_muzzleVFX = flash;
}

// A shot or explosion of the player's team that carries damage to the enemies it touches.
void BuildDamageCarrier(engine::SceneObject& a_root, float a_radius, float a_lifetime) {
  a_root.AddComponent<Ferrule::PoolObject>()->lifetime = a_lifetime;
  a_root.AddComponent<Ferrule::TeamTag>()->teamId = static_cast<int>(Constants::Unit::ETeam::PLAYER);
  // No amount is set at build time, because pooled objects are reused and the damage belongs to
  // the single shot.
  a_root.AddComponent<DeltaHealth>();
  auto* collider = a_root.AddComponent<engine::CircleCollider2D>();
  collider->SetTrigger(true);
  collider->SetRadius(a_radius);
}

// The picture sits on a child, which Projectile gets as its sprite transform, apart from the root
// that carries the collider and damage.
void BuildProjectile(engine::SceneObject& a_root, const std::string& a_tag) {
  BuildDamageCarrier(a_root, 0.14f, kProjectileLifetime);
  auto* projectile = a_root.AddComponent<Projectile>();
  engine::SceneObject* sprite = engine::SceneObject::Create("Sprite", &a_root);
  AddSprite(*sprite, ArtPaths::EffectSprite(a_tag), "Effects");
  projectile->m_spriteTransform = sprite;
}

// Reaches much further than a shot, 0.8 against 0.14, but lasts only 0.35 seconds. It has no
// Projectile component, so nothing here makes it fly.
void BuildExplosion(engine::SceneObject& a_root) {
  BuildDamageCarrier(a_root, 0.8f, kExplosionLifetime);
  engine::SceneObject* sprite = engine::SceneObject::Create("Sprite", &a_root);
  AddSprite(*sprite, ArtPaths::EffectSprite(ProjectileTags::EXPLOSION), "Effects");
}

}  // namespace

std::string ProjectileTemplateAddress(const std::string& a_tag) { return std::string(kProjectilesFolder) + a_tag + ".prefab"; }

void RegisterGunTemplates() {
  // Ids run from 1 up to but not including AMOUNT; id 0 gets no template.
  for (std::int32_t id = 1; id < static_cast<std::int32_t>(Constants::Guns::EId::AMOUNT); ++id) {
    const std::string name = Constants::Guns::NameOf(static_cast<Constants::Guns::EId>(id));
    engine::Templates::Register(std::string(Constants::Path::GUNS_VISUAL_PREFABS_FOLDER) + "GUN_" + name + ".prefab", BuildGunVisual);
  }
  for (const char* tag : {ProjectileTags::BULLET, ProjectileTags::GRENADE, ProjectileTags::ROCKET}) {
    // Copied into a string so that the stored builder owns its tag.
    const std::string shot = tag;
    engine::Templates::Register(ProjectileTemplateAddress(shot), [shot](engine::SceneObject& a_root) { BuildProjectile(a_root, shot); });
  }
  engine::Templates::Register(ProjectileTemplateAddress(ProjectileTags::EXPLOSION), BuildExplosion);
}

// Does nothing without an object pool, and skips a tag that already has a pool, so repeated calls
// add no duplicates.
void AddProjectilePools() {
  Ferrule::TheObjectPool* pool = Ferrule::TheObjectPool::I();
  if (!pool) return;
  for (const char* tag : {ProjectileTags::BULLET, ProjectileTags::GRENADE, ProjectileTags::ROCKET}) {
    if (!pool->FindPool(tag)) pool->RuntimeAdd(ProjectileTemplateAddress(tag), kProjectilePoolSize, Ferrule::EResizePolicy::GROW);
  }
  if (!pool->FindPool(ProjectileTags::EXPLOSION)) {
    pool->RuntimeAdd(ProjectileTemplateAddress(ProjectileTags::EXPLOSION), kExplosionPoolSize, Ferrule::EResizePolicy::GROW);
  }
}

}  // namespace game
