#pragma once
// RaiseGuard: keeps what a store takes out during its own events alive until the outermost
// of them has ended. Listeners receive the stored objects themselves; when one listener
// removes an entry, the listeners after it in the same raise (and the raises it is nested
// in) still hold references to it, so the store retires the entry here instead of freeing
// it. Outside any raise, retired objects are freed at once.
//
// Rule for owners: open a Scope around every raise, and do not destroy the owner from
// inside its own event.

#include <memory>
#include <utility>
#include <vector>

namespace Ferrule {

class RaiseGuard {
 public:
  class Scope {
   public:
    explicit Scope(RaiseGuard& a_guard) : m_guard(a_guard) { ++m_guard.m_depth; }
    ~Scope() {
      if (--m_guard.m_depth == 0) m_guard.m_retired.clear();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RaiseGuard& m_guard;
  };

  RaiseGuard() = default;
  RaiseGuard(const RaiseGuard&) = delete;
  RaiseGuard& operator=(const RaiseGuard&) = delete;

  bool Raising() const { return m_depth > 0; }

  template <class T>
  void Retire(std::unique_ptr<T> a_object) {
    if (!a_object || m_depth == 0) return;  // freed here, when the pointer goes out of scope
    m_retired.push_back(std::shared_ptr<void>(std::move(a_object)));
  }

 private:
  int m_depth = 0;
  std::vector<std::shared_ptr<void>> m_retired;
};

}  // namespace Ferrule
