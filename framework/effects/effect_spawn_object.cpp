/*
 * Starts a load for each payload address and, as each object arrives, hands the instigator to its
 * EffectObjectBase.
 */
#include "framework/effects/effect_spawn_object.h"

#include <fmt/format.h>

#include "framework/effects/effect_object_base.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void EffectSpawnObject::Activate(const engine::Ref<engine::SceneObject>& a_instigator) {
  // Tested before the instigator, so an effect with nothing to spawn logs no error.
  if (!m_data->payload || m_data->payload->empty()) return;
  const engine::SceneObject* instigator = a_instigator.Get();
  if (!instigator) {
    engine::Log::Error(fmt::format("Effect {} has no instigator to spawn its objects at.", Id()));
    return;
  }
  const engine::Vec3 position = instigator->GetTransform().Position();
  for (const std::string& address : *m_data->payload) {
    // The callback holds its own copy of the instigator reference and nothing of this effect, so
    // it can run after the effect is gone.
    engine::Templates::InstantiateAsync(address, nullptr, position)
        .OnCompleted([a_instigator](const engine::Task<engine::Ref<engine::SceneObject>>& a_spawn) {
          if (!a_spawn.IsSucceeded()) return;
          engine::SceneObject* spawned = a_spawn.Result().Get();
          // The object may have been destroyed before the callback runs.
          if (!spawned) return;
          if (EffectObjectBase* base = spawned->GetComponent<EffectObjectBase>()) base->BeginPlay(a_instigator);
        });
  }
}

}  // namespace Ferrule
