#pragma once
// AnswerRequest: how the online stand-ins answer a request, as their Reply says: on the main
// thread in a later frame once its delay has passed, with what a_answer gives, or faulted
// with the exception a_answer throws; or never, and the task then stays pending for as long
// as o_unanswered is kept. The answer is dropped (its task cancelled) when a_guard has
// expired by then.
//
// Rules: a_answer decides at answer time, so the network and the account are checked when
// the answer comes, as a real service would find them.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/routines/task.h"
#include "platform/services/common/later.h"
#include "platform/services/common/reply.h"

namespace services {

template <class T>
engine::Task<T> AnswerRequest(const Reply& a_reply, std::weak_ptr<const void> a_guard,
                              std::vector<std::shared_ptr<void>>& o_unanswered, std::function<T()> a_answer) {
  engine::TaskSource<T> source;
  engine::Task<T> task = source.GetTask();
  if (!a_reply.answers) {
    o_unanswered.push_back(std::make_shared<engine::TaskSource<T>>(std::move(source)));
    return task;
  }
  Later(a_reply.delaySeconds, [source, answer = std::move(a_answer)]() mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        answer();
        source.TrySetResult();
      } else {
        source.TrySetResult(answer());
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  }, std::move(a_guard));
  return task;
}

}  // namespace services
