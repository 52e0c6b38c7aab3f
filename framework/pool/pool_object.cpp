/*
 * Runs the clock of a pooled object: enabling stamps the start and zeroes the timer, each update
 * adds frame time, and reaching the lifetime hands the owner to PoolDestroy.
 */
#include "framework/pool/pool_object.h"

#include <fmt/format.h>

#include "framework/pool/pool_extension_methods.h"
#include "platform/engine/time/time.h"

namespace Ferrule {

IPoolObject* IPoolObject::FindOn(const engine::SceneObject& a_object) {
  for (engine::Component* component : a_object.Components()) {
    if (auto* callbacks = dynamic_cast<IPoolObject*>(component)) return callbacks;
  }
  return nullptr;
}

void PoolObject::Init(std::string a_tag, int a_id) {
  poolTag = std::move(a_tag);
  poolId = a_id;
}

std::string PoolObject::ToString() const { return fmt::format("{} {} Time: {}", poolTag, poolId, activationTime); }

void PoolObject::OnEnable() {
  activationTime = engine::Time::TimeSinceSceneLoad();
  m_timer = 0.0f;
}

void PoolObject::Update() {
  if (lifetime <= 0.0f) return;
  m_timer += engine::Time::DeltaTime();
  // With a lifetime of 2 and frames of 0.5 seconds, the fourth update returns the object.
  if (m_timer < lifetime) return;
  m_timer = 0.0f;
  PoolExtensionMethods::PoolDestroy(&Owner());
}

}  // namespace Ferrule
