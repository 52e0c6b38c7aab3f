#pragma once
// AuthService: signs the player in to the online game services anonymously, for the
// leaderboard. When it starts it initialises the platform (environment ENVIRONMENT) and then
// signs in, making the account on the first run; a new player is given the settings asset's
// default display name. Every sign-in attempt ends in exactly one e_onAuthSignedInResult:
// true once signed in (the default name may still be on its way), false when it failed.
// A component of a main-scene object (setup/auth_service_object.h).
//
// Rules:
// - Get() is the last AuthService made, none once that one is destroyed.
// - RetrySigningInIfNeeded does nothing without a live service (enabled, on an active
//   object), while the service's initialisation or a sign-in attempt is still running (its
//   outcome is still to come), or when the player is signed in. Otherwise it initialises the
//   platform when that is not done (and signs in afterwards), or signs in.
// - An initialisation or a sign-in that gets no answer within kAnswerTimeoutSeconds of real
//   time is given up with a log line, so that a retry can start again; a sign-in given up
//   raises false.
// - A service disabled or destroyed mid-way drops what it was doing and raises nothing more.
// - Player names reach the log only through SensitiveLogs.

#include <memory>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "platform/services/leaderboard/online_types.h"
#include "platform/services/leaderboard/player_sign_in.h"

namespace publisher {

class AuthService : public engine::Component {
 public:
  static constexpr std::string_view ENVIRONMENT = "production";
  static constexpr float kAnswerTimeoutSeconds = 30.0f;

  AuthService() = default;

  // The service, or null.
  static AuthService* Get();
  // Used by the leaderboard when it finds the player not signed in.
  static void RetrySigningInIfNeeded();

  // True until the first initialisation has ended, and again while one runs.
  bool IsLoading() const { return m_isLoading; }

  // Raised once per sign-in attempt.
  inline static engine::Event<bool> e_onAuthSignedInResult;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartInitialisation();
  void StartSignIn();
  engine::Routine InitialisationTask();
  engine::Routine SignInTask();
  void RunDefaultNameTask();
  void OnSignedIn();
  void OnSignInFailed(const services::OnlineServiceError& a_error);
  // Ends the running attempt: takes the handlers off the sign-in service's events.
  void EndAttempt();

  inline static engine::Ref<AuthService> s_instance;

  bool m_isLoading = true;
  bool m_initialising = false;
  bool m_signingIn = false;
  std::weak_ptr<services::PlayerSignIn> m_signIn;  // the one whose events the attempt listens to
};

}  // namespace publisher
