/*
 * Keeps scene objects for reuse by moving references between a queue of waiting objects and an
 * array indexed by pool id. Get applies the resize policy when the queue is empty, then
 * GetAvailableObject activates the front object and records it in its slot. SetBack and
 * ForceRemoveObjectFromUse make the opposite move. Pool callbacks and activation can run foreign
 * code that destroys the object, so a Ref is checked after them before the object is used again.
 */
#include "framework/pool/go_pool.h"

#include <fmt/format.h>

#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

GOPool::GOPool(std::string a_tag, std::vector<std::string> a_templates, int a_size, EResizePolicy a_resize,
               engine::SceneObject* a_parent)
    : m_templates(std::move(a_templates)), m_tag(std::move(a_tag)), m_resize(a_resize), m_parent(a_parent) {
  if (m_templates.empty() || a_size <= 0 || m_tag.empty()) return;
  // The slots and the parent object must exist before the loop, which gives ids 0 to a_size - 1
  // and parks each copy under that parent.
  m_objectsInUse.resize(static_cast<std::size_t>(a_size));
  m_poolTransform = engine::SceneObject::Create(m_tag, a_parent);
  for (int id = 0; id < a_size; ++id) InitNewObject(id);
}

engine::SceneObject* GOPool::Get(const engine::Vec3& a_pos, float a_rot, bool a_setPosAndRot) {
  if (m_availableObjects.empty()) {
    switch (m_resize) {
      case EResizePolicy::LIMIT:
        break;
      case EResizePolicy::REUSE:
        ReuseTheOldestObject();
        break;
      case EResizePolicy::GROW: {
        if (m_templates.empty() || !m_poolTransform) break;  // an empty pool never grows
        // The next id equals the current capacity: with two slots the new object gets id 2 and the
        // array grows to three. It must grow before the hand-out below, which records only ids
        // inside the array.
        const int length = InUseCapacity();
        InitNewObject(length);
        ResizeObjectsInGameArray(length + 1);
        break;
      }
    }
  }
  return GetAvailableObject(a_pos, a_rot, a_setPosAndRot);
}

engine::SceneObject* GOPool::GetAvailableObject(const engine::Vec3& a_pos, float a_rot, bool a_setPosAndRot) {
  while (!m_availableObjects.empty()) {
    PoolObject* pooled = m_availableObjects.front().Get();
    m_availableObjects.pop_front();
    if (!pooled) continue;  // destroyed from outside while it waited: nothing to hand out
    engine::SceneObject& object = pooled->Owner();
    // Placement comes before activation, so enabling hooks already see the new position and
    // rotation.
    if (a_setPosAndRot) {
      object.GetTransform().SetPosition(a_pos);
      object.GetTransform().SetRotation(a_rot);
    }
    const engine::Ref<PoolObject> alive(pooled);
    object.SetActive(true);
    if (!alive) return nullptr;  // an enabling hook destroyed it at once
    // The slot is filled before PoolBeginPlay, so a callback that gives the object straight back
    // finds it in use.
    if (pooled->poolId >= 0 && pooled->poolId < InUseCapacity()) {
      m_objectsInUse[static_cast<std::size_t>(pooled->poolId)] = pooled;
    }
    if (IPoolObject* callbacks = IPoolObject::FindOn(object)) callbacks->PoolBeginPlay();
    return alive ? &alive->Owner() : nullptr;
  }
  return nullptr;
}

PoolObject* GOPool::RemoveObjectFromUse(int a_poolId) {
  if (a_poolId < 0 || a_poolId >= InUseCapacity()) {
    engine::Log::Error(fmt::format("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", a_poolId,
                                   InUseCapacity()));
    return nullptr;
  }
  engine::Ref<PoolObject>& slot = m_objectsInUse[static_cast<std::size_t>(a_poolId)];
  PoolObject* object = slot.Get();
  slot.Reset();
  return object;
}

// The slot, not the argument, decides whether anything is returned. A second call finds it empty
// and stops, which keeps one object from being queued twice.
void GOPool::SetBack(PoolObject& a_object) {
  PoolObject* object = RemoveObjectFromUse(a_object.poolId);
  if (!object) return;
  const engine::Ref<PoolObject> alive(object);
  // The callback runs while the object still has its in-game parent and active state.
  if (IPoolObject* callbacks = IPoolObject::FindOn(object->Owner())) callbacks->PoolEndPlay();
  if (!alive) return;
  object->Owner().SetParent(m_poolTransform.Get(), false);
  object->Owner().SetActive(false);
  m_availableObjects.push_back(alive);
}

