#pragma once
// Task<T>: the result of asynchronous work (asset loads, service calls). The work completes
// a TaskSource<T> when it is done; whoever waits holds the Task: co_await it from a routine or
// from a task coroutine, poll IsDone, or attach OnCompleted.
//
// Rules:
// - One thread. Continuations (OnCompleted callbacks, awaiting coroutines) never run inside
//   the call that completes the task: they are posted to the runtime and run on the main
//   thread in the next FrameStart phase (in the running one when the task completed during
//   it). Attaching to a task that is already done runs the callback at once, inside the
//   attaching call, and co_await of a done task does not suspend.
// - A task ends Succeeded, Faulted (with an exception) or Cancelled, once; later attempts to
//   complete it change nothing. Reading the result of a faulted task rethrows its exception;
//   of a cancelled one throws TaskCancelled. An empty (default) Task reads as cancelled.
// - A function returning Task<T> may be a coroutine: it runs at once up to its first wait,
//   co_return sets the result, an escaping TaskCancelled cancels it and any other exception
//   faults it.
// - A TaskSource whose copies are all dropped without a result cancels its task. A fault that
//   nothing read is logged as an error when the last handle to the task goes.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/routines/cancellation.h"

namespace engine {

template <class T = void> class Task;
template <class T = void> class TaskSource;

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

// Thrown to whoever reads or awaits a cancelled task.
class TaskCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "The task was cancelled."; }
};

namespace detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();

  TaskStatus Status() const { return m_status; }
  bool IsDone() const { return m_status != TaskStatus::Pending; }
  std::exception_ptr Error() {
    m_observed = true;
    return m_error;
  }
  void MarkObserved() { m_observed = true; }
  // Runs a_continuation once the task is done: posted to the runtime, or at once when the
  // task is already done (or no runtime exists to post to).
  void AddContinuation(std::function<void()> a_continuation);
  bool TryCancel() { return TryFinish(TaskStatus::Cancelled, nullptr); }
  bool TryFail(std::exception_ptr a_error, bool a_reported);
  // Throws what reading a task that has not succeeded throws.
  void ThrowIfNotSucceeded() const;

 protected:
  bool TryFinish(TaskStatus a_status, std::exception_ptr a_error);

 private:
  TaskStatus m_status = TaskStatus::Pending;
  std::exception_ptr m_error;
  bool m_observed = false;
  std::vector<std::function<void()>> m_continuations;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  bool TrySucceed(T a_value) {
    if (IsDone()) return false;
    m_value.emplace(std::move(a_value));
    return TryFinish(TaskStatus::Succeeded, nullptr);
  }
  T Get() {
    MarkObserved();
    ThrowIfNotSucceeded();
    return *m_value;
  }

 private:
  std::optional<T> m_value;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySucceed() { return TryFinish(TaskStatus::Succeeded, nullptr); }
  void Get() {
    MarkObserved();
    ThrowIfNotSucceeded();
  }
};

// A continuation that resumes a coroutine frame; a frame never resumed (its continuation was
// dropped) is destroyed instead of leaking.
std::function<void()> ResumeLater(std::coroutine_handle<> a_frame);

template <class T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;

  bool await_ready() const noexcept { return !state || state->IsDone(); }
  void await_suspend(std::coroutine_handle<> a_frame) { state->AddContinuation(ResumeLater(a_frame)); }
  T await_resume() {
    if (!state) throw TaskCancelled();
    return state->Get();
  }
};

template <class T> struct TaskPromise;

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> a_state) : m_state(std::move(a_state)) {}

  TaskStatus Status() const { return m_state ? m_state->Status() : TaskStatus::Cancelled; }
  bool IsDone() const { return Status() != TaskStatus::Pending; }
  bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

  // The result of a succeeded task. Throws the exception of a faulted one, TaskCancelled for
  // a cancelled one and std::logic_error while it is pending.
  T Result() const {
    if (!m_state) throw TaskCancelled();
    return m_state->Get();
  }
  // The exception of a faulted task, else null.
  std::exception_ptr Exception() const { return m_state ? m_state->Error() : nullptr; }

  // Calls a_then with this task once it is done (see the rules at the top).
  void OnCompleted(std::function<void(const Task&)> a_then) const {
    if (!a_then) return;
    if (!m_state) {
      a_then(*this);
      return;
    }
    m_state->MarkObserved();
    m_state->AddContinuation([self = *this, then = std::move(a_then)] { then(self); });
  }

  static Task Cancelled() {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TryCancel();
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr a_error, bool a_reported = false) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TryFail(std::move(a_error), a_reported);
    return Task(std::move(state));
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U a_value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySucceed(std::move(a_value));
    return Task(std::move(state));
  }
  static Task Completed()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySucceed();
    return Task(std::move(state));
  }

  detail::TaskAwaiter<T> operator co_await() const noexcept { return {m_state}; }
  const std::shared_ptr<detail::TaskState<T>>& State() const { return m_state; }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state;
};

template <class T>
class TaskSource {
 public:
  TaskSource() : m_link(std::make_shared<Link>()) {}
  // The task is cancelled when a_token is cancelled before a result was set.
  explicit TaskSource(const CancellationToken& a_token) : TaskSource() {
    std::weak_ptr<detail::TaskState<T>> weak = m_link->state;
    m_link->registration = a_token.OnCancelled([weak] {
      if (auto state = weak.lock()) state->TryCancel();
    });
  }

  Task<T> GetTask() const { return Task<T>(m_link->state); }
  bool IsDone() const { return m_link->state->IsDone(); }

  // Each returns false, and changes nothing, when the task is already done.
  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U a_value) {
    return m_link->state->TrySucceed(std::move(a_value));
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return m_link->state->TrySucceed();
  }
  bool TrySetCancelled() { return m_link->state->TryCancel(); }
  // a_reported: the failure was logged where it happened, so it is not logged again when
  // nothing reads it.
  bool TrySetException(std::exception_ptr a_error, bool a_reported = false) {
    return m_link->state->TryFail(std::move(a_error), a_reported);
  }

 private:
  struct Link {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    CancellationRegistration registration;
    ~Link() { state->TryCancel(); }
  };
  std::shared_ptr<Link> m_link;
};

namespace detail {

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  // A frame destroyed before it finished (its runtime ended) cancels its task.
  ~TaskPromiseBase() { state->TryCancel(); }

  Task<T> get_return_object() { return Task<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept {
    try {
      throw;
    } catch (const TaskCancelled&) {
      state->TryCancel();
    } catch (...) {
      state->TryFail(std::current_exception(), false);
    }
  }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  void return_value(T a_value) { this->state->TrySucceed(std::move(a_value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() { state->TrySucceed(); }
};

}  // namespace detail
}  // namespace engine
