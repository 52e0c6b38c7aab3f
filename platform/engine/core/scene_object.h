#pragma once
// SceneObject: a named node of a scene: active flag, parent and ordered children, a
// transform and the components attached to it. The scene owns root objects, every object
// owns its children and components; everyone else holds Ref handles.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class SceneObject final : public Object {
 public:
  // A new object at the top level of the active scene, or under a_parent (keeping its
  // local placement at zero).
  static SceneObject* Create(std::string a_name, SceneObject* a_parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string a_name) { m_name = std::move(a_name); }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool a_active);

  SceneObject* Parent() const { return m_parent; }
  // Reparents under a_parent (null: top level of the active scene). a_keepWorld keeps the
  // world placement, otherwise the local values stay. Refuses cycles with an error.
  void SetParent(SceneObject* a_parent, bool a_keepWorld = true);
  std::size_t ChildCount() const { return m_children.size(); }
  SceneObject* Child(std::size_t a_index) const;
  std::vector<SceneObject*> Children() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t a_index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first direct child of that name; a path "a/b" walks down through children.
  SceneObject* FindChild(std::string_view a_nameOrPath) const;
  bool IsChildOf(const SceneObject* a_ancestor) const;
  SceneObject& Root();
  // The scene this object belongs to; null while it is being built from a template.
  Scene* GetScene() const;

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }

  // Attaches a new T. Its OnCreate and OnEnable run at once when the object is active in
  // the hierarchy, otherwise when it first becomes active.
  template <class T, class... A>
  T* AddComponent(A&&... a_args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T> T* GetComponentInChildren(bool a_includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool a_includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T> T* GetComponentInParent() const;
  std::vector<Component*> Components() const;
  // Changes whenever a component is attached, shut down or removed, and is never shared by
  // two objects (nor by an object and a later one at the same address): a component lookup
  // cached with this stamp stays right while the stamp is the same.
  std::uint64_t ComponentStamp() const { return m_componentStamp; }

  // Depth-first pre-order walk of this object and its descendants.
  void Visit(const std::function<void(SceneObject&)>& a_visitor, bool a_includeInactive = true);

 private:
  friend class Runtime;
  friend class Scene;
  friend class Component;
  friend class SceneManager;
  SceneObject(std::string a_name);

  void AttachComponent(std::unique_ptr<Component> a_component);
  // Takes this object out of its parent's children or its scene's roots.
  std::unique_ptr<SceneObject> Detach();
  void AttachTo(SceneObject* a_parent, Scene* a_scene, std::unique_ptr<SceneObject> a_self);
  void RefreshLifecycle();
  void RemoveComponent(Component* a_component);
  void RestampComponents();

  std::string m_name;
  bool m_activeSelf = true;
  SceneObject* m_parent = nullptr;
  Scene* m_scene = nullptr;  // set on root objects only
  Transform m_transform;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_destroying = false;
  std::uint64_t m_componentStamp = 0;
};

// Destroys an object (with its children and components) or a component: at the end of the
// frame, or at once when a_immediate. Handles read empty afterwards.
void Destroy(SceneObject* a_object, bool a_immediate = false);
void Destroy(Component* a_component, bool a_immediate = false);

// Builds an object tree while holding back every lifecycle hook, then places it under
// a_parent (null: top level of the active scene) so that the hooks run for the whole tree
// at once, as instantiating a template does.
SceneObject* BuildObject(std::string a_name, const std::function<void(SceneObject&)>& a_builder,
                         SceneObject* a_parent = nullptr);

}  // namespace engine

#include "platform/engine/core/component.h"

namespace engine {

template <class T, class... A>
T* SceneObject::AddComponent(A&&... a_args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::unique_ptr<T>(new T(std::forward<A>(a_args)...));
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T> T* SceneObject::GetComponent() const {
  for (const auto& component : m_components) {
    if (component->m_shutDown) continue;
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : m_components) {
    if (component->m_shutDown) continue;
    if (T* t = dynamic_cast<T*>(component.get())) found.push_back(t);
  }
  return found;
}

template <class T> T* SceneObject::GetComponentInChildren(bool a_includeInactive) const {
  if (!a_includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : m_children) {
    if (!a_includeInactive && !child->m_activeSelf) continue;
    if (T* found = child->GetComponentInChildren<T>(a_includeInactive)) return found;
  }
  return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool a_includeInactive) const {
  std::vector<T*> found;
  const_cast<SceneObject*>(this)->Visit(
      [&](SceneObject& a_object) {
        if (!a_includeInactive && !a_object.ActiveInHierarchy()) return;
        for (T* t : a_object.GetComponents<T>()) found.push_back(t);
      },
      a_includeInactive);
  return found;
}

template <class T> T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* at = this; at; at = at->m_parent) {
    if (T* found = at->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
