#pragma once
// GunVisual: the gun picture a squad unit holds, drawn two orders in front of a unit body at
// the same height, with a muzzle point where its shots start and a muzzle flash shown as
// each projectile appears. GunVisual_TypeByLevel also picks its picture from the gun level:
// the gun type's name and tier ("SAWN_OFF_2" for level 12).
//
// Rules: BeginPlay(gun) when the gun has made the visual, EndPlay before the gun drops it.
// A picture that does not load leaves the current one; of two loads the newer one wins.

#include <cstdint>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
class WorldSprite;
}  // namespace engine

namespace game {

class Gun;
class Projectile;

class GunVisual : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::SceneObject> m_muzzlePoint;
  engine::Ref<engine::SceneObject> m_muzzleVFX;  // deactivates itself once it has played
  engine::Ref<engine::WorldSprite> m_renderer;

  virtual void BeginPlay(Gun& a_gun);
  virtual void EndPlay();

  engine::SceneObject* MuzzlePoint() const { return m_muzzlePoint.Get(); }
  Gun* OwnerGun() const { return m_gun.Get(); }

 private:
  void ToggleSubs(bool a_on);
  void OnShotEvent(Gun&) {}
  void OnProjectileSpawnEvent(Gun& a_gun, Projectile& a_projectile);

  engine::Ref<Gun> m_gun;
  bool m_subscribed = false;
};

class GunVisual_TypeByLevel : public GunVisual {
 public:
  void BeginPlay(Gun& a_gun) override;
  // Starts loading the picture of a gun level without waiting; nothing for levels of 0 or
  // less.
  void LoadSpriteTask(std::int32_t a_gunLevel);
  // The picture address of a gun level ("" for levels of 0 or less).
  static std::string SpriteAddress(std::int32_t a_gunLevel);

 private:
  std::uint64_t m_spriteLoad = 0;
};

// Shows its object for a moment each time it is activated, then hides it (the muzzle flash).
class DeactivateAfterSeconds : public engine::Component {
 public:
  float m_seconds = 0.06f;

 protected:
  void OnEnable() override;
};

}  // namespace game
