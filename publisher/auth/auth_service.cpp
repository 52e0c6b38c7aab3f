/*
 * Runs the anonymous sign-in as two routines in a row: the platform's initialisation, then the
 * sign-in request. m_initialising and m_signingIn mark which one is running and keep a retry from
 * starting a second. A sign-in ends through one of the service's events or through the deadline;
 * whichever comes first calls EndAttempt, which clears the flag and the handlers, and then raises
 * the result. Both waits are limited by unscaled time.
 */
#include "publisher/auth/auth_service.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "platform/engine/log/log.h"
#include "platform/engine/time/time.h"
#include "platform/services/services.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/settings/sensitive_logs.h"

namespace publisher {
namespace {

// The message of a task that did not succeed.
template <class T>
std::string FailureText(const engine::Task<T>& a_task) {
  // Reading the result of a failed task rethrows its error, whose text is what is wanted here; the
  // last return covers a task that throws nothing.
  try {
    a_task.Result();
  } catch (const std::exception& a_error) {
    return a_error.what();
  }
  return "no reason was given";
}

}  // namespace

AuthService* AuthService::Get() { return s_instance.Get(); }

void AuthService::RetrySigningInIfNeeded() {
  AuthService* service = s_instance.Get();
  if (!service || !service->IsActiveAndEnabled()) return;
  if (service->m_initialising || service->m_signingIn) return;
  // Any state but Initialized starts the initialisation again, including one still in progress
  // after its wait was given up.
  if (services::Services::GamePlatform().State() != services::PlatformState::Initialized) {
    service->StartInitialisation();
  } else if (!services::Services::SignIn().IsSignedIn()) {
    service->StartSignIn();
  }
}

void AuthService::OnCreate() { s_instance = this; }

void AuthService::OnStart() {
  // A retry can come in between OnCreate, which publishes the instance, and OnStart; its running
  // attempt must not be doubled.
  if (!m_initialising && !m_signingIn) StartInitialisation();
}

void AuthService::OnDisable() {
  // Its routines stop here; what they waited for is dropped with them.
  EndAttempt();
  m_initialising = false;
  m_isLoading = false;
}

void AuthService::OnDestroy() { EndAttempt(); }

void AuthService::StartInitialisation() {
  m_initialising = true;
  StartRoutine(InitialisationTask());
}

void AuthService::StartSignIn() {
  // Set before the routine starts, because OnSignedIn and OnSignInFailed ignore an outcome that
  // arrives while the flag is off.
  m_signingIn = true;
  StartRoutine(SignInTask());
}

engine::Routine AuthService::InitialisationTask() {
  m_isLoading = true;
  const engine::Task<void> initialisation =
      services::Services::GamePlatform().Initialize({std::string(ENVIRONMENT)});
  initialisation.OnCompleted([](const engine::Task<void>&) {});  // read below, or given up on
  // Unscaled time keeps the limit in real seconds when the game is paused or slowed: a start at
  // 100 s is given up at 130 s.
  const double deadline = engine::Time::UnscaledTimeD() + kAnswerTimeoutSeconds;
  const engine::WaitUntil ended([initialisation, deadline] {
    return initialisation.IsDone() || engine::Time::UnscaledTimeD() >= deadline;
  });
  co_await ended;
  if (!initialisation.IsDone()) {
    engine::Log::Error(fmt::format("[Korvid] The game-services platform gave no answer within {} s.", kAnswerTimeoutSeconds), this);
  } else if (!initialisation.IsSucceeded()) {
    engine::Log::Error("[Korvid] " + FailureText(initialisation), this);
  }
  // Signing in is tried in every case: it tells the leaderboard the outcome.
  m_isLoading = false;
  m_initialising = false;
  StartSignIn();
}

engine::Routine AuthService::SignInTask() {
  services::PlayerSignIn& signIn = services::Services::SignIn();
  m_signIn = signIn.weak_from_this();
  // The handlers are added before the request is made, so that even an immediate outcome is heard.
  signIn.e_onSignedIn.Add(this, &AuthService::OnSignedIn);
  signIn.e_onSignInFailed.Add(this, &AuthService::OnSignInFailed);
  // The outcome comes through the events; a failed request itself says nothing more.
  const engine::Task<void> request = signIn.SignInAnonymously({.createAccount = true});
  request.OnCompleted([](const engine::Task<void>&) {});
  const double deadline = engine::Time::UnscaledTimeD() + kAnswerTimeoutSeconds;
  const engine::WaitUntil ended([this, deadline] { return !m_signingIn || engine::Time::UnscaledTimeD() >= deadline; });
  co_await ended;
  // A cleared flag means a handler has already raised the result; going on would raise a second
  // one for the same attempt.
  if (!m_signingIn) co_return;
  // Ended before the result is raised, so that a listener may retry at once and a late answer
  // finds no handler.
  EndAttempt();
  e_onAuthSignedInResult.Raise(false);
  engine::Log::Warning(fmt::format("[Korvid] Signing in gave no answer within {} s.", kAnswerTimeoutSeconds), this);
}

void AuthService::OnSignedIn() {
  if (!m_signingIn) return;
  EndAttempt();
  e_onAuthSignedInResult.Raise(true);
  RunDefaultNameTask();
}

void AuthService::OnSignInFailed(const services::OnlineServiceError& a_error) {
  if (!m_signingIn) return;
  EndAttempt();
  e_onAuthSignedInResult.Raise(false);
  engine::Log::Warning(std::string("[Korvid] ") + a_error.what(), this);
}

void AuthService::RunDefaultNameTask() {
  services::PlayerSignIn& signIn = services::Services::SignIn();
  const std::string name = signIn.PlayerName();
  if (!name.empty()) {
    engine::Log::Warning("[Korvid] Player signed in as " + SensitiveLogs::Show(name) + "!", this);
    return;
  }
  engine::Ref<AuthService> self(this);
  signIn.UpdatePlayerName(KorvidCustomSettings::Current().defaultDisplayName)
      .OnCompleted([self](const engine::Task<std::string>& a_update) {
        // A failure is silent: the player keeps an empty name until a later change.
        if (a_update.IsSucceeded()) engine::Log::Warning("[Korvid] New player created!", self.Get());
      });
}

// May be called repeatedly, as when disabling is followed by destruction: after the first call the
// weak pointer is empty and nothing is left to remove.
void AuthService::EndAttempt() {
  m_signingIn = false;
  if (auto signIn = m_signIn.lock()) {
    signIn->e_onSignedIn.Remove(this, &AuthService::OnSignedIn);
    signIn->e_onSignInFailed.Remove(this, &AuthService::OnSignInFailed);
  }
  m_signIn.reset();
}

}  // namespace publisher
