#pragma once
// StoreReview: our stand-in for the platform store's in-app review service. Its two
// asynchronous operations, asking for a review flow and launching it, answer on a later
// frame (at once when no frame loop runs) with success or an error code, as configured.
// Every request is logged as a message and kept in Requests(), so that a test or a person
// can see what the game asked for. Nothing is sent anywhere.
//
// Rules callers rely on:
// - Main thread only.
// - A review flow is launched with the review info its request gave; each info launches
//   once. Launching with any other info fails with kInvalidReviewInfo, whatever is configured.
// - An error code is never 0; a configured 0 means success.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/clock/date_time.h"
#include "platform/engine/routines/task.h"

namespace services {

// The handle a successful request gives for the launch.
struct ReviewInfo {
  std::uint64_t token = 0;
};

struct ReviewFlowRequest {
  std::optional<ReviewInfo> info;  // set on success
  int errorCode = 0;               // set on failure
  bool Succeeded() const { return info.has_value(); }
};

struct ReviewFlowLaunch {
  int errorCode = 0;
  bool Succeeded() const { return errorCode == 0; }
};

class StoreReview {
 public:
  // The launch was given review info that no request gave, or that was launched already.
  static constexpr int kInvalidReviewInfo = -2;

  struct Settings {
    int requestErrorCode = 0;  // 0: requests succeed
    int launchErrorCode = 0;   // 0: launches succeed
    bool answers = true;       // false: no operation ever answers
  };

  // One logged request, with what it answered (none while it has not answered).
  struct Request {
    enum class Kind { RequestReviewFlow, LaunchReviewFlow };
    Kind kind = Kind::RequestReviewFlow;
    engine::DateTime utcTime;
    std::optional<int> errorCode;
  };

  StoreReview() = default;
  explicit StoreReview(Settings a_settings) : m_settings(a_settings) {}
  StoreReview(const StoreReview&) = delete;
  StoreReview& operator=(const StoreReview&) = delete;

  // The installed service, or the program's own (made on first use, succeeding).
  static std::shared_ptr<StoreReview> Current();
  // Installs a service for the whole program; null makes the next Current() make a new one.
  static void Install(std::shared_ptr<StoreReview> a_service);

  void Configure(const Settings& a_settings) { m_settings = a_settings; }
  const Settings& GetSettings() const { return m_settings; }

  engine::Task<ReviewFlowRequest> RequestReviewFlow();
  engine::Task<ReviewFlowLaunch> LaunchReviewFlow(const ReviewInfo& a_info);

  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  std::size_t Record(Request::Kind a_kind);
  void Answered(std::size_t a_request, int a_errorCode);

  Settings m_settings;
  std::vector<Request> m_requests;
  std::vector<std::uint64_t> m_unlaunched;  // tokens given and not launched yet
  std::uint64_t m_nextToken = 1;
  std::vector<engine::TaskSource<ReviewFlowRequest>> m_unansweredRequests;
  std::vector<engine::TaskSource<ReviewFlowLaunch>> m_unansweredLaunches;
  // Answers posted for later check it, so that none reaches a service that has gone.
  std::shared_ptr<StoreReview*> m_self = std::make_shared<StoreReview*>(this);
};

// Installs a service while it lives and puts the previous one back when it ends (tests).
class ScopedStoreReview {
 public:
  explicit ScopedStoreReview(std::shared_ptr<StoreReview> a_service);
  ~ScopedStoreReview();
  ScopedStoreReview(const ScopedStoreReview&) = delete;
  ScopedStoreReview& operator=(const ScopedStoreReview&) = delete;

 private:
  std::shared_ptr<StoreReview> m_previous;
};

}  // namespace services
