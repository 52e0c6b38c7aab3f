#pragma once
// EffectObjectBase: the base of components on objects that effects spawn. The spawning
// effect calls BeginPlay with the object that caused it once the object exists; a derived
// component does its work from there. An object without one simply exists until something
// ends it (a Lifetime, for example).

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

class EffectObjectBase : public engine::Component {
 public:
  // Keeps the instigator.
  virtual void BeginPlay(const engine::Ref<engine::SceneObject>& a_instigator) { m_instigator = a_instigator; }
  const engine::Ref<engine::SceneObject>& Instigator() const { return m_instigator; }

 protected:
  engine::Ref<engine::SceneObject> m_instigator;
};

}  // namespace Ferrule
