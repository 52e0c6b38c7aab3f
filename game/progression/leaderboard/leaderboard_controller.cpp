/*
 * Keeps the player's leaderboard entry, the neighbours around it and the top page up to date with
 * the online service. A completed stage may start an upload; a sign-in or TryUpdateLeaderboard may
 * start a neighbour fetch, which uploads first if no upload has ever succeeded and afterwards may
 * fetch the top. The requests run as routines that store their result and then raise an event for
 * listeners. Stored times of the last upload, neighbour fetch and top fetch hold back repeated
 * requests.
 */
#include "game/progression/leaderboard/leaderboard_controller.h"

#include <exception>
#include <memory>
#include <utility>

#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/progression/leaderboard/leaderboard_metadata.h"
#include "platform/engine/log/log.h"
#include "platform/services/services.h"
#include "publisher/auth/auth_service.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The service's messages never carry player-entered text, so they may go to the log.
std::string Reason(const std::exception& a_error) { return a_error.what(); }

}  // namespace

// The flag makes a second call harmless; without it the handlers would be added twice and each
// event handled twice.
void LeaderboardController::BeginPlay() {
  if (m_playing) return;
  m_playing = true;
  GameWideEvents::e_onStageComplete.Add(this, &LeaderboardController::OnStageCompleteEvent);
  publisher::AuthService::e_onAuthSignedInResult.Add(this, &LeaderboardController::OnAuthSignedInEvent);
}

void LeaderboardController::EndPlay() {
  if (!m_playing) return;
  m_playing = false;
  GameWideEvents::e_onStageComplete.Remove(this, &LeaderboardController::OnStageCompleteEvent);
  publisher::AuthService::e_onAuthSignedInResult.Remove(this, &LeaderboardController::OnAuthSignedInEvent);
}

bool LeaderboardController::SignedIn() { return services::Services::SignIn().IsSignedIn(); }

// A time in the future gives a negative number, which the delay checks here treat as not yet
// elapsed.
double LeaderboardController::SecondsSince(const engine::DateTime& a_time) {
  return (engine::DateTime::UtcNow() - a_time).TotalSeconds();
}

bool LeaderboardController::IsUser(std::string_view a_id) {
  // While nobody is signed in the player's id reads empty; an empty id is nobody.
  if (!SignedIn() || a_id.empty()) return false;
  return a_id == services::Services::SignIn().PlayerId();
}

// Kept in persistence, so the first upload is not forced again after a restart.
bool LeaderboardController::HasSuccessfulUpload() {
  return Ferrule::Persistence::GetEncryptedFlag(Constants::SaveKey::LEADERBOARD_UPLOADED_ONCE);
}

void LeaderboardController::SetHasSuccessfulUpload(bool a_value) {
  Ferrule::Persistence::SaveEncryptedFlag(Constants::SaveKey::LEADERBOARD_UPLOADED_ONCE, a_value);
}

// Measured from the last successful neighbour fetch: a failed one leaves the time alone, so the
// next request may follow at once.
bool LeaderboardController::IsUpdateCooldownElapsed() const {
  return SecondsSince(m_lastNeighboursUpdatedTime) > DELAY_BETWEEN_UPDATE;
}

// A place of 0 or more is judged by itself; a negative one means unknown and falls back to the own
// entry. With neither, the answer is yes. The limit itself still counts as inside: TOP_PLACES
// gives false, TOP_PLACES + 1 gives true.
bool LeaderboardController::NeedsToAskTopLeadersDueToPlace(std::int32_t a_playerPlace) const {
  if (a_playerPlace >= 0) return a_playerPlace > TOP_PLACES;
  return !m_myEntry || m_myEntry->rank > TOP_PLACES;
}

void LeaderboardController::TryUpdateLeaderboard() {
  if (SignedIn()) {
    UpdateLeaderboardInner();
  } else {
    // Nothing is fetched now. If the retry succeeds, OnAuthSignedInEvent starts the update.
    publisher::AuthService::RetrySigningInIfNeeded();
  }
}

void LeaderboardController::OnStageCompleteEvent(IStage& a_stage, double /*a_stageTime*/) {
  const StageData* data = a_stage.Data();
  if (!data) return;
  // The number the player sees; a stage number at the top of the range has no next one.
  const std::int64_t shown = static_cast<std::int64_t>(data->num) + 1;
  if (shown < OPEN_AT_LEVEL) return;
  // Uploads only on progress over the known score: stage number 24 is shown as 25, so an entry
  // with 24 leads to an upload and one with 25 does not.
  if (!m_myEntry || m_myEntry->score < static_cast<double>(shown)) UploadMyDataToCloud();
}

void LeaderboardController::OnAuthSignedInEvent(bool a_signedIn) {
  if (a_signedIn) UpdateLeaderboardInner();
}

// The delay counts from the last attempt, failed or not. No outcome is passed, as nobody waits for
// this routine.
void LeaderboardController::UploadMyDataToCloud() {
  if (!SignedIn() || SecondsSince(m_lastUploadTime) <= DELAY_BETWEEN_UPLOAD_DATA) return;
  StartRoutine(UploadPlayerDataTask(nullptr));
}

void LeaderboardController::UpdateLeaderboardInner() {
  if (!SignedIn() || !IsUpdateCooldownElapsed()) return;
  StartRoutine(SendPlayerRangeRequest());
}

