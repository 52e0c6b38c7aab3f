#include "platform/engine/routines/delayed_calls.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine {
namespace {

constexpr std::uintptr_t kRoutinesHook = 1;

// The calls of one runtime (a Runtime part).
class DelayedCallList {
 public:
  explicit DelayedCallList(Runtime& a_runtime) : m_runtime(a_runtime) {
    m_runtime.Phase(FramePhase::Routines).Add(this, kRoutinesHook, [this] { RunDue(); });
  }
  ~DelayedCallList() { m_runtime.Phase(FramePhase::Routines).Remove(this, kRoutinesHook); }
  DelayedCallList(const DelayedCallList&) = delete;
  DelayedCallList& operator=(const DelayedCallList&) = delete;

  std::uint64_t Add(const Component& a_owner, float a_seconds, std::function<void()> a_call) {
    const TimeState& clock = m_runtime.Clock();
    Entry entry;
    entry.id = s_nextId++;
    entry.owner = a_owner.Id();
    entry.start = clock.total;
    entry.seconds = a_seconds > 0.0f ? a_seconds : 0.0f;  // also takes NaN to 0
    const std::int64_t frame = clock.frameCount;
    entry.firstFrame = m_runtime.InFrame() && m_passFrame == frame ? frame + 1 : frame;
    entry.call = std::move(a_call);
    ++m_countByOwner[Key(entry.owner)];
    m_entries.push_back(std::move(entry));
    return m_entries.back().id;
  }

  bool IsPending(std::uint64_t a_id) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [a_id](const Entry& a_e) { return a_e.id == a_id && a_e.call; });
  }

  bool Cancel(std::uint64_t a_id) {
    for (Entry& entry : m_entries) {
      if (entry.id == a_id && entry.call) {
        Drop(entry);
        return true;
      }
    }
    return false;
  }

  std::size_t CancelAll(ObjectId a_owner) {
    if (!m_countByOwner.contains(Key(a_owner))) return 0;  // the usual case when a component ends
    std::size_t count = 0;
    for (Entry& entry : m_entries) {
      if (entry.owner == a_owner && entry.call) {
        Drop(entry);
        ++count;
      }
    }
    return count;
  }

  std::size_t PendingCount(ObjectId a_owner) const {
    const auto it = m_countByOwner.find(Key(a_owner));
    return it == m_countByOwner.end() ? 0 : it->second;
  }

 private:
  struct Entry {
    std::uint64_t id = 0;
    ObjectId owner;
    double start = 0.0;
    float seconds = 0.0f;
    std::int64_t firstFrame = 0;
    std::function<void()> call;  // empty once run or cancelled
  };

  static std::uint64_t Key(ObjectId a_id) { return (static_cast<std::uint64_t>(a_id.index) << 32) | a_id.generation; }

  // Takes the function out of a pending entry. The entry itself is removed by the next
  // sweep, so that walks over the list stay valid.
  std::function<void()> Take(Entry& a_entry) {
    std::function<void()> call = std::move(a_entry.call);
    a_entry.call = nullptr;
    ++m_dropped;
    if (auto it = m_countByOwner.find(Key(a_entry.owner)); it != m_countByOwner.end() && --it->second == 0) {
      m_countByOwner.erase(it);
    }
    return call;
  }
  // The function goes at once: it may hold what the owner wants released.
  void Drop(Entry& a_entry) { Take(a_entry); }

  void RunDue() {
    const TimeState& clock = m_runtime.Clock();
    m_passFrame = clock.frameCount;
    // Calls scheduled during the pass are appended; they are not due before the next frame.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      Entry& entry = m_entries[i];
      if (!entry.call) continue;
      if (!ObjectRegistry::IsAlive(entry.owner)) {
        Drop(entry);
        continue;
      }
      if (clock.frameCount < entry.firstFrame) continue;
      // Compared in float, as the waits of routines are.
      if (static_cast<float>(clock.total - entry.start) < entry.seconds) continue;
      const ObjectId owner = entry.owner;  // entry may move when the call schedules more
      std::function<void()> call = Take(entry);
      try {
        call();
      } catch (const std::exception& a_error) {
        LogFailure(owner, a_error.what());
      } catch (...) {
        LogFailure(owner, "an unknown error");
      }
    }
    if (m_dropped > 0) {
      std::erase_if(m_entries, [](const Entry& a_e) { return !a_e.call; });
      m_dropped = 0;
    }
  }

  static void LogFailure(ObjectId a_owner, const char* a_what) {
    const auto* owner = dynamic_cast<const Component*>(ObjectRegistry::Find(a_owner));
    Log::Error(fmt::format("A delayed call failed: {}", a_what), owner);
  }

  static inline std::uint64_t s_nextId = 1;  // never reused, so an old call cannot name a new one
  Runtime& m_runtime;
  std::vector<Entry> m_entries;
  std::unordered_map<std::uint64_t, std::size_t> m_countByOwner;  // pending calls
  std::size_t m_dropped = 0;
  std::int64_t m_passFrame = -1;
};

DelayedCallList* FindList() {
  return Runtime::Exists() ? Runtime::Current().FindPart<DelayedCallList>() : nullptr;
}

}  // namespace

bool DelayedCall::IsPending() const {
  const DelayedCallList* list = FindList();
  return m_id != 0 && list && list->IsPending(m_id);
}

DelayedCall DelayedCalls::After(const Component& a_owner, float a_seconds, std::function<void()> a_call) {
  if (!a_call) return {};
  if (std::isnan(a_seconds)) Log::Warning("A delayed call was given a number of seconds that is not a number; it runs in the next pass.", &a_owner);
  return DelayedCall(Runtime::Current().Part<DelayedCallList>().Add(a_owner, a_seconds, std::move(a_call)));
}

bool DelayedCalls::Cancel(const DelayedCall& a_call) {
  DelayedCallList* list = FindList();
  return a_call.m_id != 0 && list && list->Cancel(a_call.m_id);
}

std::size_t DelayedCalls::CancelAll(const Component& a_owner) {
  DelayedCallList* list = FindList();
  return list ? list->CancelAll(a_owner.Id()) : 0;
}

std::size_t DelayedCalls::PendingCount(const Component& a_owner) {
  const DelayedCallList* list = FindList();
  return list ? list->PendingCount(a_owner.Id()) : 0;
}

}  // namespace engine
