#pragma once
// BoardRivals: the other players on the online stand-in's boards. They come from a fixture
// file, a JSON object of board ids, each with its players in any order:
//   {"leaderboard_0": [{"playerId": "p1", "playerName": "Ann#1234", "score": 120,
//                       "metadata": {"lvl": 7}}]}
// ("metadata" is optional; a text is taken as the JSON text itself). Without a fixture,
// every board has the same generated players.
//
// Rules: a fixture that cannot be read, or that breaks the form (every player needs a
// non-empty id, a name and a finite score), is logged as an error once and gives boards
// without other players. Nothing in the log repeats the players' names.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct Rival {
  std::string playerId;
  std::string playerName;
  double score = 0.0;
  std::optional<std::string> metadata;  // JSON text
};

using RivalBoards = std::map<std::string, std::vector<Rival>>;

// None, with the fault in o_error, unless the text is in the fixture form above.
std::optional<RivalBoards> ParseRivals(std::string_view a_text, std::string* o_error);
// a_count players with ids "rival-01" on, names with a "#" tag, scores 12 apart from
// 12 · a_count down to 12, and metadata {"lvl": 1 + score / 10, "maxMergeObjectLevel":
// score / 4 within 1 to 60} (none for a count of 0 or less).
std::vector<Rival> GenerateRivals(int a_count);

class BoardRivals {
 public:
  // An empty a_fixture gives every board a_generated players.
  BoardRivals(const std::filesystem::path& a_fixture, int a_generated);

  // The other players of a board, in the fixture's order.
  const std::vector<Rival>& Of(const std::string& a_board) const;

 private:
  bool m_fromFixture = false;
  RivalBoards m_boards;
  std::vector<Rival> m_generated;
};

}  // namespace services
