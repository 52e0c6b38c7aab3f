/*
 * Checks the leaderboard requests through Services, with a rivals file written to the test's
 * folder. NewRun starts the services with the given settings, and SignIn has to follow it, since a
 * new run begins signed out. Await gives a request's result and FailureOf its error code. The
 * player's file stays in the folder across a NewRun, so a score added in one run is still there in
 * the next.
 */
#include "platform/services/leaderboard/online_leaderboards.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/clock/date_text.h"
#include "platform/services/testing/online_test.h"

namespace services {
namespace {

using ::testing::ElementsAre;

constexpr const char* kBoard = "leaderboard_0";

// Four other players; Bo and the player may tie at 60.
constexpr const char* kRivals = R"({
  "leaderboard_0": [
    {"playerId": "p-ann", "playerName": "Ann#1234", "score": 100, "metadata": {"lvl": 9}},
    {"playerId": "p-cy", "playerName": "Cy", "score": 20},
    {"playerId": "p-bo", "playerName": "Bo", "score": 60, "metadata": "{\"lvl\":4}"},
    {"playerId": "p-di", "playerName": "Di", "score": 80}
  ],
  "other_board": [{"playerId": "p-eve", "playerName": "Eve", "score": 1}]
})";

// Each test starts signed in, with the rivals above and no score of the player's own.
class OnlineLeaderboardsTest : public testing::OnlineTest {
 protected:
  OnlineLeaderboardsTest() {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // NewRun makes the backend, which takes the fixture in its constructor.
    std::ofstream(Folder() / "rivals.json") << kRivals;
    NewRun(WithRivals());
    SignIn();
  }

  ServicesSettings WithRivals() const {
    ServicesSettings settings = Settings();
    settings.online.rivalsFile = Folder() / "rivals.json";
    return settings;
  }

  // "name:score@rank" of each entry.
  static std::vector<std::string> Places(const std::vector<LeaderboardEntry>& a_entries) {
    std::vector<std::string> places;
    for (const LeaderboardEntry& entry : a_entries) {
      // The player's own entry is told by its id and shown as "me", so the expected texts need no
      // account name. The cast to int drops a fraction; the scores used here are whole.
      const std::string name = entry.playerId == Services::SignIn().PlayerId() ? "me" : entry.playerName;
      places.push_back(name + ":" + std::to_string(static_cast<int>(entry.score)) + "@" + std::to_string(entry.rank));
    }
    return places;
  }

  LeaderboardEntry Add(double a_score, std::optional<nlohmann::ordered_json> a_metadata = std::nullopt) {
    return Await(Services::Leaderboards().AddPlayerScore(kBoard, a_score, {a_metadata}));
  }

  std::vector<std::string> Top(int a_offset, int a_limit) {
    return Places(Await(Services::Leaderboards().GetScores(kBoard, {a_offset, a_limit, false})).results);
  }
};

TEST_F(OnlineLeaderboardsTest, ThePlayerIsRankedAmongTheOthersWithTheMetadataAsSent) {
  // The keys are not in alphabetical order, so the exact text expected below would also fail if a
  // JSON type that sorts its keys got into the path.
  nlohmann::ordered_json metadata = {{"lvl", 3}, {"maxMergeObjectLevel", 12}, {"forgeItems", {nullptr, nullptr}}};
  const LeaderboardEntry own = Add(60, metadata);
  EXPECT_EQ(own.rank, 3) << "after Bo, who had 60 first";
  EXPECT_EQ(own.score, 60.0);
  EXPECT_EQ(own.metadata, std::optional<std::string>(R"({"lvl":3,"maxMergeObjectLevel":12,"forgeItems":[null,null]})"));

  EXPECT_THAT(Top(0, 10), ElementsAre("Ann#1234:100@0", "Di:80@1", "Bo:60@2", "me:60@3", "Cy:20@4"));
  // A page of 2 still reports a total of 5: four rivals and the player.
  const LeaderboardPage page = Await(Services::Leaderboards().GetScores(kBoard, {0, 2, true}));
  EXPECT_EQ(page.total, 5);
  ASSERT_EQ(page.results.size(), 2u);
  EXPECT_EQ(page.results[0].metadata, std::optional<std::string>(R"({"lvl":9})"));
  EXPECT_EQ(page.results[1].metadata, std::nullopt) << "Di sent none";
  EXPECT_EQ(Await(Services::Leaderboards().GetScores(kBoard, {0, 10, false})).results[0].metadata, std::nullopt)
      << "metadata only when asked for";
}

