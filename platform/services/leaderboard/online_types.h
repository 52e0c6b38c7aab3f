#pragma once
// The requests, answers and errors of the online game-services stand-in: the platform's
// initialisation, the anonymous sign-in and the leaderboards (online_platform.h,
// player_sign_in.h, online_leaderboards.h).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

enum class OnlineErrorCode {
  NoConnection,     // the network is not reachable
  NotInitialized,   // the platform was not initialised first
  NotSignedIn,      // the request needs a signed-in player
  AccountNotFound,  // an anonymous sign-in without an account on the device, and none may be made
  EntryNotFound,    // the player has no score on the board
  InvalidArgument,  // the request itself is wrong (the message says how)
  Unavailable,      // the service failed as configured
};

// What a failed online request carries: the task faults with it, and the sign-in's failure
// event hands it over. The message is meant for the log and never holds player-entered text.
class OnlineServiceError : public std::runtime_error {
 public:
  OnlineServiceError(OnlineErrorCode a_code, const std::string& a_message) : std::runtime_error(a_message), m_code(a_code) {}
  OnlineErrorCode Code() const { return m_code; }

 private:
  OnlineErrorCode m_code;
};

enum class PlatformState { Uninitialized, Initializing, Initialized };

struct PlatformOptions {
  std::string environment;  // must not be empty
};

struct SignInOptions {
  bool createAccount = false;  // make an anonymous account when the device has none
};

struct AddScoreOptions {
  // Stored with the score and handed back as JSON text, keys in the order given.
  std::optional<nlohmann::ordered_json> metadata;
};

struct PlayerRangeOptions {
  int rangeLimit = 5;  // entries on each side of the player, 0 or more
  bool includeMetadata = false;
};

struct ScoresOptions {
  int offset = 0;  // 0 or more
  int limit = 10;  // 0 or more
  bool includeMetadata = false;
};

// One place on a board.
struct LeaderboardEntry {
  std::string playerId;
  std::string playerName;  // as the player gave it
  std::int32_t rank = 0;   // 0 for the first place
  double score = 0.0;
  std::optional<std::string> metadata;  // JSON text; none when absent or not asked for

  bool operator==(const LeaderboardEntry&) const = default;
};

// The player's neighbours and the player, in rank order.
struct LeaderboardRange {
  std::vector<LeaderboardEntry> results;
};

// Entries of a board from its top, in rank order.
struct LeaderboardPage {
  int offset = 0;
  int limit = 0;
  int total = 0;  // entries on the whole board
  std::vector<LeaderboardEntry> results;
};

}  // namespace services
