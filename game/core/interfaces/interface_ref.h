#pragma once
// InterfaceRef<I>: a weak handle to a component seen through one of the narrow interfaces
// that the game core calls (the controllers of the main game mode, the board screens, the
// main interface). It reads empty once the component is destroyed, like engine::Ref.
//
// Rules: only components implement these interfaces (a class derives from engine::Component,
// or a subclass of it, and from the interface). Use the pointer Get() gives at once; keep
// the InterfaceRef, not the pointer.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace game {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  // Empty when the component does not implement I.
  explicit InterfaceRef(engine::Component* a_component) {
    if (I* found = dynamic_cast<I*>(a_component)) {
      m_component = a_component;
      m_interface = found;
    }
  }
  // Empty when the implementer is not a component.
  static InterfaceRef From(I* a_interface) { return InterfaceRef(dynamic_cast<engine::Component*>(a_interface)); }

  // The first component implementing I on a_object, or on it and its active descendants.
  static InterfaceRef OnObject(const engine::SceneObject& a_object) { return From(a_object.GetComponent<I>()); }
  static InterfaceRef InChildren(const engine::SceneObject& a_object) {
    return From(a_object.GetComponentInChildren<I>());
  }

  I* Get() const { return m_component ? m_interface : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  engine::Component* Component() const { return m_component.Get(); }
  // The same component seen as another of its classes, or null.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(m_component.Get());
  }
  void Reset() { *this = InterfaceRef(); }

 private:
  engine::Ref<engine::Component> m_component;
  I* m_interface = nullptr;
};

}  // namespace game
