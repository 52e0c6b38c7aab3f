#pragma once
// Gun: the gun a squad unit carries. It turns the equipped gun item of its squad cell into
// a gun type with a volley of shots, gives the unit the item's base damage, reads the
// damage and attack speed that the unit's rebuild leaves on the set, and fires on its own at
// the unit's current enemy whenever its cooldown has run out and the enemy is in range.
//
// Rules callers rely on:
// - Only Unit_Player::SetGun calls Refresh; the unit then rebuilds its attributes and calls
//   OnAttributesRebuilt, which is where the cooldown, the current damage and the shots'
//   damage are derived and e_onDamageUpdate is raised.
// - A volley starts only on a tick of the ticking base, at a living enemy in range.
// - Each shot entry is shared by the gun and the projectiles flying by it: a refresh gives
//   the gun new entries and leaves the flying projectiles theirs, so nothing a projectile
//   reads is ever freed under it.
// - The visual that arrives last for the newest refresh is shown; older loads are dropped.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "framework/ticking/with_ticking_coroutine.h"
#include "game/battle/interfaces/gun_interface.h"
#include "game/core/configs/config_guns.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class BoneRotateTowardEnemy;
class GunVisual;
class Projectile;
class Unit;
class UnitVisual;

class Gun : public Ferrule::WithTickingCoroutine, public IGun {
 public:
  engine::Event<Gun&> e_onShot;
  engine::Event<Gun&, Projectile&> e_onProjectileSpawn;
  engine::Event<Gun&, const mpz_class&> e_onDamageUpdate;

  // Template data.
  engine::Ref<BoneRotateTowardEnemy> m_gunRotateTowardEnemy;  // the gun visual is made under its object
  engine::Ref<BoneRotateTowardEnemy> m_headRotateTowardEnemy;
  engine::Ref<engine::SceneObject> m_muzzle;  // where shots start without a visual
  engine::Ref<UnitVisual> m_unitVisual;       // takes the animation prefix of the gun

  // IGun.
  void Refresh(Unit_Player& a_unit, const Ferrule::Item* a_item, std::int32_t a_cellIndex) override;
  std::optional<mpz_class> BaseDamage() const override;
  void OnAttributesRebuilt() override;
  const Ferrule::Item* GunItem() const override { return m_gunItem ? &*m_gunItem : nullptr; }

  // Asks the unit to rebuild its attributes, which ends in OnAttributesRebuilt.
  void UpdateAttributes();

  std::int32_t CellIndex() const { return m_cellIndex; }
  const mpz_class& CurrentDamage() const { return m_currentDamage; }
  float CurrentShotCooldown() const { return m_currentShotCooldown; }
  float RemainedShotCooldown() const { return m_remainedShotCooldown; }
  // The visual's muzzle point, else m_muzzle, else the gun's own position.
  engine::Vec3 MuzzlePoint() const;
  // The gun type of its data; 1 without data.
  std::int32_t GunTypeId() const;
  const GunData* Data() const { return m_data ? &*m_data : nullptr; }
  // The shot entries of the current data, in volley order.
  const std::vector<std::shared_ptr<ShotData>>& Shots() const { return m_shots; }
  GunVisual* CurrentVisual() const;
  Unit_Player* OwnerUnit() const;

  // The living current enemy within the clamped attack range.
  bool IsEnemyInRange() const;
  // Share of the damage each shot carries, in whole percent: the single-precision product
  // coefficient × 100 truncated toward zero (0.555 gives 55, 0.53 gives 52).
  static std::int32_t DamagePercent(float a_coefficient);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void TickRoutine() override;

 private:
  Unit* LivingEnemy() const;
  void Shoot();
  engine::Routine ProjectileRoutine(std::shared_ptr<ShotData> a_shot);
  void RefreshVisual();
  void OnVisualArrived(const engine::Ref<engine::SceneObject>& a_object, std::uint64_t a_load);
  void DropVisual();

  std::optional<Ferrule::Item> m_gunItem;
  engine::Ref<Unit_Player> m_unit;
  std::optional<GunData> m_data;
  std::vector<std::shared_ptr<ShotData>> m_shots;
  engine::Ref<GunVisual> m_currentVisual;
  float m_currentShotCooldown = 0.0f;
  float m_remainedShotCooldown = 0.0f;
  mpz_class m_currentDamage;
  std::int32_t m_cellIndex = 0;
  std::uint64_t m_visualLoad = 0;  // the newest visual load; arrivals of older ones are dropped
};

}  // namespace game
