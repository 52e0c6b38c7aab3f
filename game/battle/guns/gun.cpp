/*
 * Fires the player's weapon and keeps its stats and its visual in step with the equipped item.
 * Refresh looks up the gun data and makes private copies of its shots; OnAttributesRebuilt then
 * derives the cooldown and each shot's damage from the owner's attributes. On a tick with the
 * cooldown run out and a living enemy in range, Shoot aims the shots and starts one routine for
 * each, which takes a projectile from the pool. Visuals load asynchronously, and a growing load
 * number decides whether an arrival is still wanted.
 */
#include "game/battle/guns/gun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/attributes/attribute_set.h"
#include "framework/extensions/extension_methods.h"
#include "framework/pool/object_pool.h"
#include "framework/utils/float_to_int.h"
#include "game/battle/guns/projectile.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/visuals/bone_rotate_toward_enemy.h"
#include "game/battle/visuals/gun_visual.h"
#include "game/battle/visuals/unit_visual.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

using Constants::EAttributes;

constexpr std::int32_t kDamage = static_cast<std::int32_t>(EAttributes::DAMAGE);
constexpr std::int32_t kAttackSpeed = static_cast<std::int32_t>(EAttributes::ATTACK_SPEED);
constexpr std::int32_t kAttackRange = static_cast<std::int32_t>(EAttributes::ATTACK_RANGE);
constexpr float kMinRange = 1.0f;
constexpr float kMaxRange = 20.0f;
constexpr float kMaxAttackSpeed = 10.0f;

std::string VisualAddress(Constants::Guns::EId a_id) {
  return std::string(Constants::Path::GUNS_VISUAL_PREFABS_FOLDER) + "GUN_" + Constants::Guns::NameOf(a_id) + ".prefab";
}

}  // namespace

void Gun::Refresh(Unit_Player& a_unit, const Ferrule::Item* a_item, std::int32_t a_cellIndex) {
  m_unit = &a_unit;
  m_cellIndex = a_cellIndex;
  m_data.reset();
  m_shots.clear();
  if (a_item) {
    const OrvaneConfigs* configs = OrvaneConfigs::I();
    // The item's amount is the key into the gun table here, not a quantity.
    if (const GunData* data = configs ? configs->guns.Get(a_item->amount) : nullptr) m_data = *data;
    m_gunItem = *a_item;
    if (m_data) {
      m_currentShotCooldown = m_data->shotCooldown;
      // Shots are copied because direction and damage are written into them later. Shared
      // ownership lets a routine still waiting out its delay keep its shot after m_shots is
      // cleared.
      for (const ShotData& shot : m_data->shots) m_shots.push_back(std::make_shared<ShotData>(shot));
    } else {
      engine::Log::Error("ERROR: Please fix it! Unable to find gun data for: " + a_item->ToString(), this);
    }
  } else {
    m_gunItem.reset();
    m_currentShotCooldown = Constants::Guns::MAX_SHOT_COOLDOWN;
  }
  if (UnitVisual* visual = m_unitVisual.Get()) {
    visual->SetAnimationPrefix(m_data ? m_data->GetPayloadValue(Constants::Guns::PayloadKeys::ANIMATION_PREFIX)
                                      : std::string(Constants::Animation::EMPTY));
  }
  RefreshVisual();
}

// No value means there is no gun; zero means there is one, but its item has no attribute entry.
std::optional<mpz_class> Gun::BaseDamage() const {
  if (!m_data || !m_gunItem) return std::nullopt;
  const OrvaneConfigs* configs = OrvaneConfigs::I();
  const std::optional<ObjectAttributesData> data = configs ? configs->itemsAttributes.Get(*m_gunItem) : std::nullopt;
  if (!data) return mpz_class(0);
  return mpz_class(Ferrule::RoundToInt32(data->GetAttribute(0).currentValue));
}

void Gun::UpdateAttributes() {
  if (Unit_Player* unit = m_unit.Get()) unit->RefreshAttributes();
}

