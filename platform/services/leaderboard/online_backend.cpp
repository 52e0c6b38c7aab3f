/*
 * Keeps the player's account and scores in memory, mirrors them to one JSON file and ranks them
 * among the other players from the settings. Load runs once, in the constructor; afterwards each
 * change goes to m_state first and then through Store, so a failed write loses nothing while the
 * run lasts. RankedBoard merges both sources anew on each call, so ranks are never stored.
 */
#include "platform/services/leaderboard/online_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/clock/date_text.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/log/log.h"
#include "platform/services/common/whole_file.h"

namespace services {
namespace {

// An account id is no game state: it comes from the system's entropy, not the game's seeded
// random source, so that playing with a fixed seed still gives every device its own id.
std::string FreshPlayerId() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  // The cast comes before the shift because shifting a 32-bit value by 32 is undefined; the two
  // draws fill the upper and the lower half of the seed.
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string id;
  for (int i = 0; i < 28; ++i) id.push_back(kLetters[pick(generator)]);
  return id;
}

std::string UtcNowText() { return engine::ToIsoText(engine::DateTime::UtcNow(), engine::IsoFraction::Trimmed); }

}  // namespace

// The rivals are built from m_settings, as a_settings has been moved from by then; this relies on
// m_settings being declared before m_rivals in the class.
OnlineBackend::OnlineBackend(OnlineSettings a_settings, const std::filesystem::path& a_folder, std::shared_ptr<Network> a_network)
    : m_settings(std::move(a_settings)),
      m_network(std::move(a_network)),
      m_rivals(m_settings.rivalsFile, m_settings.generatedRivals),
      m_records(a_folder, "online") {
  if (a_folder.empty()) return;
  m_file = a_folder / kPlayerFileName;
  Load();
}

void OnlineBackend::RequireConnection() const {
  // Without a network object the services count as reachable.
  if (m_network && m_network->InternetReachability() == NetworkReachability::NotReachable) {
    throw OnlineServiceError(OnlineErrorCode::NoConnection, "The online services cannot be reached: there is no network connection.");
  }
}

const OnlineAccount& OnlineBackend::CreateAccount() {
  m_state.account = OnlineAccount{FreshPlayerId(), {}, UtcNowText()};
  Store();
  return *m_state.account;
}

void OnlineBackend::SetPlayerName(const std::string& a_name) {
  if (!m_state.account) return;
  m_state.account->playerName = a_name;
  Store();
}

const BoardScore* OnlineBackend::ScoreOf(const std::string& a_board) const {
  const auto it = m_state.scores.find(a_board);
  return it == m_state.scores.end() ? nullptr : &it->second;
}

void OnlineBackend::SetScore(const std::string& a_board, BoardScore a_score) {
  // A time filled in by the caller is overwritten. Scores are not compared here: keeping the best
  // one is up to the caller, as AddScore does.
  a_score.updated = UtcNowText();
  m_state.scores[a_board] = std::move(a_score);
  Store();
}

std::vector<LeaderboardEntry> OnlineBackend::RankedBoard(const std::string& a_board, bool a_includeMetadata) const {
  const std::string playerId = m_state.account ? m_state.account->playerId : std::string();
  std::vector<LeaderboardEntry> entries;
  for (const Rival& rival : m_rivals.Of(a_board)) {
    // Without an account playerId is empty and matches nobody, since fixture ids are non-empty.
    if (rival.playerId == playerId) continue;  // the player's own score is the one kept here
    entries.push_back({rival.playerId, rival.playerName, 0, rival.score, a_includeMetadata ? rival.metadata : std::nullopt});
  }
  const BoardScore* own = ScoreOf(a_board);
  if (m_state.account && own) {
    std::optional<std::string> metadata;
    if (a_includeMetadata && own->metadata) metadata = own->metadata->dump();
    entries.push_back({playerId, m_state.account->playerName, 0, own->score, std::move(metadata)});
  }
  // The player was appended last, so the stable sort leaves them behind rivals with an equal
  // score: rivals 100, 20, 60, 80 and an own 60 become 100, 80, 60, own 60, 20, numbered 0 to 4
  // below.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LeaderboardEntry& a_a, const LeaderboardEntry& a_b) { return a_a.score > a_b.score; });
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<std::int32_t>(i);
  return entries;
}

void OnlineBackend::Load() {
  std::ifstream in(m_file, std::ios::binary);
  if (!in) {
    std::error_code error;
    // A missing file is the normal first run and stays silent; one that exists but does not open
    // is logged.
    if (std::filesystem::exists(m_file, error)) {
      engine::Log::Error(fmt::format("The online player file {} cannot be opened; starting without it.", m_file.string()));
    }
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Closed before the rename below, which some platforms refuse for an open file.
  in.close();
  std::string reason;
  if (std::optional<OnlineState> state = ReadOnlineState(text.str(), &reason)) {
    m_state = std::move(*state);
    return;
  }
  // Moving the file away keeps its content from being overwritten by the next Store.
  std::filesystem::path aside = m_file;
  aside += ".unreadable";
  std::error_code error;
  std::filesystem::rename(m_file, aside, error);
  engine::Log::Error(fmt::format("The online player file {} cannot be read ({}); {}, and the player starts without an account.",
                                 m_file.string(), reason,
                                 error ? "it could not be moved aside: " + error.message() : "it is kept as " + aside.string()));
}

void OnlineBackend::Store() {
  if (m_file.empty()) return;
  std::string reason;
  if (WriteWholeFile(m_file, WriteOnlineState(m_state), &reason)) {
    m_writeFailed = false;
    return;
  }
  // One message per streak of failures: a successful write clears the flag, so a later failure is
  // logged again.
  if (!m_writeFailed) {
    engine::Log::Error(fmt::format("The online player file {} cannot be written ({}); the account lives in memory until it can.",
                                   m_file.string(), reason));
  }
  m_writeFailed = true;
}

}  // namespace services
