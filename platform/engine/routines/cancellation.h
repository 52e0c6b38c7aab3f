#pragma once
// Cancellation of asynchronous work: a CancellationSource cancels, the CancellationTokens it
// hands out observe. A token can also be bound to the lifetime of a scene object or
// component, and is then cancelled when that object is destroyed.
//
// Rules: one thread. Callbacks registered on a token run once, in registration order, inside
// Cancel (or inside the owner's destruction for lifetime tokens); keep them short. A default
// token is never cancelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/object.h"

namespace engine {

namespace detail {

struct CancelState {
  bool cancelled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

  void Cancel();
  void Unregister(std::uint64_t a_id);
};

// Cancels the lifetime token of the object a_id, if one was made. Called by the engine when
// a scene object or component is destroyed.
void EndLifetime(ObjectId a_id);

}  // namespace detail

// Keeps a callback registered on a token; dropping it (or Release) takes the callback out.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& a_other) noexcept { *this = std::move(a_other); }
  CancellationRegistration& operator=(CancellationRegistration&& a_other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Release(); }

  void Release();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> a_state, std::uint64_t a_id)
      : m_state(std::move(a_state)), m_id(a_id) {}
  std::weak_ptr<detail::CancelState> m_state;
  std::uint64_t m_id = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;

  // A token cancelled when a_object is destroyed (a component: after its OnDestroy; an
  // object: after its children and components ended). Null gives a token that is never
  // cancelled; pass only live objects.
  static CancellationToken ForLifetimeOf(const Object* a_object);
  static CancellationToken Cancelled();

  bool IsCancelled() const { return m_state && m_state->cancelled; }
  bool CanBeCancelled() const { return m_state != nullptr; }
  // Runs a_callback when the token is cancelled; at once when it already is.
  [[nodiscard]] CancellationRegistration OnCancelled(std::function<void()> a_callback) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> a_state) : m_state(std::move(a_state)) {}
  std::shared_ptr<detail::CancelState> m_state;
};

class CancellationSource {
 public:
  CancellationSource() : m_state(std::make_shared<detail::CancelState>()) {}

  CancellationToken Token() const { return CancellationToken(m_state); }
  // Cancels every token of this source; a second call does nothing.
  void Cancel() { m_state->Cancel(); }
  bool IsCancelled() const { return m_state->cancelled; }

 private:
  std::shared_ptr<detail::CancelState> m_state;
};

}  // namespace engine
