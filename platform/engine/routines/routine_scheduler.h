#pragma once
// RoutineScheduler: the routines of one runtime (a Runtime part). It owns every started
// routine's coroutine frame, resumes them in the Routines and EndOfFrame phases, and
// destroys them when they end, are stopped, or their component stops being live. Game code
// goes through Component::StartRoutine / StopRoutine / StopAllRoutines instead.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/routines/routine.h"

namespace engine {

class Component;
class Runtime;

namespace detail {

// One started routine: its frames, its owner and what it waits for.
struct RoutineRecord {
  RoutineScheduler* scheduler = nullptr;
  std::shared_ptr<RoutineStatus> status;
  const Component* owner = nullptr;
  ObjectId ownerId;
  Routine::Handle root;          // owned here
  std::coroutine_handle<> leaf;  // the innermost nested step, resumed next
  std::size_t slot = 0;
  RoutineWait wait = RoutineWait::None;
  double waitStart = 0.0;
  float waitSeconds = 0.0f;
  std::int64_t firstFrame = 0;  // the first frame the wait may end in
  std::function<bool()> condition;
  bool until = true;
  std::uint64_t waitSerial = 0;  // tells a wake-up of this wait from one of an older wait
  bool resuming = false;
  bool bodyDone = false;
};

}  // namespace detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& a_runtime);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The scheduler of the current runtime, made on first use.
  static RoutineScheduler& Current();

  RoutineHandle Start(Component& a_owner, Routine a_routine);
  void Stop(const RoutineHandle& a_handle);
  void StopAll(const Component& a_owner);
  bool IsOwnedBy(const RoutineHandle& a_handle, const Component& a_owner) const;
  // Routines started and not yet finished.
  std::size_t RunningCount() const { return m_running; }

  // Entry points of the awaitables (routine.h).
  void Suspend(detail::RoutineRecord& a_record, std::coroutine_handle<> a_leaf, detail::RoutineWait a_kind,
               float a_seconds, std::function<bool()> a_condition, bool a_until);
  // Parks a routine until Wake with the returned serial; 0 when it was stopped.
  std::uint64_t SuspendUntilWoken(detail::RoutineRecord& a_record, std::coroutine_handle<> a_leaf);
  void Wake(const std::weak_ptr<detail::RoutineStatus>& a_status, std::uint64_t a_serial);
  void OnBodyEnded(detail::RoutineRecord& a_record);

 private:
  static std::uint64_t OwnerKey(ObjectId a_id) {
    return (static_cast<std::uint64_t>(a_id.index) << 32) | a_id.generation;
  }
  bool IsDue(const detail::RoutineRecord& a_record, bool a_endOfFrame);
  void RunRoutinesPhase();
  void RunEndOfFramePhase();
  void RunWoken();
  void Resume(detail::RoutineRecord& a_record);
  // Marks a routine finished and tells those waiting for it.
  void Finish(detail::RoutineRecord& a_record);
  // Takes a finished routine out and destroys its frames.
  void Release(detail::RoutineRecord& a_record);
  void Compact();
  std::int64_t WaitStartFrame(std::int64_t a_passFrame) const;

  Runtime& m_runtime;
  std::vector<std::unique_ptr<detail::RoutineRecord>> m_records;  // start order; null where one ended
  std::unordered_map<std::uint64_t, std::size_t> m_countByOwner;
  std::vector<std::pair<std::weak_ptr<detail::RoutineStatus>, std::uint64_t>> m_woken;
  std::size_t m_running = 0;
  std::size_t m_holes = 0;
  int m_passDepth = 0;
  std::int64_t m_routinesPassFrame = -1;
  std::int64_t m_endPassFrame = -1;
};

}  // namespace engine
