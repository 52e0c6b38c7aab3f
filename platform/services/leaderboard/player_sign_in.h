#pragma once
// PlayerSignIn: the stand-in of the online platform's sign-in service: the anonymous sign-in
// with the device's account (made on request when the device has none), whether the player
// is signed in, the player's id and name, and the name's update.
//
// Rules:
// - Requests answer as the settings' replies say (online_request.h). A sign-in raises
//   e_onSignedIn or e_onSignInFailed when it answers, then completes its task; one that never
//   answers raises neither. It fails with NotInitialized before the platform is initialised,
//   NoConnection without network reachability, Unavailable on the configured failures and
//   AccountNotFound when the device has no account and none may be made.
// - Signed in lasts for the run (for the life of this object); the account and its name
//   outlive it in the player's file. Signing in again while signed in succeeds again.
// - A name is stored exactly as given; an empty one, or one that is not UTF-8 text, is
//   refused with InvalidArgument. Names never appear in the log or the records.
// - Id and name read empty while the player is not signed in.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/event.h"
#include "platform/engine/routines/task.h"
#include "platform/services/leaderboard/online_backend.h"
#include "platform/services/leaderboard/online_platform.h"
#include "platform/services/leaderboard/online_types.h"

namespace services {

class PlayerSignIn : public std::enable_shared_from_this<PlayerSignIn> {
 public:
  PlayerSignIn(std::shared_ptr<OnlineBackend> a_backend, std::shared_ptr<OnlinePlatform> a_platform)
      : m_backend(std::move(a_backend)), m_platform(std::move(a_platform)) {}

  engine::Task<void> SignInAnonymously(const SignInOptions& a_options);
  // Gives the name that was set.
  engine::Task<std::string> UpdatePlayerName(std::string_view a_name);

  bool IsSignedIn() const { return m_signedIn; }
  std::string PlayerId() const;
  std::string PlayerName() const;

  int SignInRequests() const { return m_signInRequests; }
  int NameRequests() const { return m_nameRequests; }

  engine::Event<> e_onSignedIn;
  engine::Event<const OnlineServiceError&> e_onSignInFailed;

 private:
  void SignIn(bool a_createAccount);
  std::string SetName(const std::string& a_name);

  std::shared_ptr<OnlineBackend> m_backend;
  std::shared_ptr<OnlinePlatform> m_platform;
  bool m_signedIn = false;
  int m_signInRequests = 0;
  int m_nameRequests = 0;
  // Requests that came through to the service, counted for its configured failures.
  int m_signInServed = 0;
  int m_nameServed = 0;
  std::vector<std::shared_ptr<void>> m_unanswered;
};

}  // namespace services
