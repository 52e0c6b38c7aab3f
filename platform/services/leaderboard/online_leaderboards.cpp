/*
 * Answers the three leaderboard requests from the backend's data. A public method counts the
 * request, copies its arguments into a closure and passes that to AnswerRequest with the reply
 * configured for it. The closure runs the matching private method, where Recorded wraps the work:
 * access is checked first, then the arguments, and the result is taken from RankedBoard. Refusals
 * travel as OnlineServiceError, which Recorded writes down and rethrows.
 */
#include "platform/services/leaderboard/online_leaderboards.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/services/leaderboard/online_request.h"

namespace services {
namespace {

using OrderedJson = nlohmann::ordered_json;

// dump() throws a type_error on text that is not valid UTF-8, so a trial dump is the check.
// Metadata that passes here can later be dumped by RankedBoard without that error.
bool IsUtf8Json(const OrderedJson& a_json) {
  try {
    (void)a_json.dump();
    return true;
  } catch (const OrderedJson::type_error&) {
    return false;
  }
}

// Runs one request's answer, recording it as a_op with its outcome.
template <class F>
auto Recorded(OnlineBackend& a_backend, OrderedJson a_line, F&& a_answer) {
  try {
    auto result = a_answer();
    a_line["result"] = "ok";
    a_backend.Records().Append(a_line);
    return result;
  } catch (const OnlineServiceError& a_error) {
    // Exceptions of other types leave without a record.
    a_line["error"] = a_error.what();
    a_backend.Records().Append(a_line);
    throw;
  }
}

}  // namespace

engine::Task<LeaderboardEntry> OnlineLeaderboards::AddPlayerScore(std::string_view a_board, double a_score,
                                                                  const AddScoreOptions& a_options) {
  // Counted before any check, so refused requests are included. The board id is copied into the
  // closure because the string_view may not outlive the call.
  ++m_addRequests;
  return AnswerRequest<LeaderboardEntry>(
      m_backend->Settings().addScore, weak_from_this(), m_unanswered,
      [this, board = std::string(a_board), a_score, a_options] { return AddScore(board, a_score, a_options); });
}

engine::Task<LeaderboardRange> OnlineLeaderboards::GetPlayerRange(std::string_view a_board, const PlayerRangeOptions& a_options) {
  ++m_rangeRequests;
  return AnswerRequest<LeaderboardRange>(
      m_backend->Settings().playerRange, weak_from_this(), m_unanswered,
      [this, board = std::string(a_board), a_options] { return PlayerRange(board, a_options); });
}

engine::Task<LeaderboardPage> OnlineLeaderboards::GetScores(std::string_view a_board, const ScoresOptions& a_options) {
  ++m_scoresRequests;
  return AnswerRequest<LeaderboardPage>(
      m_backend->Settings().scores, weak_from_this(), m_unanswered,
      [this, board = std::string(a_board), a_options] { return Scores(board, a_options); });
}

void OnlineLeaderboards::RequireAccess(const std::string& a_board, const Reply& a_reply, int& a_served) const {
  if (!m_signIn->IsSignedIn()) throw OnlineServiceError(OnlineErrorCode::NotSignedIn, "The player is not signed in.");
  if (a_board.empty()) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The leaderboard id is empty.");
  m_backend->RequireConnection();
  // The counter rises only for requests that passed the checks above, so a refused one does not
  // use up a configured failure. With failures set to 1, the request numbered 0 fails and number 1
  // gets through.
  if (a_reply.Fails(a_served++)) {
    throw OnlineServiceError(OnlineErrorCode::Unavailable, "The leaderboard service is unavailable; try again later.");
  }
}

LeaderboardEntry OnlineLeaderboards::AddScore(const std::string& a_board, double a_score, const AddScoreOptions& a_options) {
  OrderedJson line = {{"op", "add_score"}, {"board", a_board}, {"score", a_score}};
  return Recorded(*m_backend, std::move(line), [&] {
    RequireAccess(a_board, m_backend->Settings().addScore, m_addServed);
    // Arguments are checked after access, so an infinite score sent while offline fails with
    // NoConnection.
    if (!std::isfinite(a_score)) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The score is not a finite number.");
    if (a_options.metadata && !IsUtf8Json(*a_options.metadata)) {
      throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The metadata holds text that is not UTF-8.");
    }
    const BoardScore* stored = m_backend->ScoreOf(a_board);
    // An equal score is stored too, to bring its metadata: after 70 with lvl 1, a 30 changes
    // nothing and another 70 with lvl 5 replaces the level. The empty time is filled in by
    // SetScore.
    if (!stored || a_score >= stored->score) m_backend->SetScore(a_board, BoardScore{a_score, a_options.metadata, {}});
    const std::string playerId = m_signIn->PlayerId();
    // The rank depends on the whole board, so the entry is looked up in a fresh ranking, even when
    // the stored score stayed.
    for (const LeaderboardEntry& entry : m_backend->RankedBoard(a_board, true)) {
      if (entry.playerId == playerId) return entry;
    }
    throw OnlineServiceError(OnlineErrorCode::EntryNotFound, "The player's score could not be stored.");
  });
}

LeaderboardRange OnlineLeaderboards::PlayerRange(const std::string& a_board, const PlayerRangeOptions& a_options) {
  OrderedJson line = {{"op", "player_range"}, {"board", a_board}, {"range_limit", a_options.rangeLimit}};
  return Recorded(*m_backend, std::move(line), [&] {
    RequireAccess(a_board, m_backend->Settings().playerRange, m_rangeServed);
    // Checked before the cast to size_t, which would turn a negative limit into a huge one.
    if (a_options.rangeLimit < 0) throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The range limit is negative.");
    const std::vector<LeaderboardEntry> board = m_backend->RankedBoard(a_board, a_options.includeMetadata);
    const std::string playerId = m_signIn->PlayerId();
    const auto own = std::find_if(board.begin(), board.end(), [&](const LeaderboardEntry& a_e) { return a_e.playerId == playerId; });
    if (own == board.end()) throw OnlineServiceError(OnlineErrorCode::EntryNotFound, "The player has no score on this leaderboard.");
    const std::size_t at = static_cast<std::size_t>(own - board.begin());
    const std::size_t limit = static_cast<std::size_t>(a_options.rangeLimit);
    // The comparison keeps the unsigned subtraction from wrapping below 0. On a board of 5 with
    // the player at 3, limit 1 gives first 2 and end 5; with the player at 0, limit 2 gives 0 and
    // 3.
    const std::size_t first = at > limit ? at - limit : 0;
    const std::size_t end = std::min(board.size(), at + limit + 1);
    LeaderboardRange range;
    range.results.assign(board.begin() + static_cast<std::ptrdiff_t>(first), board.begin() + static_cast<std::ptrdiff_t>(end));
    return range;
  });
}

LeaderboardPage OnlineLeaderboards::Scores(const std::string& a_board, const ScoresOptions& a_options) {
  OrderedJson line = {{"op", "scores"}, {"board", a_board}, {"offset", a_options.offset}, {"limit", a_options.limit}};
  return Recorded(*m_backend, std::move(line), [&] {
    RequireAccess(a_board, m_backend->Settings().scores, m_scoresServed);
    if (a_options.offset < 0 || a_options.limit < 0) {
      throw OnlineServiceError(OnlineErrorCode::InvalidArgument, "The offset and the limit must not be negative.");
    }
    const std::vector<LeaderboardEntry> board = m_backend->RankedBoard(a_board, a_options.includeMetadata);
    LeaderboardPage page;
    page.offset = a_options.offset;
    page.limit = a_options.limit;
    // The size of the whole board, not of the page.
    page.total = static_cast<int>(board.size());
    // An offset past the end is clamped to the board's size, and the limit to what is left after
    // it, so both iterators stay in range: offset 3 and limit 10 on 5 entries give 3 and 5.
    const std::size_t first = std::min(board.size(), static_cast<std::size_t>(a_options.offset));
    const std::size_t end = first + std::min(board.size() - first, static_cast<std::size_t>(a_options.limit));
    page.results.assign(board.begin() + static_cast<std::ptrdiff_t>(first), board.begin() + static_cast<std::ptrdiff_t>(end));
    return page;
  });
}

}  // namespace services