TEST_F(OnlineLeaderboardsTest, PagesAndRangesStopAtTheEndsOfTheBoard) {
  Add(60);
  EXPECT_THAT(Top(3, 10), ElementsAre("me:60@3", "Cy:20@4"));
  // Five entries hold ranks 0 to 4, so offset 5 is the first one past the end.
  EXPECT_THAT(Top(5, 10), ElementsAre());
  // The largest int for both values checks that clamping the offset and the limit does not
  // overflow.
  EXPECT_THAT(Top(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), ElementsAre());
  EXPECT_THAT(Top(1, 0), ElementsAre());

  const auto range = [this](int a_limit) {
    return Places(Await(Services::Leaderboards().GetPlayerRange(kBoard, {a_limit, false})).results);
  };
  // The player is at rank 3, so one neighbour on each side just reaches the last entry.
  EXPECT_THAT(range(1), ElementsAre("Bo:60@2", "me:60@3", "Cy:20@4"));
  EXPECT_THAT(range(0), ElementsAre("me:60@3"));
  // At rank 0 there is nobody above, so a limit of 2 gives three entries instead of five.
  Add(150);
  EXPECT_THAT(range(2), ElementsAre("me:150@0", "Ann#1234:100@1", "Di:80@2"));
}

TEST_F(OnlineLeaderboardsTest, TheBestScoreStaysAndOutlivesTheRun) {
  Add(70, nlohmann::ordered_json{{"lvl", 1}});
  const LeaderboardEntry lower = Add(30, nlohmann::ordered_json{{"lvl", 2}});
  EXPECT_EQ(lower.score, 70.0) << "a lower score changes nothing";
  EXPECT_EQ(lower.metadata, std::optional<std::string>(R"({"lvl":1})"));
  const LeaderboardEntry equal = Add(70, nlohmann::ordered_json{{"lvl", 5}});
  EXPECT_EQ(equal.metadata, std::optional<std::string>(R"({"lvl":5})")) << "an equal score brings its metadata";
  // Built the same way as the backend's own time text, so the two can be compared as strings after
  // the restart.
  const std::string stored = engine::ToIsoText(m_clock.UtcNow(), engine::IsoFraction::Trimmed);

  // A new backend on the same folder has to load the account and the score from the player's file.
  NewRun(WithRivals());
  SignIn();
  // With 70 the player is at rank 2, just outside this page; the range below, with limit 0, gives
  // that entry alone.
  EXPECT_THAT(Top(0, 2), ElementsAre("Ann#1234:100@0", "Di:80@1"));
  const LeaderboardRange range = Await(Services::Leaderboards().GetPlayerRange(kBoard, {0, true}));
  ASSERT_EQ(range.results.size(), 1u);
  EXPECT_EQ(range.results[0].score, 70.0);
  EXPECT_EQ(range.results[0].metadata, std::optional<std::string>(R"({"lvl":5})"));
  EXPECT_EQ(Services::OnlineServer().ScoreOf(kBoard)->updated, stored) << "when the best score was stored";
  EXPECT_THAT(Places(Await(Services::Leaderboards().GetScores("other_board", {0, 10, false})).results),
              ElementsAre("Eve:1@0"))
      << "each board has its own players";
}

