/*
 * Checks the JSON form of the player's state from both sides: a written state reads back with the
 * same values, and malformed text gives no state but an exact fault message.
 */
#include "platform/services/leaderboard/online_state.h"

#include <gmock/gmock.h>

#include <string>

namespace services {
namespace {

TEST(OnlineStateTest, TheFileFormKeepsNamesAndMetadataExactly) {
  OnlineState state;
  state.account = OnlineAccount{"abc123", "Zoë#77 \"quoted\"", "2024-01-01T00:00:00Z"};
  // The inner {nullptr} makes an array holding one null, not a plain null, as the dump expected
  // below shows.
  nlohmann::ordered_json metadata = {{"lvl", 3}, {"maxMergeObjectLevel", 12}, {"forgeItems", {nullptr}}};
  state.scores["leaderboard_0"] = BoardScore{57.0, metadata, "2024-01-02T00:00:00Z"};
  state.scores["plain"] = BoardScore{1.5, std::nullopt, ""};

  std::string error;
  const std::optional<OnlineState> read = ReadOnlineState(WriteOnlineState(state), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_TRUE(read->account);
  EXPECT_EQ(read->account->playerName, "Zoë#77 \"quoted\"");
  EXPECT_EQ(read->account->playerId, "abc123");
  const BoardScore& board = read->scores.at("leaderboard_0");
  EXPECT_EQ(board.score, 57.0);
  ASSERT_TRUE(board.metadata);
  // Comparing the dumped text also checks the key order, which a lookup by key would miss.
  EXPECT_EQ(board.metadata->dump(), R"({"lvl":3,"maxMergeObjectLevel":12,"forgeItems":[null]})") << "keys in the order sent";
  EXPECT_FALSE(read->scores.at("plain").metadata);
  EXPECT_FALSE(ReadOnlineState("{}", nullptr)->account) << "no account before the first sign-in";
}

// Each text breaks one rule, and the expected fault names the full path: a score given as the text
// "57" on board b is reported as scores.b.score.
TEST(OnlineStateTest, BrokenFilesAreRefusedWithTheirFault) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"not json", "the text is not a JSON object"},
      {R"({"account": "abc"})", "account must be an object"},
      {R"({"account": {"playerName": "A"}})", "account.playerId is missing"},
      {R"({"account": {"playerId": 5}})", "account.playerId must be a text"},
      {R"({"scores": []})", "scores must be an object"},
      {R"({"scores": {"b": {"metadata": {}}}})", "scores.b.score is missing"},
      {R"({"scores": {"b": {"score": "57"}}})", "scores.b.score must be a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ReadOnlineState(c.text, &error));
    EXPECT_EQ(error, c.fault);
  }
}

}  // namespace
}  // namespace services
