/*
 * Connects coroutine frames to the scheduler that resumes them. Each promise points to the record
 * of its routine, whose leaf is the innermost frame, the one to resume next. Awaiting a nested
 * routine moves the leaf down to the child, and the child's end moves it back to the parent.
 * Errors climb the same way, and those that leave the outermost body end here, logged unless they
 * are a task's cancellation.
 */
#include "platform/engine/routines/routine.h"

#include <fmt/format.h>

#include "platform/engine/core/component.h"
#include "platform/engine/log/log.h"
#include "platform/engine/routines/routine_scheduler.h"

namespace engine {
namespace {

// The component a routine runs on, when it is still there to name in a message.
const Component* OwnerOf(const detail::RoutineRecord* a_record) {
  return a_record && IsAlive(a_record->ownerId) ? a_record->owner : nullptr;
}

}  // namespace

Routine& Routine::operator=(Routine&& a_other) noexcept {
  if (this != &a_other) {
    if (m_handle) m_handle.destroy();
    // The exchange empties the other routine, so a frame has one owner and is destroyed once.
    m_handle = std::exchange(a_other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (parent) {
    // Stored without logging: an error that passes up through two nested levels is stored twice,
    // then logged once by the outermost routine.
    error = std::current_exception();  // the awaiting routine rethrows it
    return;
  }
  try {
    // Rethrown only so that the clauses below can sort it by type; the last one takes whatever is
    // left, as nothing may leave a noexcept function.
    throw;
  } catch (const TaskCancelled&) {
    // A task it waited for was cancelled: the routine ends quietly.
  } catch (const std::exception& a_error) {
    Log::Error(fmt::format("A routine ended with an error: {}", a_error.what()), OwnerOf(record));
  } catch (...) {
    Log::Error("A routine ended with an unknown error.", OwnerOf(record));
  }
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle a_leaf) const {
  detail::RoutineRecord* record = a_leaf.promise().record;
  // The routine would be waiting for an end that cannot come while it waits. Nested routines share
  // the record, so a child that awaits the outer handle is caught too. Returning false resumes the
  // frame at once.
  if (record && awaited == record->status) {
    Log::Error("A routine waited for its own handle; it goes on at once.", OwnerOf(record));
    return false;
  }
  // Suspending comes first because it yields the serial that names this wait; with 0 there is
  // nothing to wake and no waiter is added.
  const std::uint64_t serial = detail::SuspendUntilWoken(a_leaf);
  if (serial != 0) awaited->waiters.emplace_back(record->status, serial);
  return true;
}

namespace detail {

void SuspendRoutine(Routine::Handle a_leaf, RoutineWait a_kind, float a_seconds, std::function<bool()> a_condition,
                    bool a_until) {
  RoutineRecord* record = a_leaf.promise().record;
  record->scheduler->Suspend(*record, a_leaf, a_kind, a_seconds, std::move(a_condition), a_until);
}

std::uint64_t SuspendUntilWoken(Routine::Handle a_leaf) {
  RoutineRecord* record = a_leaf.promise().record;
  return record->scheduler->SuspendUntilWoken(*record, a_leaf);
}

std::function<void()> SuspendUntilWokenBy(Routine::Handle a_leaf) {
  RoutineRecord* record = a_leaf.promise().record;
  const std::uint64_t serial = record->scheduler->SuspendUntilWoken(*record, a_leaf);
  if (serial == 0) return {};
  // The returned function may outlive the routine, so it holds the status weakly and looks up the
  // record only when called. Once either is gone, the call does nothing.
  std::weak_ptr<RoutineStatus> weak = record->status;
  return [weak, serial] {
    auto status = weak.lock();
    if (status && status->record) status->record->scheduler->Wake(weak, serial);
  };
}

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle a_frame) const noexcept {
  Routine::promise_type& promise = a_frame.promise();
  RoutineRecord* record = promise.record;
  if (promise.parent) {
    // A stopped routine's frames are destroyed once this step returns to the scheduler.
    if (!record || record->status->finished) return std::noop_coroutine();
    // The parent becomes the leaf before it is resumed, so that the record names the running
    // frame. Returning its handle passes control straight to it.
    record->leaf = promise.parent;
    return promise.parent;
  }
  // The outermost body has ended: the scheduler is told, and the no-op handle returns control to
  // whoever resumed the frame.
  if (record) record->scheduler->OnBodyEnded(*record);
  return std::noop_coroutine();
}

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(Routine::Handle a_parent) {
  Routine::promise_type& child = routine.m_handle.promise();
  RoutineRecord* record = a_parent.promise().record;
  // Both links must be set before the child's first step, since its waits read record and its end
  // reads parent.
  child.record = record;
  child.parent = a_parent;
  // A routine already stopped does not enter the child; control goes back to the scheduler.
  if (!record || record->status->finished) return std::noop_coroutine();
  record->leaf = routine.m_handle;
  return routine.m_handle;
}

void NestedRoutineAwaiter::await_resume() {
  // Thrown inside the parent at its co_await, where the parent can catch it like an error of its
  // own.
  if (routine.m_handle && routine.m_handle.promise().error) std::rethrow_exception(routine.m_handle.promise().error);
}

}  // namespace detail
}  // namespace engine
