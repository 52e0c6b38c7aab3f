/*
 * Connects a gun's visual to the gun's events and level. BeginPlay subscribes and sets the draw
 * order, a spawned projectile switches the flash on, and a timer started by the flash's activation
 * hides it again. The visual by level also builds a sprite address and loads it in the background,
 * numbering its requests so that a late result cannot replace a newer one.
 */
#include "game/battle/visuals/gun_visual.h"

#include "framework/extensions/asset_loader.h"
#include "framework/utils/float_to_int.h"
#include "game/battle/guns/gun.h"
#include "game/core/constants/constants.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/routines/routine.h"

namespace game {
namespace {

constexpr char kGunSpritesFolder[] = "Assets/_OrvaneVisual/ART/Ironvale/weapon_guns/for_characters/";

engine::Routine DeactivateLater(engine::Ref<engine::SceneObject> a_object, float a_seconds) {
  co_await engine::WaitForSeconds(a_seconds);
  // The object may have been destroyed during the wait, so the handle is tested again.
  if (a_object) a_object->SetActive(false);
}

}  // namespace

void GunVisual::BeginPlay(Gun& a_gun) {
  ToggleSubs(false);
  m_gun = &a_gun;
  ToggleSubs(true);
  if (engine::WorldSprite* renderer = m_renderer.Get()) {
    // At height 3 this gives -1 against -3 for a body, and a lower gun gets a higher order.
    renderer->SetSortingOrder(2 - Ferrule::RoundToInt32(GetTransform().Position().y));
  }
}

void GunVisual::EndPlay() { ToggleSubs(false); }

void GunVisual::ToggleSubs(bool a_on) {
  Gun* gun = m_gun.Get();
  if (a_on == m_subscribed || !gun) return;
  m_subscribed = a_on;
  if (a_on) {
    gun->e_onShot.Add(this, &GunVisual::OnShotEvent);
    gun->e_onProjectileSpawn.Add(this, &GunVisual::OnProjectileSpawnEvent);
  } else {
    gun->e_onProjectileSpawn.Remove(this, &GunVisual::OnProjectileSpawnEvent);
    gun->e_onShot.Remove(this, &GunVisual::OnShotEvent);
  }
}

void GunVisual::OnProjectileSpawnEvent(Gun&, Projectile&) {
  engine::SceneObject* flash = m_muzzleVFX.Get();
  // A flash already showing is left alone, so a second projectile does not prolong it.
  if (flash && !flash->ActiveSelf()) flash->SetActive(true);
}

void GunVisual_TypeByLevel::BeginPlay(Gun& a_gun) {
  GunVisual::BeginPlay(a_gun);
  if (const Ferrule::Item* item = a_gun.GunItem()) LoadSpriteTask(item->amount);
}

std::string GunVisual_TypeByLevel::SpriteAddress(std::int32_t a_gunLevel) {
  if (a_gunLevel <= 0) return {};
  std::int32_t type = 0;
  std::int32_t tier = 0;
  OrvaneStatics::GunTypeAndIndex(a_gunLevel, type, tier);
  return std::string(kGunSpritesFolder) + Constants::Guns::NameOf(static_cast<Constants::Guns::EId>(type)) + "_" +
         std::to_string(tier) + ".png";
}

void GunVisual_TypeByLevel::LoadSpriteTask(std::int32_t a_gunLevel) {
  const std::string address = SpriteAddress(a_gunLevel);
  if (address.empty()) return;
  // If two loads overlap, the first holds 1 while the counter is at 2, so its result is dropped
  // whichever arrives first.
  const std::uint64_t load = ++m_spriteLoad;
  // The load can finish after the visual is gone, so the callback goes through a handle.
  const engine::Ref<GunVisual_TypeByLevel> self(this);
  Ferrule::AssetLoader::LoadSprite(address).OnCompleted([self, load](const engine::Task<engine::SpritePtr>& a_task) {
    if (!self || !a_task.IsSucceeded() || load != self->m_spriteLoad) return;
    engine::SpritePtr sprite = a_task.Result();
    engine::WorldSprite* renderer = self->m_renderer.Get();
    if (sprite && renderer) renderer->SetSprite(std::move(sprite));
  });
}

void DeactivateAfterSeconds::OnEnable() {
  StartRoutine(DeactivateLater(engine::Ref<engine::SceneObject>(&Owner()), m_seconds));
}

}  // namespace game
