#pragma once
// Routine: a C++ coroutine that runs on a component across frames, started with
// Component::StartRoutine and stopped with the component.
//
//   Routine Blink() {
//     while (true) {
//       co_await WaitForSeconds(0.5f);
//       Toggle();
//     }
//   }
//
// Rules:
// - Starting runs the body at once up to its first wait. Waits resume in the Routines phase
//   of a frame (after Update), except EndOfFrame, which resumes in the EndOfFrame phase.
// - A wait never resumes in the pass that began it. Time and condition waits begun before
//   a frame's Routines phase (in Update, or between frames) may resume in it; begun in or
//   after it, they resume in a later frame. NextFrame always resumes in the next frame.
// - WaitForSeconds counts game time (held while the time scale is 0), WaitForRealSeconds
//   unscaled time; a wait is over once the time elapsed since it began reaches its seconds.
// - EndOfFrame resumes in the EndOfFrame phase of this frame, or of the next one when begun
//   in or after that phase or between frames.
// - WaitUntil / WaitWhile test their condition once a frame, in the Routines phase.
// - co_await of a Routine value runs it as a nested step: it starts at once, the caller
//   resumes when it ends, an exception it lets out passes to the caller, and both stop
//   together. co_await of a RoutineHandle waits until that routine finished or was stopped.
//   co_await of a Task waits for it (resuming in the Routines phase) and gives its result,
//   throwing as the task rules say (task.h).
// - An exception that leaves a routine ends it and is logged as an error; TaskCancelled ends
//   it quietly.
// - Stopping destroys the coroutine frame with the frames of its nested steps. A routine
//   stopped while it runs (it stopped itself or its component) ends at its next wait.
// - g++ 12 may free a temporary awaitable too early when it holds a capturing lambda
//   (co_await WaitUntil([p] {...})): name the awaitable first
//   (const WaitUntil wait([p] {...}); co_await wait;).
// - Capture what a routine uses by value or as Ref handles. Its component is alive whenever
//   the routine resumes; a step that destroys its own component at once must not touch it
//   afterwards.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/routines/task.h"

namespace engine {

class Routine;
class RoutineScheduler;

namespace detail {

struct RoutineRecord;

// What a started routine's handles share: whether it has finished, and who waits for it.
struct RoutineStatus {
  bool finished = false;
  RoutineRecord* record = nullptr;  // null once finished
  std::vector<std::pair<std::weak_ptr<RoutineStatus>, std::uint64_t>> waiters;  // with their wait serial
};

enum class RoutineWait { None, GameTime, RealTime, NextFrame, EndOfFrame, Condition, Signal };

template <class T> struct IsTask : std::false_type {};
template <class T> struct IsTask<Task<T>> : std::true_type {};

struct RoutineFinalAwaiter;
struct NestedRoutineAwaiter;

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& a_other) noexcept : m_handle(std::exchange(a_other.m_handle, {})) {}
  Routine& operator=(Routine&& a_other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is destroyed unrun.
  ~Routine();

  // Awaiting a routine value runs it as a nested step of the awaiting routine.
  detail::NestedRoutineAwaiter operator co_await() && noexcept;

 private:
  friend class RoutineScheduler;
  friend struct detail::NestedRoutineAwaiter;
  explicit Routine(Handle a_handle) : m_handle(a_handle) {}
  Handle m_handle;
};

// A started routine. It reads finished once the body ended, it was stopped, or its component
// was disabled or destroyed; an empty handle reads finished too.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const { return m_status && !m_status->finished; }
  bool IsFinished() const { return !IsRunning(); }
  void Reset() { m_status.reset(); }

  struct Awaiter {
    std::shared_ptr<detail::RoutineStatus> awaited;
    bool await_ready() const noexcept { return !awaited || awaited->finished; }
    bool await_suspend(Routine::Handle a_leaf) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const noexcept { return {m_status}; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineStatus> a_status) : m_status(std::move(a_status)) {}
  std::shared_ptr<detail::RoutineStatus> m_status;
};

namespace detail {

// Parks the routine of a_leaf until the wait is over.
void SuspendRoutine(Routine::Handle a_leaf, RoutineWait a_kind, float a_seconds = 0.0f,
                    std::function<bool()> a_condition = {}, bool a_until = true);
// Parks the routine of a_leaf until it is woken; gives the serial of that wait, 0 when the
// routine was stopped.
std::uint64_t SuspendUntilWoken(Routine::Handle a_leaf);
// The same, with a wake-up to run later (empty when the routine was stopped).
std::function<void()> SuspendUntilWokenBy(Routine::Handle a_leaf);

struct RoutineFinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle a_frame) const noexcept;
  void await_resume() const noexcept {}
};

struct NestedRoutineAwaiter {
  Routine routine;
  bool await_ready() const noexcept { return !routine.m_handle; }
  std::coroutine_handle<> await_suspend(Routine::Handle a_parent);
  void await_resume();
};

template <class T>
struct RoutineTaskAwaiter {
  Task<T> task;
  bool await_ready() const { return task.IsDone(); }
  void await_suspend(Routine::Handle a_leaf) {
    if (auto wake = SuspendUntilWokenBy(a_leaf)) task.State()->AddContinuation(std::move(wake));
  }
  T await_resume() { return task.Result(); }
};

}  // namespace detail

struct Routine::promise_type {
  detail::RoutineRecord* record = nullptr;  // the started routine this frame runs in
  std::coroutine_handle<> parent;           // the routine awaiting this one as a nested step
  std::exception_ptr error;                 // what a nested step let out, for its parent

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  detail::RoutineFinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;

  template <class A>
    requires(!detail::IsTask<std::remove_cvref_t<A>>::value)
  A&& await_transform(A&& a_awaitable) noexcept {
    return std::forward<A>(a_awaitable);
  }
  template <class T>
  detail::RoutineTaskAwaiter<T> await_transform(const Task<T>& a_task) {
    return {a_task};
  }
};

// Seconds of game time; held while the time scale is 0. A wait object can be awaited again.
struct WaitForSeconds {
  explicit WaitForSeconds(float a_seconds) : seconds(a_seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const { detail::SuspendRoutine(a_leaf, detail::RoutineWait::GameTime, seconds); }
  void await_resume() const noexcept {}
};

// Seconds of unscaled time, whatever the time scale.
struct WaitForRealSeconds {
  explicit WaitForRealSeconds(float a_seconds) : seconds(a_seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const { detail::SuspendRoutine(a_leaf, detail::RoutineWait::RealTime, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const { detail::SuspendRoutine(a_leaf, detail::RoutineWait::NextFrame); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const { detail::SuspendRoutine(a_leaf, detail::RoutineWait::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resumes in the first Routines phase in which a_condition is true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> a_condition) : condition(std::move(a_condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const {
    detail::SuspendRoutine(a_leaf, detail::RoutineWait::Condition, 0.0f, condition, true);
  }
  void await_resume() const noexcept {}
};

// Resumes in the first Routines phase in which a_condition is false.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> a_condition) : condition(std::move(a_condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle a_leaf) const {
    detail::SuspendRoutine(a_leaf, detail::RoutineWait::Condition, 0.0f, condition, false);
  }
  void await_resume() const noexcept {}
};

inline detail::NestedRoutineAwaiter Routine::operator co_await() && noexcept {
  return detail::NestedRoutineAwaiter{std::move(*this)};
}

}  // namespace engine
