/*
 * Implements cancellation around a shared state that holds a flag and a list of callbacks. Sources
 * and tokens share ownership of that state, while a registration points to it weakly and may
 * outlive it. For lifetime tokens a table maps an object to its state, made at the first request
 * and taken out by EndLifetime.
 */
#include "platform/engine/routines/cancellation.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace detail {

void CancelState::Cancel() {
  if (cancelled) return;
  // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
  // meanwhile runs immediately instead of joining the list.
  cancelled = true;
  // A callback may register or release others; it works on what is left in the list.
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, callback] : pending) {
    if (callback) callback();
  }
}

void CancelState::Unregister(std::uint64_t a_id) {
  std::erase_if(callbacks, [a_id](const auto& a_entry) { return a_entry.first == a_id; });
}

namespace {

// Index in the high half, generation in the low: index 2 with generation 3 gives 0x200000003. A
// reused index with a new generation therefore gets its own entry.
std::uint64_t Key(ObjectId a_id) { return (static_cast<std::uint64_t>(a_id.index) << 32) | a_id.generation; }

struct LifetimeTable {
  std::unordered_map<std::uint64_t, std::pair<ObjectId, std::shared_ptr<CancelState>>> states;
  std::size_t sweepAt = 64;

  // Objects freed without the engine's destruction path (never the normal case) leave
  // entries behind; they are cancelled and dropped here.
  void Sweep() {
    if (states.size() < sweepAt) return;
    for (auto it = states.begin(); it != states.end();) {
      if (!ObjectRegistry::IsAlive(it->second.first)) {
        auto state = std::move(it->second.second);
        it = states.erase(it);
        state->Cancel();
      } else {
        ++it;
      }
    }
    // The next sweep waits until the table has doubled, which keeps the average cost per token
    // low: 50 entries left give 100, 10 left give 64.
    sweepAt = std::max<std::size_t>(64, states.size() * 2);
  }
};

LifetimeTable& Lifetimes() {
  static LifetimeTable table;
  return table;
}

}  // namespace

void EndLifetime(ObjectId a_id) {
  LifetimeTable& table = Lifetimes();
  if (table.states.empty()) return;
  auto it = table.states.find(Key(a_id));
  if (it == table.states.end()) return;
  // The entry leaves the table before the callbacks run, as one of them may ask for another
  // lifetime token and change the table. The local pointer keeps the state alive meanwhile.
  auto state = std::move(it->second.second);
  table.states.erase(it);
  state->Cancel();
}

}  // namespace detail

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& a_other) noexcept {
  if (this != &a_other) {
    // The callback held so far is taken out first; otherwise it would stay registered with nothing
    // left to release it.
    Release();
    m_state = std::move(a_other.m_state);
    m_id = std::exchange(a_other.m_id, 0);
  }
  return *this;
}

void CancellationRegistration::Release() {
  if (auto state = m_state.lock()) state->Unregister(m_id);
  m_state.reset();
  m_id = 0;
}

CancellationToken CancellationToken::ForLifetimeOf(const Object* a_object) {
  if (!a_object) return {};
  const ObjectId id = a_object->Id();
  if (!ObjectRegistry::IsAlive(id)) return Cancelled();
  detail::LifetimeTable& table = detail::Lifetimes();
  auto& entry = table.states[detail::Key(id)];
  if (!entry.second) entry = {id, std::make_shared<detail::CancelState>()};
  // Made before the sweep, which erases entries and runs callbacks; entry is not used after it.
  CancellationToken token(entry.second);
  table.Sweep();
  return token;
}

CancellationToken CancellationToken::Cancelled() {
  auto state = std::make_shared<detail::CancelState>();
  state->cancelled = true;
  return CancellationToken(std::move(state));
}

CancellationRegistration CancellationToken::OnCancelled(std::function<void()> a_callback) const {
  if (!m_state || !a_callback) return {};
  if (m_state->cancelled) {
    a_callback();
    return {};
  }
  const std::uint64_t id = m_state->nextId++;
  m_state->callbacks.emplace_back(id, std::move(a_callback));
  return CancellationRegistration(m_state, id);
}

}  // namespace engine
