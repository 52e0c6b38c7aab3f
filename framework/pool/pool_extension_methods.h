#pragma once
// PoolExtensionMethods: the entry points through which the rest of the system takes,
// switches and gives back pooled scene objects, so that callers never hold a pool.
// Objects are passed as handles: a destroyed object reads as empty and is refused.

#include <string>

#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

class PoolExtensionMethods {
 public:
  // A pooled object goes back to its pool, any other live object is destroyed; a dead one
  // only logs.
  static void PoolDestroy(const engine::Ref<engine::SceneObject>& a_object);
  // Destroys a live object (instances made from templates need no other release here).
  static void ADestroy(const engine::Ref<engine::SceneObject>& a_object);
  // TheObjectPool::Get(a_poolTag, a_position, a_rotation, true); a_object is not used.
  static engine::SceneObject* PoolInstantiate(const engine::Ref<engine::SceneObject>& a_object,
                                              const std::string& a_poolTag, const engine::Vec3& a_position,
                                              float a_rotation);
  // A pooled object is switched through its pool, any other live object directly.
  static void PoolSetActive(const engine::Ref<engine::SceneObject>& a_object, bool a_active);
};

}  // namespace Ferrule
