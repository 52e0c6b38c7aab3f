/*
 * Both operations follow one path: record the request, take a task from a new source, settle the
 * answer from the settings and tokens, and hand a closure to AnswerLater that logs the outcome and
 * completes the task. Tokens link the two: a successful request adds one to m_unlaunched, and a
 * launch removes it. With answers off, both return before any token is made or checked, and their
 * tasks stay pending.
 */
#include "platform/services/review/store_review.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"

namespace services {
namespace {

std::shared_ptr<StoreReview>& Installed() {
  static std::shared_ptr<StoreReview> installed;
  return installed;
}

// As a service's callback arrives: on a later frame, or at once when no frame loop runs.
void AnswerLater(std::function<void()> a_answer) {
  // Without a runtime the answer runs before the operation returns, so the caller receives a task
  // that is already complete.
  if (engine::Runtime::Exists()) {
    engine::Runtime::Current().Post(std::move(a_answer), true);
  } else {
    a_answer();
  }
}

std::string Outcome(int a_errorCode) {
  return a_errorCode == 0 ? std::string("succeeded") : fmt::format("failed with error code {}", a_errorCode);
}

}  // namespace

std::shared_ptr<StoreReview> StoreReview::Current() {
  std::shared_ptr<StoreReview>& installed = Installed();
  if (!installed) installed = std::make_shared<StoreReview>();
  return installed;
}

void StoreReview::Install(std::shared_ptr<StoreReview> a_service) { Installed() = std::move(a_service); }

engine::Task<ReviewFlowRequest> StoreReview::RequestReviewFlow() {
  const std::size_t request = Record(Request::Kind::RequestReviewFlow);
  engine::Log::Message("Store review: a review flow was requested.");
  engine::TaskSource<ReviewFlowRequest> source;
  engine::Task<ReviewFlowRequest> task = source.GetTask();
  if (!m_settings.answers) {
    // The task was taken from the source above because the source is moved away here.
    m_unansweredRequests.push_back(std::move(source));
    return task;
  }
  ReviewFlowRequest answer;
  if (m_settings.requestErrorCode != 0) {
    answer.errorCode = m_settings.requestErrorCode;
  } else {
    // Tokens count up from 1, so a default ReviewInfo, whose token is 0, matches no request. A
    // failed request uses up no token.
    answer.info = ReviewInfo{m_nextToken++};
    m_unlaunched.push_back(answer.info->token);
  }
  AnswerLater([source, answer, request, weak = std::weak_ptr<StoreReview*>(m_self)]() mutable {
    // The log entry is filled in before the task completes, so code resumed by the result finds it
    // up to date. If the service has gone, only this step is skipped.
    if (const auto self = weak.lock()) (*self)->Answered(request, answer.errorCode);
    source.TrySetResult(answer);
  });
  return task;
}

engine::Task<ReviewFlowLaunch> StoreReview::LaunchReviewFlow(const ReviewInfo& a_info) {
  const std::size_t request = Record(Request::Kind::LaunchReviewFlow);
  engine::Log::Message("Store review: the review flow was launched.");
  engine::TaskSource<ReviewFlowLaunch> source;
  engine::Task<ReviewFlowLaunch> task = source.GetTask();
  if (!m_settings.answers) {
    m_unansweredLaunches.push_back(std::move(source));
    return task;
  }
  ReviewFlowLaunch answer;
  const auto given = std::find(m_unlaunched.begin(), m_unlaunched.end(), a_info.token);
  if (given == m_unlaunched.end()) {
    answer.errorCode = kInvalidReviewInfo;
  } else {
    // The token is spent during the call, not when the answer arrives, so two launches in one
    // frame cannot both use it. It is spent even when the launch is set to fail: with
    // launchErrorCode 17, the first launch gives 17 and a repeat gives -2.
    m_unlaunched.erase(given);
    answer.errorCode = m_settings.launchErrorCode;
  }
  AnswerLater([source, answer, request, weak = std::weak_ptr<StoreReview*>(m_self)]() mutable {
    if (const auto self = weak.lock()) (*self)->Answered(request, answer.errorCode);
    source.TrySetResult(answer);
  });
  return task;
}

// Gives the new entry's index for Answered to use later; the vector may have grown and moved by
// then.
std::size_t StoreReview::Record(Request::Kind a_kind) {
  m_requests.push_back({a_kind, engine::DateTime::UtcNow(), std::nullopt});
  return m_requests.size() - 1;
}

void StoreReview::Answered(std::size_t a_request, int a_errorCode) {
  Request& request = m_requests[a_request];
  request.errorCode = a_errorCode;
  const char* what = request.kind == Request::Kind::RequestReviewFlow ? "review flow request" : "review flow launch";
  engine::Log::Message(fmt::format("Store review: the {} {}.", what, Outcome(a_errorCode)));
}

// Reads the slot directly, so that saving an empty slot does not create a service.
ScopedStoreReview::ScopedStoreReview(std::shared_ptr<StoreReview> a_service) : m_previous(Installed()) {
  StoreReview::Install(std::move(a_service));
}

ScopedStoreReview::~ScopedStoreReview() { StoreReview::Install(std::move(m_previous)); }

}  // namespace services
