/*
 * Turns the player's stored state into JSON text and back. Writing builds the tree by hand, with
 * the keys in a fixed order. Reading walks the parsed tree through small helpers that throw
 * FormError with the path of the bad value, and ReadOnlineState turns the first such error into an
 * empty result and a message.
 */
#include "platform/services/leaderboard/online_state.h"

#include <cmath>
#include <stdexcept>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

struct FormError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const Json& Member(const Json& a_object, const char* a_key, const std::string& a_path) {
  const auto it = a_object.find(a_key);
  if (it == a_object.end()) throw FormError(a_path + "." + a_key + " is missing");
  return *it;
}

// An optional key may be absent and then reads as empty, but one that is present must hold a
// string, so null is refused as well.
std::string Text(const Json& a_object, const char* a_key, const std::string& a_path, bool a_required) {
  const auto it = a_object.find(a_key);
  if (it == a_object.end()) {
    if (a_required) throw FormError(a_path + "." + a_key + " is missing");
    return {};
  }
  if (!it->is_string()) throw FormError(a_path + "." + a_key + " must be a text");
  return it->get<std::string>();
}

OnlineAccount ReadAccount(const Json& a_json) {
  if (!a_json.is_object()) throw FormError("account must be an object");
  OnlineAccount account;
  account.playerId = Text(a_json, "playerId", "account", true);
  if (account.playerId.empty()) throw FormError("account.playerId is empty");
  account.playerName = Text(a_json, "playerName", "account", false);
  account.created = Text(a_json, "created", "account", false);
  return account;
}

BoardScore ReadScore(const Json& a_json, const std::string& a_path) {
  if (!a_json.is_object()) throw FormError(a_path + " must be an object");
  const Json& score = Member(a_json, "score", a_path);
  // The type is tested first because get<double> on a text throws the JSON library's own error,
  // which ReadOnlineState does not catch.
  if (!score.is_number() || !std::isfinite(score.get<double>())) throw FormError(a_path + ".score must be a finite number");
  BoardScore board;
  board.score = score.get<double>();
  const auto metadata = a_json.find("metadata");
  // Null counts as absent, so metadata that was itself JSON null is written as null but comes back
  // as none.
  if (metadata != a_json.end() && !metadata->is_null()) board.metadata = *metadata;
  board.updated = Text(a_json, "updated", a_path, false);
  return board;
}

}  // namespace

std::string WriteOnlineState(const OnlineState& a_state) {
  Json root = Json::object();
  if (a_state.account) {
    root["account"] = {{"playerId", a_state.account->playerId},
                       {"playerName", a_state.account->playerName},
                       {"created", a_state.account->created}};
  }
  Json scores = Json::object();
  for (const auto& [board, score] : a_state.scores) {
    Json entry = {{"score", score.score}};
    if (score.metadata) entry["metadata"] = *score.metadata;
    entry["updated"] = score.updated;
    scores[board] = std::move(entry);
  }
  root["scores"] = std::move(scores);
  // dump throws on strings that are not UTF-8, so the state must hold checked text;
  // PlayerSignIn::SetName checks names for this.
  return root.dump(2) + "\n";
}

std::optional<OnlineState> ReadOnlineState(std::string_view a_text, std::string* o_error) {
  // The last argument turns parse exceptions off: broken text gives a discarded value, which the
  // first check below refuses.
  const Json root = Json::parse(a_text, nullptr, false);
  try {
    if (root.is_discarded() || !root.is_object()) throw FormError("the text is not a JSON object");
    OnlineState state;
    const auto account = root.find("account");
    if (account != root.end() && !account->is_null()) state.account = ReadAccount(*account);
    const auto scores = root.find("scores");
    if (scores != root.end()) {
      if (!scores->is_object()) throw FormError("scores must be an object");
      for (const auto& [board, score] : scores->items()) state.scores[board] = ReadScore(score, "scores." + board);
    }
    return state;
  } catch (const FormError& a_error) {
    if (o_error) *o_error = a_error.what();
    return std::nullopt;
  }
}

}  // namespace services
