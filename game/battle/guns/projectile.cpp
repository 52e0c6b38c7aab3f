/*
 * Carries a shot from launch to end: BeginPlay takes the shared entry and prepares lives, damage
 * and picture, Update moves the object, and enemy contacts use up lives until EndPlay. Holding an
 * entry is what makes a projectile live; without one, updates and contacts do nothing.
 */
#include "game/battle/guns/projectile.h"

#include <cmath>

#include "framework/components/team_tag.h"
#include "framework/extensions/extension_methods.h"
#include "framework/pool/object_pool.h"
#include "game/battle/units/health.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/time/time.h"

namespace game {

void Projectile::BeginPlay(std::shared_ptr<ShotData> a_data) {
  m_data = std::move(a_data);
  if (!m_data) return;
  m_remainedLives = m_data->lives;
  // The sign is turned because the component holds a change of health: a damage of 10 becomes -10.
  if (DeltaHealth* delta = GetComponent<DeltaHealth>()) delta->delta = -m_data->damage;
  if (engine::SceneObject* sprite = m_spriteTransform.Get()) {
    const engine::Vec3& direction = m_data->direction;
    // A zero aim keeps the picture as it is.
    if (direction.x != 0.0f || direction.y != 0.0f) {
      sprite->GetTransform().SetRotation(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265358979f);
    }
  }
}

void Projectile::Update() {
  if (!m_data) return;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + m_data->direction * (m_data->speed * engine::Time::DeltaTime()));
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& a_other) {
  if (!m_data) return;
  if (!Ferrule::TeamTagStatics::IsEnemyTeam(engine::Ref<engine::SceneObject>(&Owner()),
                                            engine::Ref<engine::SceneObject>(&a_other.Owner()))) {
    return;
  }
  --m_remainedLives;
  // Lives of 0 drop to -1 and end at the first enemy, just as lives of 1 do.
  if (m_remainedLives <= 0) EndPlay();
}

void Projectile::EndPlay() {
  // Moved out first, so the projectile no longer counts as flying while it is given back; the
  // local keeps the entry readable for the spawn below.
  const std::shared_ptr<ShotData> data = std::move(m_data);
  m_data.reset();
  if (data && !data->spawnOnDestroy.empty()) {
    engine::SceneObject* spawned = Ferrule::TheObjectPool::Get(data->spawnOnDestroy, GetTransform().Position(), 0.0f, true);
    if (DeltaHealth* delta = spawned ? spawned->GetComponent<DeltaHealth>() : nullptr) delta->delta = -data->damage;
  }
  Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&Owner()));
}

}  // namespace game
