/*
 * Routes requests on scene objects either to their pool or to the engine. PoolDestroy and
 * PoolSetActive resolve the handle once and look for a PoolObject on the result: with one the
 * request goes to TheObjectPool, without one it is applied to the object itself. PoolInstantiate
 * asks the pool by tag alone, and ADestroy goes straight to the engine.
 */
#include "framework/pool/pool_extension_methods.h"

#include "framework/pool/object_pool.h"
#include "framework/pool/pool_object.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void PoolExtensionMethods::PoolDestroy(const engine::Ref<engine::SceneObject>& a_object) {
  engine::SceneObject* object = a_object.Get();
  if (!object) {
    engine::Log::Error("[ERROR] Custom Destroy on Destroed Game Object null");
    return;
  }
  if (PoolObject* pooled = object->GetComponent<PoolObject>()) {
    TheObjectPool::PutBack(pooled);
    return;
  }
  engine::Destroy(object);
}

void PoolExtensionMethods::ADestroy(const engine::Ref<engine::SceneObject>& a_object) {
  // No PoolObject is looked for, so even a pooled object is destroyed rather than put back. An
  // empty handle is passed over without a log entry.
  if (engine::SceneObject* object = a_object.Get()) engine::Destroy(object);
}

engine::SceneObject* PoolExtensionMethods::PoolInstantiate(const engine::Ref<engine::SceneObject>& /*a_object*/,
                                                           const std::string& a_poolTag, const engine::Vec3& a_position,
                                                           float a_rotation) {
  return TheObjectPool::Get(a_poolTag, a_position, a_rotation, true);
}

void PoolExtensionMethods::PoolSetActive(const engine::Ref<engine::SceneObject>& a_object, bool a_active) {
  engine::SceneObject* object = a_object.Get();
  if (!object) {
    engine::Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    return;
  }
  if (PoolObject* pooled = object->GetComponent<PoolObject>()) {
    TheObjectPool::SetActive(pooled->poolTag, pooled, a_active);
    return;
  }
  object->SetActive(a_active);
}

}  // namespace Ferrule
