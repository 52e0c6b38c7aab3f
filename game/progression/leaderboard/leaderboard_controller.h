#pragma once
// LeaderboardController: the player's place on the online board of best stages. It uploads
// the best stage with a small metadata record after stage completions, fetches the player's
// neighbours (and, for players below the sixth place, the top ten) when the leaderboard
// window asks or a sign-in succeeds, and changes the player's display name.
//
// Rules callers rely on:
// - Every service call runs on this component without anyone waiting for it; a failed call
//   (no network, not signed in, service error) ends with a warning in the log and changes
//   only what the operation's comment says.
// - Uploads after stage completions and neighbour fetches are each held back for 120 s after
//   the last one, top fetches for an hour; the waits start at the first call of a run.
// - MyEntry is the player's own entry as last received this run (never stored). The stored
//   flag HasSuccessfulUpload outlives runs.
// - Player names are never written to the log.
// - The main game mode begins and ends it; it is a child of the mode's object.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/interfaces/progression_interfaces.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "platform/services/leaderboard/online_types.h"

namespace game {

class IStage;

class LeaderboardController : public engine::Component, public ILeaderboardController {
 public:
  static constexpr char LEADERBOARD_ID[] = "leaderboard_0";
  static constexpr double DELAY_BETWEEN_UPDATE = 120.0;       // seconds between neighbour fetches
  static constexpr double DELAY_BETWEEN_UPLOAD_DATA = 120.0;  // seconds between uploads after completions
  static constexpr double DELAY_BETWEEN_TOP_UPDATE = 3600.0;  // seconds between top fetches
  static constexpr std::int32_t OPEN_AT_LEVEL = 10;           // the lowest shown stage number that uploads
  static constexpr std::int32_t TOP_VIEWS_COUNT = 10;
  static constexpr std::int32_t RANGE_LIMIT = 5;  // neighbours on each side of the player
  static constexpr std::int32_t TOP_PLACES = 5;   // ranks 0 .. 5 see the top in their range

  // After a successful neighbour fetch, with the fetched range.
  engine::Event<const services::LeaderboardRange&> e_onPlayerRangeUpdated;
  // After a successful top fetch.
  engine::Event<const services::LeaderboardPage&> e_onTopLeaderboardUpdated;
  // After the service accepted a new name, with that name.
  engine::Event<const std::string&> e_onPlayerNameSet;

  void BeginPlay() override;
  void EndPlay() override;

  // The neighbour fetch when signed in; otherwise a retry of the sign-in, whose success
  // fetches. Called by the leaderboard window each time it opens.
  void TryUpdateLeaderboard();
  // More than 120 s since the last successful neighbour fetch.
  bool IsUpdateCooldownElapsed() const;
  // Whether a player at a_playerPlace (0 first; negative: the own entry's rank) is outside
  // the top six, and so needs the top ten fetched besides the neighbours. No own entry counts
  // as outside.
  bool NeedsToAskTopLeadersDueToPlace(std::int32_t a_playerPlace) const;
  // a_id is the signed-in player's id; false while nobody is signed in.
  static bool IsUser(std::string_view a_id);
  // Asks the service to set the player's display name; e_onPlayerNameSet once it has.
  void SetPlayerName(std::string a_newName);

  const std::optional<services::LeaderboardEntry>& MyEntry() const { return m_myEntry; }
  // The last neighbour range and top page fetched this run (none before the first), for a
  // window that subscribes after a fetch: within the cooldown no new fetch would come.
  const std::optional<services::LeaderboardRange>& LastRange() const { return m_lastRange; }
  const std::optional<services::LeaderboardPage>& LastTopPage() const { return m_lastTopPage; }
  // The stored flag "LEADERBOARD_UPLOADED_ONCE": an upload has ever succeeded on this device.
  static bool HasSuccessfulUpload();
  static void SetHasSuccessfulUpload(bool a_value);

 protected:
  void OnStageCompleteEvent(IStage& a_stage, double a_stageTime);
  void OnAuthSignedInEvent(bool a_signedIn);

 private:
  struct Outcome {
    bool succeeded = false;
  };

  void UploadMyDataToCloud();
  void UpdateLeaderboardInner();
  // Uploads the best stage with the metadata; a_outcome (may be null) tells the caller.
  engine::Routine UploadPlayerDataTask(std::shared_ptr<Outcome> a_outcome);
  engine::Routine SendPlayerRangeRequest();
  engine::Routine SendTopScoresRequest();
  engine::Routine SetPlayerNameTask(std::string a_newName);
  static bool SignedIn();
  static double SecondsSince(const engine::DateTime& a_time);

  bool m_playing = false;
  std::optional<services::LeaderboardEntry> m_myEntry;
  std::optional<services::LeaderboardRange> m_lastRange;
  std::optional<services::LeaderboardPage> m_lastTopPage;
  engine::DateTime m_lastTopUpdateTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  engine::DateTime m_lastUploadTime = engine::DateTime::MinValue(engine::DateKind::Utc);
  engine::DateTime m_lastNeighboursUpdatedTime = engine::DateTime::MinValue(engine::DateKind::Utc);
};

}  // namespace game
