#pragma once
// Finding live receivers on objects and calling them safely (handlers may destroy anything).

#include <type_traits>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/input/pointer_receivers.h"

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

// Events that a DragRouter on the object takes for itself.
template <class R>
constexpr bool kRoutedByDragRouter =
    std::is_same_v<R, PotentialDragReceiver> || std::is_same_v<R, BeginDragReceiver> || std::is_same_v<R, DragReceiver> ||
    std::is_same_v<R, EndDragReceiver> || std::is_same_v<R, ScrollReceiver>;

// Calls a_call on every live R of the object; each is checked again just before its call.
template <class R, class F>
bool Deliver(const Ref<SceneObject>& a_target, F&& a_call) {
  SceneObject* object = a_target.Get();
  if (!object || !object->ActiveInHierarchy()) return false;
  std::vector<Ref<Component>> receivers;
  bool routed = false;
  for (Component* component : object->Components()) {
    if (!component->IsActiveAndEnabled() || !dynamic_cast<R*>(component)) continue;
    receivers.emplace_back(component);
    if constexpr (kRoutedByDragRouter<R>) routed = routed || dynamic_cast<DragRouter*>(component) != nullptr;
  }
  if (routed) {
    // The router speaks for its object.
    std::erase_if(receivers, [](const Ref<Component>& a_r) { return !dynamic_cast<DragRouter*>(a_r.Get()); });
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
