/*
 * Keeps the object tree. A parent's or a scene's list owns an object through a unique_ptr, and
 * moving one means Detach, then AttachTo with the pointer that came back. SetActive and SetParent
 * finish with RefreshLifecycle, which has the components of the subtree update their state.
 * Destroy passes requests on to Runtime, and BuildObject assembles a tree under the inactive
 * construction holder before moving it to its real place.
 */
#include "platform/engine/core/scene_object.h"

#include <algorithm>

#include "platform/engine/core/component.h"
#include "platform/engine/core/layout_stamp.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/log/log.h"

namespace engine {

namespace {
std::uint64_t g_lastComponentStamp = 0;
}  // namespace

SceneObject::SceneObject(std::string a_name) : m_name(std::move(a_name)), m_transform(*this) { RestampComponents(); }

// One counter serves all objects, so two objects never share a stamp and a changed component list
// never gets an old one back.
void SceneObject::RestampComponents() { m_componentStamp = ++g_lastComponentStamp; }

SceneObject::~SceneObject() {
  // Reached through Runtime::DestroyNow, which has already ended children and components;
  // a tree freed any other way still frees its parts, without hooks.
  m_children.clear();
  m_components.clear();
}

SceneObject* SceneObject::Create(std::string a_name, SceneObject* a_parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(a_name)));
  SceneObject* raw = object.get();
  Scene* scene = a_parent ? nullptr : &Runtime::Current().Scenes().Active();
  raw->AttachTo(a_parent, scene, std::move(object));
  return raw;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* at = this; at; at = at->m_parent) {
    if (!at->m_activeSelf) return false;
  }
  return true;
}

void SceneObject::SetActive(bool a_active) {
  if (m_activeSelf == a_active) return;
  m_activeSelf = a_active;
  // Covers the subtree as well, since ActiveInHierarchy of the descendants depends on this flag.
  RefreshLifecycle();
}

