#pragma once
// OnlineState: what the online stand-in keeps for the player of this device: the anonymous
// account and the player's score on each board. Its JSON file form is written for people to
// read:
//   {"account": {"playerId": "...", "playerName": "...", "created": "2024-01-01T00:00:00Z"},
//    "scores": {"leaderboard_0": {"score": 58, "metadata": {...}, "updated": "..."}}}
// "account" is absent before the first sign-in; a name is kept exactly as the player gave it;
// "metadata" is absent when none was sent.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct OnlineAccount {
  std::string playerId;
  std::string playerName;  // empty until one is set
  std::string created;     // ISO 8601, UTC
};

struct BoardScore {
  double score = 0.0;
  std::optional<nlohmann::ordered_json> metadata;
  std::string updated;  // ISO 8601, UTC
};

struct OnlineState {
  std::optional<OnlineAccount> account;
  std::map<std::string, BoardScore> scores;  // by board id
};

std::string WriteOnlineState(const OnlineState& a_state);
// None, with the fault in o_error, unless the text is a state in the form above: an account
// with a non-empty id, and every score a finite number. Keys the form lacks are ignored.
std::optional<OnlineState> ReadOnlineState(std::string_view a_text, std::string* o_error);

}  // namespace services
