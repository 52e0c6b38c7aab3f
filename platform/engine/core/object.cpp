/*
 * Gives each Object a slot in a process-wide table when it is constructed and takes the slot back
 * when it is destroyed. A freed slot is used again under a new generation, so ids of its former
 * occupant stop matching.
 */
#include "platform/engine/core/object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty so that {0, 0} is null
  return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<std::uint32_t> freeSlots;
  return freeSlots;
}

ObjectId ObjectRegistry::Register(Object* a_object) {
  auto& slots = Slots();
  auto& freeSlots = FreeSlots();
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = a_object;
  // Example: slot 5 first yields {5, 1}; after Unregister it is reused as {5, 2}, and Find({5, 1})
  // returns null.
  return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId a_id) {
  auto& slots = Slots();
  if (a_id.index == 0 || a_id.index >= slots.size()) return;
  Slot& slot = slots[a_id.index];
  // A stale or repeated id must not free the slot again, or two later objects would share it.
  if (slot.generation != a_id.generation) return;
  slot.object = nullptr;
  // Generation 0 is the null id; skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(a_id.index);
}

std::size_t ObjectRegistry::LiveCount() {
  return Slots().size() - 1 - FreeSlots().size();
}

Object::Object() : m_id(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(m_id); }

}  // namespace engine
