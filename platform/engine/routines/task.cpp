/*
 * Carries the part of a task's state that does not depend on its result type. A task leaves
 * Pending through TryFinish alone, which cancelling, failing and succeeding share: it fixes status
 * and error first, then posts the waiting continuations to the runtime, or calls them itself when
 * none exists. A coroutine waits as one of those continuations, wrapped so that its frame has an
 * owner until it is resumed.
 */
#include "platform/engine/routines/task.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace engine::detail {
namespace {

std::string Describe(const std::exception_ptr& a_error) {
  try {
    std::rethrow_exception(a_error);
  } catch (const std::exception& a_exception) {
    return a_exception.what();
  } catch (...) {
    return "an unknown error";
  }
}

class FrameResumer {
 public:
  explicit FrameResumer(std::coroutine_handle<> a_frame) : m_frame(a_frame) {}
  FrameResumer(const FrameResumer&) = delete;
  FrameResumer& operator=(const FrameResumer&) = delete;
  ~FrameResumer() {
    if (m_frame) m_frame.destroy();
  }
  // Gives up the handle before resuming: a coroutine that runs to its end frees its own frame, and
  // the destructor would then destroy it a second time.
  void Resume() { std::exchange(m_frame, {}).resume(); }

 private:
  std::coroutine_handle<> m_frame;
};

}  // namespace

TaskStateBase::~TaskStateBase() {
  if (m_status == TaskStatus::Faulted && !m_observed && m_error) {
    Log::Error(fmt::format("A task failed and nothing read its error: {}", Describe(m_error)));
  }
}

void TaskStateBase::AddContinuation(std::function<void()> a_continuation) {
  if (!a_continuation) return;
  if (IsDone()) {
    a_continuation();
    return;
  }
  m_continuations.push_back(std::move(a_continuation));
}

bool TaskStateBase::TryFail(std::exception_ptr a_error, bool a_reported) {
  if (!a_error) a_error = std::make_exception_ptr(std::runtime_error("The task failed without an error."));
  if (!TryFinish(TaskStatus::Faulted, std::move(a_error))) return false;
  if (a_reported) m_observed = true;
  return true;
}

void TaskStateBase::ThrowIfNotSucceeded() const {
  switch (m_status) {
    case TaskStatus::Succeeded:
      return;
    case TaskStatus::Pending:
      throw std::logic_error("The result of a task was read before the task was done.");
    case TaskStatus::Cancelled:
      throw TaskCancelled();
    case TaskStatus::Faulted:
      std::rethrow_exception(m_error);
  }
}

bool TaskStateBase::TryFinish(TaskStatus a_status, std::exception_ptr a_error) {
  if (IsDone()) return false;
  m_status = a_status;
  m_error = std::move(a_error);
  // Moved to a local so that the loop does not depend on the member while continuations run.
  auto continuations = std::move(m_continuations);
  m_continuations.clear();
  for (auto& continuation : continuations) {
    if (Runtime::Exists()) {
      Runtime::Current().Post(std::move(continuation));
    } else {
      continuation();
    }
  }
  return true;
}

std::function<void()> ResumeLater(std::coroutine_handle<> a_frame) {
  // std::function needs a copyable target and FrameResumer cannot be copied, so the copies share
  // one owner of the frame.
  auto resumer = std::make_shared<FrameResumer>(a_frame);
  return [resumer] { resumer->Resume(); };
}

}  // namespace engine::detail