void Gun::OnAttributesRebuilt() {
  if (!m_data) return;
  const Unit_Player* unit = m_unit.Get();
  const Ferrule::AttributeSet* set = unit ? unit->Attributes() : nullptr;
  const float attackSpeed = set ? set->GetAttributeValue(kAttackSpeed) : 0.0f;
  // A speed of 0 or less, or of 10 or more, leaves the cooldown as it was. Otherwise a
  // shotCooldown of 1 at speed 2 becomes 0.5, before the clamp.
  if (attackSpeed > 0.0f && attackSpeed < kMaxAttackSpeed) {
    m_currentShotCooldown = std::clamp(m_data->shotCooldown / attackSpeed, Constants::Guns::MIN_SHOT_COOLDOWN,
                                       Constants::Guns::MAX_SHOT_COOLDOWN);
  }
  m_currentDamage = set ? set->GetBigAttributeValue(kDamage) : mpz_class(0);
  const mpz_class percent = DamagePercent(m_data->damageCoefficient);
  for (const std::shared_ptr<ShotData>& shot : m_shots) {
    // Whole percents keep the big number exact: damage 250 at a coefficient of 1.5 is 250 * 150 /
    // 100 = 375. The division truncates, so 7 at 50 percent gives 3.
    mpz_class product = m_currentDamage * percent;
    mpz_tdiv_q_ui(shot->damage.get_mpz_t(), product.get_mpz_t(), 100);
  }
  // Raised last, so that listeners find the shots already carrying the new damage.
  e_onDamageUpdate.Raise(*this, m_currentDamage);
}