TEST_F(OnlineLeaderboardsTest, BadOrUnanswerableRequestsFailWithTheirReason) {
  const double nan = std::nan("");
  // These helpers return a closure that sends the request when called; [=] copies the arguments
  // into it.
  const auto add = [](std::string a_board, double a_score, std::optional<nlohmann::ordered_json> a_metadata = std::nullopt) {
    return [=] { return Services::Leaderboards().AddPlayerScore(a_board, a_score, {a_metadata}); };
  };
  const auto range = [](int a_limit) { return [=] { return Services::Leaderboards().GetPlayerRange(kBoard, {a_limit, true}); }; };
  const auto scores = [](int a_offset, int a_limit) {
    return [=] { return Services::Leaderboards().GetScores(kBoard, {a_offset, a_limit, true}); };
  };
  // Has to come before Add(10), after which the player has an entry to find.
  EXPECT_EQ(FailureOf(range(5)()), OnlineErrorCode::EntryNotFound) << "no score yet";
  EXPECT_EQ(FailureOf(add(kBoard, nan)()), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(FailureOf(add(kBoard, std::numeric_limits<double>::infinity())()), OnlineErrorCode::InvalidArgument);
  // 0xC3 opens a two-byte UTF-8 sequence, and nothing follows it here.
  EXPECT_EQ(FailureOf(add(kBoard, 10, nlohmann::ordered_json{{"name", "\xC3"}})()), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(FailureOf(add("", 10)()), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(Services::OnlineServer().ScoreOf(kBoard), nullptr) << "refused scores are not kept";
  // With a valid score stored, the failures below come from the negative arguments and not from a
  // missing entry.
  Add(10);
  EXPECT_EQ(FailureOf(range(-1)()), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(FailureOf(scores(-1, 10)()), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(FailureOf(scores(0, -1)()), OnlineErrorCode::InvalidArgument);

  // Takes effect in the running services, as RequireConnection asks the network on each request.
  // The 90 would beat the stored 10, so the 10 read at the end shows that nothing was stored while
  // offline.
  Services::Net().Settings().reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(FailureOf(add(kBoard, 90)()), OnlineErrorCode::NoConnection);
  EXPECT_EQ(FailureOf(range(5)()), OnlineErrorCode::NoConnection);
  EXPECT_EQ(FailureOf(scores(0, 10)()), OnlineErrorCode::NoConnection);
  EXPECT_EQ(Services::OnlineServer().ScoreOf(kBoard)->score, 10.0);

  ServicesSettings settings = WithRivals();
  settings.online.addScore.failures = 1;
  settings.online.playerRange.answers = false;
  NewRun(settings);
  // Refused before the failure counter, so the one configured failure is still due after SignIn:
  // the next add fails and the one after it succeeds.
  EXPECT_EQ(FailureOf(add(kBoard, 90)()), OnlineErrorCode::NotSignedIn) << "a new run signs in again";
  SignIn();
  EXPECT_EQ(FailureOf(add(kBoard, 90)()), OnlineErrorCode::Unavailable) << "the first attempt fails as configured";
  EXPECT_EQ(Add(90).score, 90.0);
  // With answers set to false the task stays unfinished, so Settle gives false.
  const engine::Task<LeaderboardRange> hanging = range(5)();
  EXPECT_FALSE(Settle(hanging));
}

TEST_F(OnlineLeaderboardsTest, FixturesThatBreakTheFormLeaveTheBoardsWithoutOthers) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"leaderboard_0": {"playerId": "a"}})", "leaderboard_0 must be a list of players"},
      {R"({"leaderboard_0": [{"playerName": "A", "score": 1}]})", "leaderboard_0[0].playerId must be a non-empty text"},
      {R"({"leaderboard_0": [{"playerId": "a", "playerName": "A", "score": "1"}]})", "leaderboard_0[0].score must be a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared so that the single error counted below belongs to this case.
    m_log.Clear();
    std::ofstream(Folder() / "bad.json") << c.text;
    ServicesSettings settings = Settings();
    settings.online.rivalsFile = Folder() / "bad.json";
    NewRun(settings);
    // The error is there before any request, because the fixture is read when the backend is made.
    // ASSERT ends the test here if the list is empty, as the next line indexes it.
    ASSERT_EQ(m_log.Errors().size(), 1u);
    EXPECT_THAT(m_log.Errors()[0], ::testing::HasSubstr(c.reason));
    SignIn();
    EXPECT_THAT(Top(0, 10), ElementsAre()) << "the player's score stays from the earlier runs, none was added";
  }
}

TEST_F(OnlineLeaderboardsTest, WithoutAFixtureEveryBoardHasTheGeneratedPlayers) {
  ServicesSettings settings = Settings();
  settings.online.generatedRivals = 3;
  NewRun(settings);
  SignIn();
  // Three generated players start at 12 · 3 = 36 and go down by 12.
  EXPECT_THAT(Top(0, 10), ElementsAre("Ash#1000:36@0", "Bree#1037:24@1", "Cato#1074:12@2"));
  EXPECT_EQ(Await(Services::Leaderboards().GetScores("any", {0, 10, false})).total, 3);
  const LeaderboardPage withRecords = Await(Services::Leaderboards().GetScores("any", {0, 10, true}));
  ASSERT_EQ(withRecords.results.size(), 3u);
  // For a score of 36, lvl is 1 + 36 / 10 = 4 in whole numbers and maxMergeObjectLevel is 36 / 4 =
  // 9; for 12 they are 2 and 3.
  EXPECT_EQ(withRecords.results[0].metadata, std::optional<std::string>(R"({"lvl":4,"maxMergeObjectLevel":9})"));
  EXPECT_EQ(withRecords.results[2].metadata, std::optional<std::string>(R"({"lvl":2,"maxMergeObjectLevel":3})"));
}

}  // namespace
}  // namespace services