// A routine returns no value, so success is reported through the shared outcome, which stays alive
// for both caller and routine; null means the caller does not ask. Each early exit leaves it
// unset.
engine::Routine LeaderboardController::UploadPlayerDataTask(std::shared_ptr<Outcome> a_outcome) {
  services::AddScoreOptions options;
  options.metadata = LeaderboardMetadata::Current().ToJson();
  // The score comes from STAGE_MAX, not from the current STAGE, which can be lower.
  const double score = static_cast<double>(MainGameMode::GetItemAmount(Type::STAGE_MAX, Id::COMMON));
  // Set before the call, so that a failed upload also waits before the next one.
  m_lastUploadTime = engine::DateTime::UtcNow();
  const engine::Task<services::LeaderboardEntry> request =
      services::Services::Leaderboards().AddPlayerScore(LEADERBOARD_ID, score, options);
  std::optional<services::LeaderboardEntry> entry;
  // Cancellation is caught separately and ends the routine without a warning; other failures are
  // logged.
  try {
    entry = co_await request;
  } catch (const engine::TaskCancelled&) {
    co_return;
  } catch (const std::exception& a_error) {
    engine::Log::Warning("The leaderboard upload failed: " + Reason(a_error), this);
    co_return;
  }
  // An own entry already known keeps its values until the next neighbour fetch.
  if (!m_myEntry) m_myEntry = std::move(entry);
  // Reached only after the service accepted the score; from then on SendPlayerRangeRequest skips
  // its upload step.
  SetHasSuccessfulUpload(true);
  if (a_outcome) a_outcome->succeeded = true;
}

// Fetches the entries around the player, after a first upload where needed. Callers check sign-in
// and cooldown beforehand; this routine does not repeat those checks.
engine::Routine LeaderboardController::SendPlayerRangeRequest() {
  if (!HasSuccessfulUpload()) {
    // A board without the player's score has no range to give.
    const auto outcome = std::make_shared<Outcome>();
    // Waits for the upload to finish before reading the outcome. This way does not pass through
    // the delay check of UploadMyDataToCloud, but it does restart that delay.
    co_await UploadPlayerDataTask(outcome);
    if (!outcome->succeeded) co_return;
  }
  services::PlayerRangeOptions options;
  options.rangeLimit = RANGE_LIMIT;
  options.includeMetadata = true;
  const engine::Task<services::LeaderboardRange> request =
      services::Services::Leaderboards().GetPlayerRange(LEADERBOARD_ID, options);
  services::LeaderboardRange range;
  try {
    range = co_await request;
  } catch (const engine::TaskCancelled&) {
    co_return;
  } catch (const std::exception& a_error) {
    engine::Log::Warning("The leaderboard neighbours could not be fetched: " + Reason(a_error), this);
    co_return;
  }
  // Picks the player's own entry out of the range, which replaces the stored rank and score. If it
  // is not among the results, the former entry stays.
  for (const services::LeaderboardEntry& entry : range.results) {
    if (IsUser(entry.playerId)) {
      m_myEntry = entry;
      break;
    }
  }
  // Stored before the event, so a listener that reads m_lastRange finds the same data it is
  // handed.
  m_lastRange = range;
  e_onPlayerRangeUpdated.Raise(range);
  m_lastNeighboursUpdatedTime = engine::DateTime::UtcNow();
  // Started without waiting, so a failing top fetch does not affect the neighbours already
  // delivered. Without an own entry the top is not requested here.
  if (m_myEntry && m_myEntry->rank > TOP_PLACES) StartRoutine(SendTopScoresRequest());
}

engine::Routine LeaderboardController::SendTopScoresRequest() {
  // The delay is checked inside the routine, so whoever starts it is held to it. Check and new
  // time come before the first wait, so a second start during the request ends here.
  if (SecondsSince(m_lastTopUpdateTime) <= DELAY_BETWEEN_TOP_UPDATE) co_return;
  // Set before the call, so that a failed fetch also waits the hour.
  m_lastTopUpdateTime = engine::DateTime::UtcNow();
  services::ScoresOptions options;
  options.offset = 0;
  options.limit = TOP_VIEWS_COUNT;
  options.includeMetadata = true;
  const engine::Task<services::LeaderboardPage> request =
      services::Services::Leaderboards().GetScores(LEADERBOARD_ID, options);
  services::LeaderboardPage page;
  try {
    page = co_await request;
  } catch (const engine::TaskCancelled&) {
    co_return;
  } catch (const std::exception& a_error) {
    engine::Log::Warning("The leaderboard top could not be fetched: " + Reason(a_error), this);
    co_return;
  }
  // As with the range, the page is stored before listeners hear of it; a failed fetch keeps the
  // former page.
  m_lastTopPage = page;
  e_onTopLeaderboardUpdated.Raise(page);
}

void LeaderboardController::SetPlayerName(std::string a_newName) { StartRoutine(SetPlayerNameTask(std::move(a_newName))); }

// Takes the name by value, so the routine owns its copy while it waits and the caller's string may
// be gone by then.
engine::Routine LeaderboardController::SetPlayerNameTask(std::string a_newName) {
  const engine::Task<std::string> request = services::Services::SignIn().UpdatePlayerName(a_newName);
  try {
    co_await request;
  } catch (const engine::TaskCancelled&) {
    co_return;
  } catch (const std::exception& a_error) {
    engine::Log::Warning("The player's name could not be changed: " + Reason(a_error), this);
    co_return;
  }
  // Raised only after the service has accepted the change, and with the requested name, not the
  // string the service returns.
  e_onPlayerNameSet.Raise(a_newName);
}

}  // namespace game
