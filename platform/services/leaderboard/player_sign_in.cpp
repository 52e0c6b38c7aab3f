/*
 * Answers sign-in and name requests by queuing a private method through AnswerRequest, so the
 * checks run when the answer comes. SignIn and SetName record the outcome and rethrow a failure,
 * which faults the caller's task. The signed-in flag set by SignIn gates SetName and both getters.
 */
#include "platform/services/leaderboard/player_sign_in.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/services/leaderboard/online_request.h"

namespace services {
namespace {

// Relies on dump throwing type_error for bytes that are not valid UTF-8: "Ann" followed by a lone
// 0xC3 lacks its second byte and gives false.
bool IsUtf8Text(const std::string& a_text) {
  try {
    (void)nlohmann::json(a_text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

engine::Task<void> PlayerSignIn::SignInAnonymously(const SignInOptions& a_options) {
  ++m_signInRequests;
  return AnswerRequest<void>(m_backend->Settings().signIn, weak_from_this(), m_unanswered,
                             [this, create = a_options.createAccount] { SignIn(create); });
}

void PlayerSignIn::SignIn(bool a_createAccount) {
  bool created = false;
  try {
    if (m_platform->State() != PlatformState::Initialized) {
      throw OnlineServiceError(OnlineErrorCode::NotInitialized, "The game-services platform is not initialised.");
    }
    m_backend->RequireConnection();
    // The count goes up before the account is looked at, so an attempt that ends in
    // AccountNotFound is counted too, while one without platform or network is not.
    if (m_backend->Settings().signIn.Fails(m_signInServed++)) {
      throw OnlineServiceError(OnlineErrorCode::Unavailable, "The sign-in service is unavailable; try again later.");
    }
    if (!m_backend->Account()) {
      if (!a_createAccount) throw OnlineServiceError(OnlineErrorCode::AccountNotFound, "This device has no account.");
      m_backend->CreateAccount();
      created = true;
    }
  } catch (const OnlineServiceError& a_error) {
    m_backend->Records().Append({{"op", "sign_in"}, {"error", a_error.what()}});
    // Raised before the rethrow, so listeners hear of the failure while the request's task is
    // still pending.
    e_onSignInFailed.Raise(a_error);
    throw;
  }
  // Set before the event, so a listener of e_onSignedIn can already read the player's id and name.
  m_signedIn = true;
  m_backend->Records().Append({{"op", "sign_in"}, {"result", "ok"}, {"player_id", m_backend->Account()->playerId}, {"created", created}});
  e_onSignedIn.Raise();
}

engine::Task<std::string> PlayerSignIn::UpdatePlayerName(std::string_view a_name) {
  ++m_nameRequests;
  // The name is copied into the callback because the caller's string_view may be gone by the time
  // the answer comes.
  return AnswerRequest<std::string>(m_backend->Settings().nameUpdate, weak_from_this(), m_unanswered,
                                    [this, name = std::string(a_name)] { return SetName(name); });
}

std::string PlayerSignIn::SetName(const std::string& a_name) {
  try {
    if (!m_signedIn) throw OnlineServiceError(OnlineErrorCode::NotSignedIn, "The player is not signed in.");
    if (a_name.empty()) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The name is empty.");
    if (!IsUtf8Text(a_name)) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The name is not UTF-8 text.");
    m_backend->RequireConnection();
    if (m_backend->Settings().nameUpdate.Fails(m_nameServed++)) {
      throw OnlineServiceError(OnlineErrorCode::Unavailable, "The name could not be changed; try again later.");
    }
  } catch (const OnlineServiceError& a_error) {
    m_backend->Records().Append({{"op", "name_update"}, {"error", a_error.what()}});
    throw;
  }
  m_backend->SetPlayerName(a_name);
  m_backend->Records().Append({{"op", "name_update"}, {"result", "ok"}});
  return a_name;
}

std::string PlayerSignIn::PlayerId() const {
  return m_signedIn && m_backend->Account() ? m_backend->Account()->playerId : std::string();
}

std::string PlayerSignIn::PlayerName() const {
  return m_signedIn && m_backend->Account() ? m_backend->Account()->playerName : std::string();
}

}  // namespace services
