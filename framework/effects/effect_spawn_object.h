#pragma once
// EffectSpawnObject: the effect kind that spawns scene objects. Activating it starts one
// asynchronous instantiation per payload address at the instigator's world position (as it
// is at that moment), with no parent; each object that arrives has the EffectObjectBase on
// it (if any) begun with the instigator. Nothing waits for the loads, a failed one spawns
// nothing, and ending the effect leaves the objects to end by their own means.

#include <memory>

#include "framework/effects/effect.h"

namespace Ferrule {

class EffectSpawnObject : public AEffect {
 public:
  using AEffect::AEffect;

  // A missing or destroyed instigator spawns nothing (logged).
  void Activate(const engine::Ref<engine::SceneObject>& a_instigator) override;
};

}  // namespace Ferrule
