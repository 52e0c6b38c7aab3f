#pragma once
// The base of everything that lives in a scene (scene objects and components): an identity
// with a generation, so that weak handles can tell a destroyed target from a live one.

#include <cstdint>
#include <vector>

namespace engine {

// A slot index and the generation the slot had when the object took it. An id whose
// generation no longer matches its slot names a destroyed object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never handed out: the null id
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool IsNull() const { return generation == 0; }
};

class Object;

// The table of live objects behind every handle. One thread; never shrinks.
class ObjectRegistry {
 public:
  static ObjectId Register(Object* a_object);
  static void Unregister(ObjectId a_id);
  static Object* Find(ObjectId a_id);
  static bool IsAlive(ObjectId a_id) { return Find(a_id) != nullptr; }
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& FreeSlots();
};

inline Object* ObjectRegistry::Find(ObjectId a_id) {
  auto& slots = Slots();
  if (a_id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[a_id.index];
  return slot.generation == a_id.generation ? slot.object : nullptr;
}

// Identity of a scene object or component. Not copyable: it is owned by the scene tree.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return m_id; }
  // True from the moment Destroy was asked for until the object is gone.
  bool IsDestroyPending() const { return m_destroyPending; }

 protected:
  Object();

 private:
  friend class Runtime;
  friend class SceneObject;
  ObjectId m_id;
  bool m_destroyPending = false;
};

// Whether a raw pointer that was once valid still names a live object of that id.
inline bool IsAlive(ObjectId a_id) { return ObjectRegistry::IsAlive(a_id); }

}  // namespace engine