void GOPool::SetActive(const PoolObject& a_object, bool a_on) {
  // An object that was given back has an empty slot, so this call cannot wake it while it is
  // queued.
  if (PoolObject* inSlot = InUse(a_object.poolId)) inSlot->Owner().SetActive(a_on);
}

void GOPool::ForceRemoveObjectFromUse(int a_index) {
  PoolObject* object = InUse(a_index);
  if (!object) {
    engine::Log::Error(fmt::format("[ERROR] RemoveObjectFromUse:( {} {}", m_tag, a_index));
    return;
  }
  const engine::Ref<PoolObject> alive(object);
  if (IPoolObject* callbacks = IPoolObject::FindOn(object->Owner())) callbacks->PoolEndPlay();
  m_objectsInUse[static_cast<std::size_t>(a_index)].Reset();
  if (!alive) return;
  object->Owner().SetActive(false);
  m_availableObjects.push_back(alive);
}

// Picks the largest activationTime, despite the name: with times 1 and 3 it takes the object from
// 3. Empty slots and destroyed objects are skipped. If none is left, picked stays -1 and
// ForceRemoveObjectFromUse logs an error and changes nothing.
void GOPool::ReuseTheOldestObject() {
  int picked = -1;
  float latest = 0.0f;
  for (int id = 0; id < InUseCapacity(); ++id) {
    const PoolObject* object = InUse(id);
    if (!object) continue;
    if (picked < 0 || object->activationTime > latest) {
      picked = id;
      latest = object->activationTime;
    }
  }
  ForceRemoveObjectFromUse(picked);
}

void GOPool::InitNewObject(int a_id) {
  if (m_templates.empty()) return;
  // The turn carries over from construction to growth: two templates and a size of 3 use 0, 1, 0,
  // and the first grown object uses 1.
  const std::size_t index = m_nextTemplate % m_templates.size();
  m_nextTemplate = index + 1;
  engine::SceneObject* copy = engine::Templates::Instantiate(m_templates[index]);
  if (!copy) {
    engine::Log::Error("[ERROR] Error while adding objects to the pool!");
    return;
  }
  PoolObject* pooled = copy->GetComponent<PoolObject>();
  if (!pooled) return;  // left as made: not pooled
  // The id must be set before the object is queued, because GetAvailableObject uses it as the slot
  // index.
  pooled->Init(m_tag, a_id);
  copy->SetParent(m_poolTransform.Get(), true);
  copy->SetActive(false);
  m_availableObjects.emplace_back(pooled);
}

void GOPool::ResizeObjectsInGameArray(int a_newSize) {
  if (a_newSize <= InUseCapacity()) {
    engine::Log::Error("[ERROR] Unable to shrink Array! You may implement it if you want!");
    return;
  }
  m_objectsInUse.resize(static_cast<std::size_t>(a_newSize));
}

// Get does not change the parent, so objects in use are counted too until a caller moves them
// elsewhere.
int GOPool::Count() const {
  const engine::SceneObject* pool = m_poolTransform.Get();
  return pool ? static_cast<int>(pool->ChildCount()) : 0;
}

PoolObject* GOPool::InUse(int a_poolId) const {
  if (a_poolId < 0 || a_poolId >= InUseCapacity()) return nullptr;
  return m_objectsInUse[static_cast<std::size_t>(a_poolId)].Get();
}

void GOPool::Clear() {
  for (const engine::Ref<PoolObject>& queued : m_availableObjects) {
    if (PoolObject* object = queued.Get()) engine::Destroy(&object->Owner());
  }
  for (const engine::Ref<PoolObject>& used : m_objectsInUse) {
    if (PoolObject* object = used.Get()) engine::Destroy(&object->Owner());
  }
  // Forget them too: a cleared pool must not hand out objects that are about to go.
  m_availableObjects.clear();
  // The slots are emptied but the array keeps its length, so a growing pool of three continues
  // with id 3 after a clear.
  for (engine::Ref<PoolObject>& slot : m_objectsInUse) slot.Reset();
}

}  // namespace Ferrule