SceneObject* SceneObject::Child(std::size_t a_index) const {
  return a_index < m_children.size() ? m_children[a_index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> components;
  components.reserve(m_components.size());
  for (const auto& component : m_components) {
    // A component that was shut down stays in m_components until it is freed, but is no longer
    // reported.
    if (!component->m_shutDown) components.push_back(component.get());
  }
  return components;
}

bool SceneObject::IsChildOf(const SceneObject* a_ancestor) const {
  for (const SceneObject* at = m_parent; at; at = at->m_parent) {
    if (at == a_ancestor) return true;
  }
  return false;
}

SceneObject& SceneObject::Root() {
  SceneObject* at = this;
  while (at->m_parent) at = at->m_parent;
  return *at;
}

// Only a root stores its scene, so the answer comes from the top of the tree. Null for a tree
// still under the construction holder.
Scene* SceneObject::GetScene() const {
  const SceneObject* at = this;
  while (at->m_parent) at = at->m_parent;
  return at->m_scene;
}

std::size_t SceneObject::SiblingIndex() const {
  // An object with neither parent nor scene searches its own children, does not find itself and
  // gets 0.
  const auto& list = m_parent ? m_parent->m_children : (m_scene ? m_scene->m_roots : m_children);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t a_index) {
  auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
  if (!list || list->empty()) return;
  const std::size_t from = SiblingIndex();
  // The target is the final place, counted after the removal. Example: moving A to 2 in [A, B, C,
  // D] leaves [B, C, D], then inserts to give [B, C, A, D]. An index past the end means last.
  const std::size_t to = std::min(a_index, list->size() - 1);
  if (from == to) return;
  LayoutStamp::Raise();  // layout groups place children in this order
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

void SceneObject::SetAsLastSibling() {
  const auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
  if (list && !list->empty()) SetSiblingIndex(list->size() - 1);
}

// Looks at direct children only, one level per path part. Example: "a/b" finds a child a, then b
// inside it; if the first a has no b, the search goes on with the next child named a.
SceneObject* SceneObject::FindChild(std::string_view a_nameOrPath) const {
  const std::size_t slash = a_nameOrPath.find('/');
  const std::string_view head = a_nameOrPath.substr(0, slash);
  for (const auto& child : m_children) {
    if (child->m_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->FindChild(a_nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* a_parent, bool a_keepWorld) {
  // A cycle would leave the walks up m_parent, as in Root and IsChildOf, without an end.
  if (a_parent == this || (a_parent && a_parent->IsChildOf(this))) {
    Log::Error("An object cannot become a child of itself or of its own descendant.", this);
    return;
  }
  // Without a parent the object goes to the active scene, so a root kept across loads moves out of
  // the persistent one.
  Scene* scene = a_parent ? nullptr : &Runtime::Current().Scenes().Active();
  if (a_parent == m_parent && m_parent) return;
  if (!a_parent && !m_parent && m_scene == scene) return;

  // World values are read while the old parent is still in place; after Detach they would no
  // longer include it.
  const Vec3 position = m_transform.Position();
  const float rotation = m_transform.Rotation();
  const Vec3 scale = m_transform.LossyScale();

  std::unique_ptr<SceneObject> self = Detach();
  // Null when no list owned the object, as with the construction holder, so there is nothing to
  // attach.
  if (!self) return;
  AttachTo(a_parent, scene, std::move(self));
  LayoutStamp::Raise();  // a UI element measures itself in its parent's rectangle

  if (a_keepWorld) {
    m_transform.SetPosition(position);
    m_transform.SetRotation(rotation);
    const Vec3 parentScale = a_parent ? a_parent->GetTransform().LossyScale() : Vec3::One();
    // Example: world scale 6 under a parent scale of 3 becomes local 2. A parent scale of zero
    // cannot be divided out, so the world value is used as it is.
    auto divide = [](float a_v, float a_by) { return a_by != 0.0f ? a_v / a_by : a_v; };
    m_transform.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
  }
  // Comes last, so that hooks see the new parent and the final transform.
  RefreshLifecycle();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto take = [this](std::vector<std::unique_ptr<SceneObject>>& a_list) -> std::unique_ptr<SceneObject> {
    for (auto it = a_list.begin(); it != a_list.end(); ++it) {
      if (it->get() == this) {
        // Ownership is moved out before the erase, which would otherwise destroy the object this
        // call is running on.
        std::unique_ptr<SceneObject> self = std::move(*it);
        a_list.erase(it);
        return self;
      }
    }
    return nullptr;
  };
  std::unique_ptr<SceneObject> self;
  if (m_parent) {
    self = take(m_parent->m_children);
  } else if (m_scene) {
    self = take(m_scene->m_roots);
  }
  m_parent = nullptr;
  m_scene = nullptr;
  return self;
}

// Takes ownership. With neither a parent nor a scene nothing stores a_self, and the object is
// freed on return.
void SceneObject::AttachTo(SceneObject* a_parent, Scene* a_scene, std::unique_ptr<SceneObject> a_self) {
  m_parent = a_parent;
  m_scene = a_parent ? nullptr : a_scene;
  if (a_parent) {
    a_parent->m_children.push_back(std::move(a_self));
  } else if (a_scene) {
    a_scene->m_roots.push_back(std::move(a_self));
  }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> a_component) {
  Component* component = a_component.get();
  component->m_owner = this;
  m_components.push_back(std::move(a_component));
  RestampComponents();
  Runtime::Current().RegisterComponent(component);
  // Comes after the owner, the list entry and the registration, because hooks run by the refresh
  // may rely on all three.
  component->RefreshLifecycle();
}

void SceneObject::RemoveComponent(Component* a_component) {
  auto it = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c.get() == a_component; });
  // Erasing the entry frees the component without calling Shutdown; Runtime::DestroyNow does that
  // beforehand.
  if (it != m_components.end()) m_components.erase(it);
  RestampComponents();
}

void SceneObject::RefreshLifecycle() {
  // Hooks may change the tree; walk a snapshot of handles in hierarchy order.
  std::vector<Ref<Component>> components;
  Visit([&](SceneObject& a_object) {
    for (const auto& component : a_object.m_components) components.emplace_back(component.get());
  });
  for (const Ref<Component>& ref : components) {
    if (Component* component = ref.Get()) component->RefreshLifecycle();
  }
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& a_visitor, bool a_includeInactive) {
  // An inactive object hides its whole subtree. Only flags from the starting object down are
  // looked at, not those of its ancestors.
  if (!a_includeInactive && !m_activeSelf) return;
  a_visitor(*this);
  // The size is read again each turn, so children that the visitor appends here are visited too.
  for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->Visit(a_visitor, a_includeInactive);
}

void Destroy(SceneObject* a_object, bool a_immediate) {
  if (!a_object) return;
  if (a_immediate) {
    Runtime::Current().DestroyNow(a_object);
  } else {
    // The object stays alive and can be found by its id until the flush that closes a frame.
    Runtime::Current().QueueDestroy(a_object);
  }
}

void Destroy(Component* a_component, bool a_immediate) {
  if (!a_component) return;
  if (a_immediate) {
    Runtime::Current().DestroyNow(a_component);
  } else {
    Runtime::Current().QueueDestroy(a_component);
  }
}

SceneObject* BuildObject(std::string a_name, const std::function<void(SceneObject&)>& a_builder, SceneObject* a_parent) {
  Runtime& runtime = Runtime::Current();
  SceneObject* root = SceneObject::Create(std::move(a_name), &runtime.ConstructionHolder());
  // Taken before the builder runs: the builder may destroy root, and the id can be checked without
  // touching the pointer.
  const ObjectId id = root->Id();
  if (a_builder) a_builder(*root);
  if (!ObjectRegistry::IsAlive(id)) return nullptr;
  // Passing false keeps the local position, rotation and scale, which now count relative to
  // a_parent. The refresh inside may run hooks that destroy root, hence the second check.
  root->SetParent(a_parent, false);
  return ObjectRegistry::IsAlive(id) ? root : nullptr;
}

}  // namespace engine
