#pragma once
// OnlineLeaderboards: the stand-in of the online leaderboard service. A board is named by its
// id and holds the other players (BoardRivals) and the signed-in player once they added a
// score; entries are ranked from 0 by score, highest first.
//
// Rules:
// - Requests answer as the settings' replies say (online_request.h). Every request needs a
//   signed-in player (NotSignedIn), a board id (InvalidArgument) and network reachability
//   (NoConnection), and fails with Unavailable on the configured failures.
// - AddPlayerScore keeps the best score: a score at least the stored one replaces it with
//   its metadata, a lower one changes nothing. Either way the task gives the player's entry
//   as it then stands, with its metadata. A score that is not finite, or metadata that is not
//   UTF-8 text, is refused with InvalidArgument.
// - GetPlayerRange gives the player's entry with up to rangeLimit entries on each side;
//   EntryNotFound while the player has no score on the board.
// - GetScores gives the entries from rank offset on, at most limit of them.
// - Metadata comes back as JSON text, only when asked for, with its keys in the order sent.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/routines/task.h"
#include "platform/services/leaderboard/online_backend.h"
#include "platform/services/leaderboard/online_types.h"
#include "platform/services/leaderboard/player_sign_in.h"

namespace services {

class OnlineLeaderboards : public std::enable_shared_from_this<OnlineLeaderboards> {
 public:
  OnlineLeaderboards(std::shared_ptr<OnlineBackend> a_backend, std::shared_ptr<PlayerSignIn> a_signIn)
      : m_backend(std::move(a_backend)), m_signIn(std::move(a_signIn)) {}

  engine::Task<LeaderboardEntry> AddPlayerScore(std::string_view a_board, double a_score, const AddScoreOptions& a_options = {});
  engine::Task<LeaderboardRange> GetPlayerRange(std::string_view a_board, const PlayerRangeOptions& a_options = {});
  engine::Task<LeaderboardPage> GetScores(std::string_view a_board, const ScoresOptions& a_options = {});

  int AddScoreRequests() const { return m_addRequests; }
  int PlayerRangeRequests() const { return m_rangeRequests; }
  int ScoresRequests() const { return m_scoresRequests; }

 private:
  // Throws what every request is refused with; a_served counts the requests that came
  // through to the service, for its configured failures.
  void RequireAccess(const std::string& a_board, const Reply& a_reply, int& a_served) const;
  LeaderboardEntry AddScore(const std::string& a_board, double a_score, const AddScoreOptions& a_options);
  LeaderboardRange PlayerRange(const std::string& a_board, const PlayerRangeOptions& a_options);
  LeaderboardPage Scores(const std::string& a_board, const ScoresOptions& a_options);

  std::shared_ptr<OnlineBackend> m_backend;
  std::shared_ptr<PlayerSignIn> m_signIn;
  int m_addRequests = 0;
  int m_rangeRequests = 0;
  int m_scoresRequests = 0;
  int m_addServed = 0;
  int m_rangeServed = 0;
  int m_scoresServed = 0;
  std::vector<std::shared_ptr<void>> m_unanswered;
};

}  // namespace services