std::int32_t Gun::DamagePercent(float a_coefficient) {
  const float percent = a_coefficient * 100.0f;
  // NaN would fail both range checks below and reach the cast, where its conversion is undefined.
  if (std::isnan(percent)) return 0;
  // Out-of-range shares saturate instead of overflowing the conversion.
  if (percent >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (percent <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  // The cast drops the fraction: a coefficient of 0.125 gives 12.5 and then 12.
  return static_cast<std::int32_t>(percent);
}

// Tries the visual's own point, then m_muzzle, then the gun's position, so a shot has an origin
// even while the visual is still loading.
engine::Vec3 Gun::MuzzlePoint() const {
  if (const GunVisual* visual = m_currentVisual.Get()) {
    if (const engine::SceneObject* point = visual->MuzzlePoint()) return point->GetTransform().Position();
  }
  if (const engine::SceneObject* muzzle = m_muzzle.Get()) return muzzle->GetTransform().Position();
  return GetTransform().Position();
}

std::int32_t Gun::GunTypeId() const { return m_data ? static_cast<std::int32_t>(m_data->id) : 1; }

GunVisual* Gun::CurrentVisual() const { return m_currentVisual.Get(); }

Unit_Player* Gun::OwnerUnit() const { return m_unit.Get(); }

void Gun::OnEnable() {
  // Enabling discards any cooldown left over, so the gun may fire on its first tick.
  m_remainedShotCooldown = 0.0f;
  ToggleTickCoroutine(true);
}

void Gun::OnDisable() { ToggleTickCoroutine(false); }

void Gun::Update() {
  // The cooldown runs down per frame, but firing is decided only on ticks, so the real gap between
  // shots stretches to the next tick after it expires.
  if (m_remainedShotCooldown > 0.0f) m_remainedShotCooldown -= engine::Time::DeltaTime();
}

void Gun::TickRoutine() {
  if (m_remainedShotCooldown > 0.0f || !m_data || !IsEnemyInRange()) return;
  m_remainedShotCooldown = m_currentShotCooldown;
  Shoot();
  const engine::Ref<Gun> self(this);
  if (self) e_onShot.Raise(*this);
}

Unit* Gun::LivingEnemy() const {
  const Unit_Player* unit = m_unit.Get();
  Unit* enemy = unit ? unit->CurrentEnemyUnit() : nullptr;
  // The targeting refreshes on its own tick: an enemy killed since then is no target.
  if (!enemy || enemy->HasEndedPlay() || !enemy->Alive()) return nullptr;
  return enemy;
}

bool Gun::IsEnemyInRange() const {
  const Unit* enemy = LivingEnemy();
  if (!enemy) return false;
  // LivingEnemy has returned an enemy, which it can do only through a present unit, so m_unit can
  // be dereferenced here.
  const Ferrule::AttributeSet* set = m_unit.Get()->Attributes();
  // A missing or zero range attribute still reaches 1 unit, and a value of 50 is cut to 20.
  const float range = std::clamp(set ? set->GetAttributeValue(kAttackRange) : 0.0f, kMinRange, kMaxRange);
  return range >= engine::Vec3::Distance(enemy->GetTransform().Position(), GetTransform().Position());
}

void Gun::Shoot() {
  const Unit* enemy = LivingEnemy();
  if (!enemy || !m_data || m_shots.empty()) return;
  // The vector is not normalized: an enemy 3 right and 4 up gives (3, 4), of length 5.
  const engine::Vec2 aim = (enemy->GetTransform().Position() - GetTransform().Position()).XY();
  // Directions are set in a pass of their own, before any routine starts to use them.
  for (const std::shared_ptr<ShotData>& shot : m_shots) {
    const engine::Vec2 direction = Ferrule::ExtensionMethods::Rotate(aim, shot->scatterAngle);
    shot->direction = {direction.x, direction.y, 0.0f};
  }
  for (const std::shared_ptr<ShotData>& shot : m_shots) StartRoutine(ProjectileRoutine(shot));
}

// The pointer is taken by value, so the coroutine shares ownership of the shot across the wait; a
// reference could dangle once Refresh clears the list.
engine::Routine Gun::ProjectileRoutine(std::shared_ptr<ShotData> a_shot) {
  if (a_shot->delay > 0.0f) co_await engine::WaitForSeconds(a_shot->delay);
  // The muzzle is read after the delay, so a late shot leaves from where the gun is by then.
  engine::SceneObject* object = Ferrule::TheObjectPool::Get(a_shot->projectileId, MuzzlePoint(), 0.0f, true);
  Projectile* projectile = object ? object->GetComponent<Projectile>() : nullptr;
  if (!projectile) co_return;
  projectile->BeginPlay(a_shot);
  e_onProjectileSpawn.Raise(*this, *projectile);
}

void Gun::RefreshVisual() {
  // The number grows before the early return, so taking the gun away also outdates a load still
  // under way.
  const std::uint64_t load = ++m_visualLoad;
  BoneRotateTowardEnemy* holder = m_gunRotateTowardEnemy.Get();
  if (!m_gunItem || !m_data || !holder) {
    DropVisual();
    return;
  }
  const engine::Ref<Gun> self(this);
  engine::Templates::InstantiateAsync(VisualAddress(m_data->id), &holder->Owner(), std::nullopt,
                                      engine::CancellationToken::ForLifetimeOf(this))
      .OnCompleted([self, load](const engine::Task<engine::Ref<engine::SceneObject>>& a_task) {
        // After a failed load the visual shown before stays, as it is dropped only when a valid
        // successor arrives.
        if (!a_task.IsSucceeded()) return;
        const engine::Ref<engine::SceneObject> object = a_task.Result();
        // If the gun is gone by now, nothing else would take charge of the new object, so it is
        // destroyed on the spot.
        if (self) {
          self->OnVisualArrived(object, load);
        } else {
          Ferrule::ExtensionMethods::CustomDestroy(object);
        }
      });
}

void Gun::OnVisualArrived(const engine::Ref<engine::SceneObject>& a_object, std::uint64_t a_load) {
  GunVisual* visual = a_object ? a_object->GetComponent<GunVisual>() : nullptr;
  // A load that a newer refresh overtook, or an object that is no gun visual, must not
  // replace what is shown.
  if (a_load != m_visualLoad || !visual) {
    Ferrule::ExtensionMethods::CustomDestroy(a_object);
    return;
  }
  DropVisual();
  // Stored before BeginPlay, so that code called from there already finds it through CurrentVisual
  // and MuzzlePoint.
  m_currentVisual = visual;
  visual->BeginPlay(*this);
  if (BoneRotateTowardEnemy* holder = m_gunRotateTowardEnemy.Get()) {
    holder->Refresh(m_data ? m_data->GetPayloadValue(Constants::Guns::PayloadKeys::BONE_NAME) : std::string(), m_unit.Get());
  }
  if (BoneRotateTowardEnemy* head = m_headRotateTowardEnemy.Get()) head->Refresh({}, m_unit.Get());
}

void Gun::DropVisual() {
  GunVisual* visual = m_currentVisual.Get();
  // The member is cleared before EndPlay, so that a call back into the gun no longer finds the
  // visual being taken down.
  m_currentVisual.Reset();
  if (!visual) return;
  visual->EndPlay();
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&visual->Owner()));
}

}  // namespace game
