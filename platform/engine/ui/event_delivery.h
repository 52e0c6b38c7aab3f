#pragma once
// Finding live receivers on objects and calling them safely (handlers may destroy anything).

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {

// The first live component of an active object that is an R, or null.
template <class R>
R* FirstReceiver(const SceneObject& a_object) {
  if (!a_object.ActiveInHierarchy()) return nullptr;
  for (Component* component : a_object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (R* receiver = dynamic_cast<R*>(component)) return receiver;
  }
  return nullptr;
}

// The nearest object from a_from up (itself first) with a live R, or null.
template <class R>
SceneObject* NearestWith(SceneObject* a_from) {
  for (SceneObject* at = a_from; at; at = at->Parent()) {
    if (FirstReceiver<R>(*at)) return at;
  }
  return nullptr;
}

// Calls a_call on every live R of the object; each is checked again just before its call.
template <class R, class F>
bool Deliver(const Ref<SceneObject>& a_target, F&& a_call) {
  SceneObject* object = a_target.Get();
  if (!object || !object->ActiveInHierarchy()) return false;
  std::vector<Ref<Component>> receivers;
  for (Component* component : object->Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<R*>(component)) receivers.emplace_back(component);
  }
  bool delivered = false;
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    a_call(*dynamic_cast<R*>(component));
    delivered = true;
  }
  return delivered;
}

}  // namespace engine
