#pragma once
// Projectile: a pooled shot of a gun. It flies along its shot entry's aim vector times the
// entry's speed per second, hands the entry's damage to what it touches through the
// DeltaHealth on its object, and ends after its lives of enemy contacts, leaving the entry's
// spawn-on-destroy object (an explosion carrying the damage read at that moment) behind.
//
// Rules: the shot entry is shared with the gun that fired it, so the entry stays valid for
// the whole flight even when the gun refreshes or goes; while the gun lives its next volley
// may turn the entry, and every projectile flying by it, toward a new aim. A projectile the
// pool takes back by its lifetime stops flying.

#include <cstdint>
#include <memory>

#include "framework/pool/pool_object.h"
#include "game/core/configs/config_guns.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/physics/trigger_listener.h"

namespace engine {
class SceneObject;
}

namespace game {

class Projectile : public engine::Component, public engine::TriggerListener, public Ferrule::IPoolObject {
 public:
  // Template data: the picture, turned to face the flight.
  engine::Ref<engine::SceneObject> m_spriteTransform;

  void BeginPlay(std::shared_ptr<ShotData> a_data);
  // Places the spawn-on-destroy object and gives the projectile back.
  void EndPlay();

  const ShotData* Data() const { return m_data.get(); }
  std::int32_t RemainedLives() const { return m_remainedLives; }
  bool Flying() const { return m_data != nullptr; }

  // IPoolObject.
  void PoolBeginPlay() override {}
  void PoolEndPlay() override { m_data.reset(); }

 protected:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& a_other) override;

 private:
  std::shared_ptr<ShotData> m_data;
  std::int32_t m_remainedLives = 0;
};

}  // namespace game
