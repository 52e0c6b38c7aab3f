/*
 * Holds callbacks in a list that belongs to the current runtime and runs the due ones at the start
 * of a frame. Both Later functions add an entry with its start time, its first allowed frame and
 * perhaps a guard; RunDue, hooked into the FrameStart phase, then runs, drops or keeps each one.
 * Entries due in the same frame run in the order they were added.
 */
#include "platform/services/common/later.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace services {
namespace {

constexpr std::uintptr_t kFrameStartHook = 1;

// The pending answers of one runtime (a Runtime part).
class LaterList {
 public:
  explicit LaterList(engine::Runtime& a_runtime) : m_runtime(a_runtime) {
    m_runtime.Phase(engine::FramePhase::FrameStart).Add(this, kFrameStartHook, [this] { RunDue(); });
  }
  // Removes the hook by the same owner and number it was added with; the hook captures this, so it
  // must not outlive the list.
  ~LaterList() { m_runtime.Phase(engine::FramePhase::FrameStart).Remove(this, kFrameStartHook); }
  LaterList(const LaterList&) = delete;
  LaterList& operator=(const LaterList&) = delete;

  void Add(double a_seconds, std::function<void()> a_call, bool a_guarded, std::weak_ptr<const void> a_guard) {
    const engine::TimeState& clock = m_runtime.Clock();
    Entry entry;
    entry.start = clock.unscaledTotal;
    entry.seconds = a_seconds > 0.0 ? a_seconds : 0.0;  // also takes NaN to 0
    // Inside a frame the entry waits for the next one: added in frame 7, it may first run in frame
    // 8, even with zero seconds. Between frames the current count is enough, as the next
    // FrameStart is already later.
    entry.firstFrame = m_runtime.InFrame() ? clock.frameCount + 1 : clock.frameCount;
    entry.guarded = a_guarded;
    entry.guard = std::move(a_guard);
    entry.call = std::move(a_call);
    m_entries.push_back(std::move(entry));
  }

  std::size_t Pending() const {
    std::size_t count = 0;
    for (const Entry& entry : m_entries) count += entry.call && !(entry.guarded && entry.guard.expired()) ? 1 : 0;
    return count;
  }

 private:
  struct Entry {
    double start = 0.0;
    double seconds = 0.0;
    std::int64_t firstFrame = 0;
    bool guarded = false;
    std::weak_ptr<const void> guard;
    std::function<void()> call;  // empty once run or dropped
  };

  void RunDue() {
    const engine::TimeState& clock = m_runtime.Clock();
    // Calls scheduled while this runs are appended and wait for a later frame.
    const std::size_t count = m_entries.size();
    bool ranAny = false;
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = m_entries[i];
      if (!entry.call) continue;
      if (entry.guarded && entry.guard.expired()) {
        entry.call = nullptr;
        ranAny = true;
        continue;
      }
      if (clock.frameCount < entry.firstFrame) continue;
      // The small allowance absorbs rounding, so five frames of 0.1 seconds satisfy a wait of 0.5.
      if (clock.unscaledTotal - entry.start + 1e-9 < entry.seconds) continue;
      // The call is moved out and its entry emptied first, because the call may schedule another
      // one. That can reallocate the vector and leave the reference to this entry dangling, so it
      // is not used after the call.
      std::function<void()> call = std::move(entry.call);
      entry.call = nullptr;
      ranAny = true;
      try {
        call();
      } catch (const std::exception& a_error) {
        engine::Log::Error(fmt::format("A service callback failed: {}", a_error.what()));
      } catch (...) {
        engine::Log::Error("A service callback failed with an unknown error.");
      }
    }
    // Erasing waits until the loop is over, so that the indexes stay valid while it runs.
    if (ranAny) std::erase_if(m_entries, [](const Entry& a_e) { return !a_e.call; });
  }

  engine::Runtime& m_runtime;
  std::vector<Entry> m_entries;
};

}  // namespace

void Later(double a_seconds, std::function<void()> a_call) {
  if (!a_call) return;
  engine::Runtime::Current().Part<LaterList>().Add(a_seconds, std::move(a_call), false, {});
}

void Later(double a_seconds, std::function<void()> a_call, std::weak_ptr<const void> a_guard) {
  if (!a_call) return;
  engine::Runtime::Current().Part<LaterList>().Add(a_seconds, std::move(a_call), true, std::move(a_guard));
}

std::size_t PendingLaterCount() {
  if (!engine::Runtime::Exists()) return 0;
  const LaterList* list = engine::Runtime::Current().FindPart<LaterList>();
  return list ? list->Pending() : 0;
}

}  // namespace services
