#pragma once
// Event<Args...>: the multicast callback list behind every e_on... field.
//
// Rules, relied on throughout the game:
// - Add appends; a handler added twice runs twice.
// - Remove takes out the last equal handler, and does nothing when there is none.
// - Raise calls the handlers synchronously, in order, over the list as it stood when the
//   raise began: handlers added during a raise wait for the next one, and handlers removed
//   during a raise still run in it.
// - A handler is identified by its owner and member function, or by an explicit key.
//   When the owner is a scene object or component, the handler is skipped once the owner
//   has been destroyed, even in the middle of a raise.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/object.h"

namespace engine {

// Who added a handler and which one of theirs it is.
struct HandlerKey {
  const void* owner = nullptr;
  std::array<unsigned char, 16> member{};  // member-function pointer bytes, or a tag
  ObjectId liveness;                       // set when the owner is an engine object

  bool operator==(const HandlerKey& a_o) const { return owner == a_o.owner && member == a_o.member; }

  template <class M>
  static HandlerKey ForMember(const void* a_owner, M a_member) {
    static_assert(sizeof(M) <= 16, "member function pointer too large for a handler key");
    HandlerKey key;
    key.owner = a_owner;
    std::memcpy(key.member.data(), &a_member, sizeof(M));
    return key;
  }
  static HandlerKey ForTag(const void* a_owner, std::uintptr_t a_tag) {
    HandlerKey key;
    key.owner = a_owner;
    std::memcpy(key.member.data(), &a_tag, sizeof(a_tag));
    key.member[15] = 0xA5;  // tags never compare equal to member pointers of the same owner
    return key;
  }
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // An event belongs to its owner: copying the owner does not copy its listeners.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  template <class C>
  void Add(C* a_owner, void (C::*a_method)(Args...)) {
    Append(MakeKey(a_owner, a_method), [a_owner, a_method](Args... a_args) { (a_owner->*a_method)(std::forward<Args>(a_args)...); });
  }
  template <class C>
  void Add(const C* a_owner, void (C::*a_method)(Args...) const) {
    Append(MakeKey(a_owner, a_method), [a_owner, a_method](Args... a_args) { (a_owner->*a_method)(std::forward<Args>(a_args)...); });
  }
  template <class C>
  void Remove(C* a_owner, void (C::*a_method)(Args...)) { RemoveKey(MakeKey(a_owner, a_method)); }
  template <class C>
  void Remove(const C* a_owner, void (C::*a_method)(Args...) const) { RemoveKey(MakeKey(a_owner, a_method)); }

  // A callable under an explicit key (an owner and a tag of the owner's choosing).
  template <class O>
  void Add(const O* a_owner, std::uintptr_t a_tag, Handler a_handler) {
    Append(MakeTagKey(a_owner, a_tag), std::move(a_handler));
  }
  template <class O>
  void Remove(const O* a_owner, std::uintptr_t a_tag) { RemoveKey(MakeTagKey(a_owner, a_tag)); }

  void Raise(Args... a_args) const {
    if (!m_entries || m_entries->empty()) return;
    const std::shared_ptr<const Entries> snapshot = m_entries;  // the list as the raise began
    for (const Entry& entry : *snapshot) {
      if (!entry.key.liveness.IsNull() && !ObjectRegistry::IsAlive(entry.key.liveness)) continue;
      entry.handler(a_args...);
    }
  }

  std::size_t Count() const { return m_entries ? m_entries->size() : 0; }
  bool Empty() const { return Count() == 0; }
  void Clear() { m_entries.reset(); }

 private:
  struct Entry {
    HandlerKey key;
    Handler handler;
  };
  using Entries = std::vector<Entry>;

  template <class O>
  static void SetLiveness(HandlerKey& a_key, const O* a_owner) {
    if constexpr (std::is_base_of_v<Object, O>) {
      if (a_owner) a_key.liveness = static_cast<const Object*>(a_owner)->Id();
    }
  }
  template <class O, class M>
  static HandlerKey MakeKey(const O* a_owner, M a_member) {
    HandlerKey key = HandlerKey::ForMember(a_owner, a_member);
    SetLiveness(key, a_owner);
    return key;
  }
  template <class O>
  static HandlerKey MakeTagKey(const O* a_owner, std::uintptr_t a_tag) {
    HandlerKey key = HandlerKey::ForTag(a_owner, a_tag);
    SetLiveness(key, a_owner);
    return key;
  }

  // A raise in progress holds the current list; change a copy then.
  Entries& Writable() {
    if (!m_entries) {
      m_entries = std::make_shared<Entries>();
    } else if (m_entries.use_count() > 1) {
      m_entries = std::make_shared<Entries>(*m_entries);
    }
    return *m_entries;
  }

  void Append(const HandlerKey& a_key, Handler a_handler) {
    Entries& entries = Writable();
    // Handlers of destroyed owners can never run again; drop them here rather than on raise.
    std::erase_if(entries, [](const Entry& e) { return !e.key.liveness.IsNull() && !ObjectRegistry::IsAlive(e.key.liveness); });
    entries.push_back({a_key, std::move(a_handler)});
  }

  void RemoveKey(const HandlerKey& a_key) {
    if (!m_entries) return;
    for (std::size_t i = m_entries->size(); i-- > 0;) {
      if ((*m_entries)[i].key == a_key) {
        Entries& entries = Writable();
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  std::shared_ptr<Entries> m_entries;
};

}  // namespace engine
