#pragma once
// GOPool: one pool of scene objects made from templates (addresses of scene object
// templates, used in turn), handed out by Get and taken back by SetBack. Available objects
// wait inactive in a first-in-first-out queue, parked under the pool's own object; objects
// in use sit in the in-use array at their pool id. What happens when nothing is available
// is the pool's resize policy.
//
// Rules: main thread only. An object is either queued (inactive) or in its in-use slot
// (active), never both; giving back an object whose slot is already empty does nothing.

#include <deque>
#include <string>
#include <vector>

#include "framework/pool/pool_object.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

// What a pool does when it has nothing available.
enum class EResizePolicy {
  LIMIT = 0,   // hand out nothing
  REUSE = 1,   // take back the object handed out most recently
  GROW = 2,    // make one more
};

class GOPool {
 public:
  // With no templates, a size of 0 or less or an empty tag the pool stays empty and hands
  // out nothing. Otherwise it makes a child of a_parent named a_tag and a_size objects.
  GOPool(std::string a_tag, std::vector<std::string> a_templates, int a_size, EResizePolicy a_resize,
         engine::SceneObject* a_parent);
  GOPool(const GOPool&) = delete;
  GOPool& operator=(const GOPool&) = delete;

  // An object, activated (placed first when a_setPosAndRot), or null when the policy gives none.
  engine::SceneObject* Get(const engine::Vec3& a_pos, float a_rot, bool a_setPosAndRot);
  // The front of the queue handed out, or null when the queue is empty.
  engine::SceneObject* GetAvailableObject(const engine::Vec3& a_pos, float a_rot, bool a_setPosAndRot);
  // Takes an object back: parked under the pool's object (local placement kept), inactive.
  void SetBack(PoolObject& a_object);
  // Switches an object in use on or off without taking it back.
  void SetActive(const PoolObject& a_object, bool a_on);
  // Empties the slot of a_poolId and gives what was in it, or null.
  PoolObject* RemoveObjectFromUse(int a_poolId);
  // Takes back the object in slot a_index where it is (its parent is kept).
  void ForceRemoveObjectFromUse(int a_index);
  void ReuseTheOldestObject();
  // Makes one object from the next template with pool id a_id and queues it.
  void InitNewObject(int a_id);
  void ResizeObjectsInGameArray(int a_newSize);
  // Children of the pool's object: the objects parked there.
  int Count() const;
  bool HasAvailableObjects() const { return !m_availableObjects.empty(); }
  // Destroys every pooled object and forgets them all: the pool is empty afterwards.
  void Clear();

  const std::string& Tag() const { return m_tag; }
  EResizePolicy Resize() const { return m_resize; }
  int InUseCapacity() const { return static_cast<int>(m_objectsInUse.size()); }
  std::size_t AvailableCount() const { return m_availableObjects.size(); }
  // The object in a slot, or null when the slot is empty or outside the array.
  PoolObject* InUse(int a_poolId) const;
  engine::SceneObject* PoolTransform() const { return m_poolTransform.Get(); }

 private:
  std::vector<std::string> m_templates;
  std::size_t m_nextTemplate = 0;
  std::string m_tag;
  std::deque<engine::Ref<PoolObject>> m_availableObjects;
  std::vector<engine::Ref<PoolObject>> m_objectsInUse;
  EResizePolicy m_resize = EResizePolicy::LIMIT;
  engine::Ref<engine::SceneObject> m_parent;
  engine::Ref<engine::SceneObject> m_poolTransform;
};

}  // namespace Ferrule
