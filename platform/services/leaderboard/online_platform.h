#pragma once
// OnlinePlatform: the stand-in of the online game-services platform's initialisation, which
// the sign-in needs first.
//
// Rules: Initialize answers as the settings' init reply says (online_request.h). While one
// runs, another call gets the same task; once initialised, a call completes at once. It fails
// with InvalidArgument for an empty environment name, NoConnection without network
// reachability and Unavailable on the configured failures; the state then goes back to
// Uninitialized, so a later call tries again.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/routines/task.h"
#include "platform/services/leaderboard/online_backend.h"
#include "platform/services/leaderboard/online_types.h"

namespace services {

class OnlinePlatform : public std::enable_shared_from_this<OnlinePlatform> {
 public:
  explicit OnlinePlatform(std::shared_ptr<OnlineBackend> a_backend) : m_backend(std::move(a_backend)) {}

  engine::Task<void> Initialize(const PlatformOptions& a_options);
  PlatformState State() const { return m_state; }
  // The environment of the last successful initialisation.
  const std::string& Environment() const { return m_environment; }
  int InitializeRequests() const { return m_requests; }

 private:
  std::shared_ptr<OnlineBackend> m_backend;
  PlatformState m_state = PlatformState::Uninitialized;
  std::string m_environment;
  engine::Task<void> m_running;
  int m_requests = 0;
  int m_served = 0;  // requests that came through to the service, counted for its configured failures
  std::vector<std::shared_ptr<void>> m_unanswered;
};

}  // namespace services
