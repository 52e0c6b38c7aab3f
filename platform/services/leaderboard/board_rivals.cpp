/*
 * Supplies the other players of the leaderboards, either read from a JSON fixture or generated.
 * The BoardRivals constructor chooses once and remembers it in m_fromFixture; Of then returns the
 * one generated list for whatever board is asked, or looks the board up in the parsed map.
 * ParseRivals takes all or nothing: the first bad entry ends it with a reason that names the
 * place. A fixture that cannot be used leaves the boards without other players and does not bring
 * back the generated ones.
 */
#include "platform/services/leaderboard/board_rivals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/engine/log/log.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

// Carries a reason from ReadRival up to ParseRivals, which catches it and turns it into an empty
// result.
struct FormError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// a_path is the entry's place in the fixture: an empty id in the third player of a board "weekly"
// gives "weekly[2].playerId must be a non-empty text".
Rival ReadRival(const Json& a_json, const std::string& a_path) {
  if (!a_json.is_object()) throw FormError(a_path + " must be an object");
  Rival rival;
  const auto id = a_json.find("playerId");
  if (id == a_json.end() || !id->is_string() || id->get<std::string>().empty()) {
    throw FormError(a_path + ".playerId must be a non-empty text");
  }
  rival.playerId = id->get<std::string>();
  const auto name = a_json.find("playerName");
  if (name == a_json.end() || !name->is_string()) throw FormError(a_path + ".playerName must be a text");
  rival.playerName = name->get<std::string>();
  const auto score = a_json.find("score");
  if (score == a_json.end() || !score->is_number() || !std::isfinite(score->get<double>())) {
    throw FormError(a_path + ".score must be a finite number");
  }
  rival.score = score->get<double>();
  const auto metadata = a_json.find("metadata");
  if (metadata != a_json.end() && !metadata->is_null()) {
    // A text is kept as it is; another value, such as an object, is kept as its compact JSON text,
    // with keys in the order of the file. Null counts as absent.
    rival.metadata = metadata->is_string() ? metadata->get<std::string>() : metadata->dump();
  }
  return rival;
}

}  // namespace

std::optional<RivalBoards> ParseRivals(std::string_view a_text, std::string* o_error) {
  // The false turns off the parser's exceptions: broken text comes back as a discarded value,
  // which the first check below reports like any other problem.
  const Json root = Json::parse(a_text, nullptr, false);
  try {
    if (root.is_discarded() || !root.is_object()) throw FormError("the text is not a JSON object");
    RivalBoards boards;
    for (const auto& [board, players] : root.items()) {
      if (!players.is_array()) throw FormError(board + " must be a list of players");
      std::vector<Rival>& rivals = boards[board];
      for (std::size_t i = 0; i < players.size(); ++i) rivals.push_back(ReadRival(players[i], fmt::format("{}[{}]", board, i)));
    }
    return boards;
  } catch (const FormError& a_error) {
    if (o_error) *o_error = a_error.what();
    return std::nullopt;
  }
}

std::vector<Rival> GenerateRivals(int a_count) {
  static constexpr std::array<const char*, 10> kNames = {"Ash", "Bree", "Cato", "Dara", "Emil",
                                                          "Fenn", "Gala", "Hugo", "Iris", "Juno"};
  std::vector<Rival> rivals;
  // Goes from the best player down. For a count of 20 the first is rival-01, Ash#1000, with 240
  // points, the second Bree#1037 with 228, and the last has 12. Names repeat after ten players,
  // but with another number: the eleventh is Ash#1370. A count of zero gives an empty list.
  for (int i = 0; i < a_count; ++i) {
    Rival rival;
    rival.playerId = fmt::format("rival-{:02}", i + 1);
    rival.playerName = fmt::format("{}#{:04}", kNames[static_cast<std::size_t>(i) % kNames.size()], 1000 + (i * 37) % 9000);
    rival.score = 12.0 * (a_count - i);
    // A record like the one the game uploads, so that their rows show a level and a gun.
    const int best = 12 * (a_count - i);
    // A best of 240 gives lvl 25 and maxMergeObjectLevel 60, and a best of 12 gives 2 and 3; the
    // clamp holds the second value at 60 for higher scores. Doubled braces are how fmt writes a
    // literal one.
    rival.metadata = fmt::format(R"({{"lvl":{},"maxMergeObjectLevel":{}}})", 1 + best / 10, std::clamp(best / 4, 1, 60));
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

BoardRivals::BoardRivals(const std::filesystem::path& a_fixture, int a_generated) {
  if (a_fixture.empty()) {
    m_generated = GenerateRivals(a_generated);
    return;
  }
  m_fromFixture = true;
  std::ifstream in(a_fixture, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Stays as the reason when the file does not open, since ParseRivals is then not called; a
  // failed parse overwrites it.
  std::string reason = "it cannot be opened";
  std::optional<RivalBoards> boards = in ? ParseRivals(text.str(), &reason) : std::nullopt;
  if (!boards) {
    engine::Log::Error(fmt::format("The leaderboard fixture {} cannot be used ({}); the boards have no other players.",
                                   a_fixture.string(), reason));
    return;
  }
  m_boards = std::move(*boards);
}

const std::vector<Rival>& BoardRivals::Of(const std::string& a_board) const {
  if (!m_fromFixture) return m_generated;
  // Static because a reference is returned: boards missing from the fixture, and every board after
  // an unusable fixture, share this empty list.
  static const std::vector<Rival> kNone;
  const auto it = m_boards.find(a_board);
  return it == m_boards.end() ? kNone : it->second;
}

}  // namespace services
