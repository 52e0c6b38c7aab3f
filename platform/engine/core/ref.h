#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as empty once its target
// has been destroyed, so holders never touch freed memory (the "dead reference" of the game).

#include <type_traits>

#include "platform/engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* a_target) : m_target(a_target), m_id(a_target ? ToObject(a_target)->Id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& a_other) : m_target(a_other.Get()), m_id(m_target ? a_other.Id() : ObjectId{}) {}

  // The target, or null when it was never set or has been destroyed.
  T* Get() const { return m_id.IsNull() || !ObjectRegistry::IsAlive(m_id) ? nullptr : m_target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return m_id; }
  void Reset() { *this = Ref(); }

  // Two handles are equal when they were made from the same object, alive or not.
  friend bool operator==(const Ref& a_a, const Ref& a_b) { return a_a.m_id == a_b.m_id; }
  friend bool operator==(const Ref& a_a, const T* a_b) { return a_a.Get() == a_b; }

 private:
  static const Object* ToObject(const T* a_t) { return static_cast<const Object*>(a_t); }
  T* m_target = nullptr;
  ObjectId m_id;
};

// Downcast of a handle; empty when the target is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& a_ref) {
  return Ref<T>(dynamic_cast<T*>(a_ref.Get()));
}

}  // namespace engine
