/*
 * Runs the platform's initialisation as a small state machine settled inside the answer callback.
 * The state and m_running are set before the answer can come, so callers in between share one
 * task.
 */
#include "platform/services/leaderboard/online_platform.h"

#include <utility>

#include "platform/services/leaderboard/online_request.h"

namespace services {

engine::Task<void> OnlinePlatform::Initialize(const PlatformOptions& a_options) {
  ++m_requests;
  if (m_state == PlatformState::Initialized) return engine::Task<void>::Completed();
  if (m_state == PlatformState::Initializing) return m_running;
  m_state = PlatformState::Initializing;
  // The callback keeps this copy, so a settings change while the request runs does not alter its
  // outcome.
  const Reply reply = m_backend->Settings().init;
  m_running = AnswerRequest<void>(reply, weak_from_this(), m_unanswered, [this, reply, environment = a_options.environment] {
    try {
      if (environment.empty()) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The environment name is empty.");
      m_backend->RequireConnection();
      // Counted only after the name and connection checks, so a call refused by those uses up none
      // of the configured failures.
      if (reply.Fails(m_served++)) {
        throw OnlineServiceError(OnlineErrorCode::Unavailable, "The game-services platform is unavailable; try again later.");
      }
    } catch (const OnlineServiceError& a_error) {
      m_state = PlatformState::Uninitialized;
      m_backend->Records().Append({{"op", "init"}, {"environment", environment}, {"error", a_error.what()}});
      throw;
    }
    m_state = PlatformState::Initialized;
    m_environment = environment;
    m_backend->Records().Append({{"op", "init"}, {"environment", environment}, {"result", "ok"}});
  });
  return m_running;
}

}  // namespace services
