/*
 * Runs the real leaderboard controller against the quick online services and checks which requests
 * it sends, which events it raises and what it keeps between them. Start puts the controller into
 * a playing mode, SignIn signs a player in, and the tests then raise stage completions or call the
 * controller directly. Answers take frames to arrive, so a test runs Answer or Settle before it
 * reads the request counters and the recorded events, while Wait moves only the clock to let a
 * cooldown pass. One test needs no mode at all: it feeds damaged text to the metadata reader.
 */
#include "game/progression/leaderboard/leaderboard_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"
#include "game/progression/leaderboard/leaderboard_metadata.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/services/services.h"
#include "platform/services/testing/services_scope.h"
#include "publisher/setup/auth_service_object.h"

namespace game {
namespace {

using Ferrule::Item;
using services::Services;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// Has to equal LeaderboardController::LEADERBOARD_ID, because BoardScore and the metadata test
// look up on the server what the controller uploaded there.
constexpr char kBoard[] = "leaderboard_0";

// Six other players on the board with scores 72, 60, 48, 36, 24 and 12.
services::ServicesSettings BoardOfSix() {
  services::ServicesSettings settings = services::testing::ServicesScope::Quick();
  settings.online.generatedRivals = 6;
  return settings;
}

// The mode with the game's leaderboard controller in place of the fake, quick online
// services and a wall clock that moves with the frames.
class LeaderboardTest : public testing::GameCoreTest {
 protected:
  // The services are configured before the mode is built, so the controller begins play with these
  // settings in place. The fixture's fake leaderboard is destroyed first, so that the real
  // controller takes its place under the mode's object. The three handlers are added before play
  // begins, so no event of a run is missed by m_ranges, m_tops or m_names.
  void Start(const services::ServicesSettings& a_settings = BoardOfSix()) {
    Services::Configure(a_settings);
    BuildMode();
    engine::Destroy(m_fakes.leaderboard.Get(), true);
    m_board = engine::SceneObject::Create("Leaderboard", &m_mode->Owner())->AddComponent<LeaderboardController>();
    m_board->e_onPlayerRangeUpdated.Add(m_board.Get(), 1, [this](const services::LeaderboardRange& a_range) {
      m_ranges.push_back(a_range);
    });
    m_board->e_onTopLeaderboardUpdated.Add(m_board.Get(), 2, [this](const services::LeaderboardPage& a_page) {
      m_tops.push_back(a_page);
    });
    m_board->e_onPlayerNameSet.Add(m_board.Get(), 3, [this](const std::string& a_name) { m_names.push_back(a_name); });
    ASSERT_TRUE(RunUntilPlaying());
  }
  // Initialization has to finish before the sign-in is asked for, and both need frames to
  // complete. Signing in at the service this way starts no fetch in the controller: the first test
  // still counts 0 uploads afterwards, although its device has never uploaded. Tests that want the
  // fetch call TryUpdateLeaderboard or create the auth service object.
  void SignIn() {
    const engine::Task<void> init = Services::GamePlatform().Initialize({"production"});
    Settle([&] { return init.IsDone(); });
    const engine::Task<void> signIn = Services::SignIn().SignInAnonymously({.createAccount = true});
    Settle([&] { return signIn.IsDone(); });
    ASSERT_TRUE(Services::SignIn().IsSignedIn());
  }
  // Frames of 0.1 s with the wall clock, until a_done or 10 s.
  void Settle(const std::function<bool()>& a_done) {
    for (int i = 0; i < 100 && !a_done(); ++i) Run(0.1);
  }
  // Long enough for every quick answer.
  void Answer() { Run(1.0); }
  // The 1e-9 absorbs the rounding of repeated additions: ten times 0.1 adds up to slightly less
  // than 1.0, and without the tolerance Run(1.0) would do an eleventh frame. The clock moves
  // before each frame, so code in that frame already sees the new time.
  void Run(double a_seconds) {
    for (double run = 0.0; run < a_seconds - 1e-9; run += 0.1) {
      m_clock.AdvanceSeconds(0.1);
      Frame(0.1);
    }
  }
  // Moves the wall clock without running a frame, so cooldowns pass in one step while routines and
  // pending answers stay where they are.
  void Wait(double a_seconds) { m_clock.AdvanceSeconds(a_seconds); }
  // Sets the best stage to exactly a_stage. Adding to an item that is already there raises its
  // amount, so an existing one is written directly and Add serves only the first call.
  void SetBest(std::int32_t a_stage) {
    if (Item* best = MainGameMode::Get(Type::STAGE_MAX, Id::COMMON)) {
      best->amount = a_stage;
    } else {
      MainGameMode::Add(Item(Type::STAGE_MAX, Id::COMMON, a_stage));
    }
  }
  // a_num counts from 0, while the controller's limit applies to the shown number, which is one
  // higher: Complete(9) stands for stage 10. The best stage is not changed by this; tests set it
  // with SetBest.
  void Complete(std::int32_t a_num) {
    testing::FakeStage stage(a_num);
    m_fakes.stages->e_onStageComplete.Raise(stage, 1.0);
  }
  // Counts requests rather than successes: an upload that the service fails is counted too, which
  // lets tests tell a failed upload from one that was never sent.
  int Uploads() const { return Services::Leaderboards().AddScoreRequests(); }
  int RangeFetches() const { return Services::Leaderboards().PlayerRangeRequests(); }
  int TopFetches() const { return Services::Leaderboards().ScoresRequests(); }
  // Reads the score from the server's side, independent of the controller's own entry; -1 means
  // that the board holds no score for the player.
  double BoardScore() const {
    const services::BoardScore* score = Services::OnlineServer().ScoreOf(kBoard);
    return score ? score->score : -1.0;
  }

  // The clock is declared before the scope that installs it, because members are destroyed in
  // reverse order: the scope must end while the clock still exists.
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::Ref<LeaderboardController> m_board;
  std::vector<services::LeaderboardRange> m_ranges;
  std::vector<services::LeaderboardPage> m_tops;
  std::vector<std::string> m_names;
};

// Two different numbers are at work here. The completed stage decides whether to upload, and the
// best stage is what gets uploaded: completing 57 (58 as shown) beats the own entry's 57, and the
// score sent is the best stage, 60.
TEST_F(LeaderboardTest, StageCompletionsUploadFromTheTenthStageWhileTheOwnScoreIsLower) {
  Start();
  SignIn();
  SetBest(57);
  Complete(8);
  Answer();
  EXPECT_EQ(Uploads(), 0) << "stage 9 as shown";
  EXPECT_FALSE(LeaderboardController::HasSuccessfulUpload());
  Complete(9);
  Answer();
  ASSERT_EQ(Uploads(), 1) << "stage 10 as shown, no own entry yet";
  ASSERT_TRUE(m_board->MyEntry());
  EXPECT_EQ(m_board->MyEntry()->score, 57.0) << "the best stage is the score";
  EXPECT_TRUE(LeaderboardController::HasSuccessfulUpload());

  // Lets the cooldown of the first upload pass, so that only the comparison with the own score can
  // stop the next two completions.
  Wait(LeaderboardController::DELAY_BETWEEN_UPLOAD_DATA + 1.0);
  Complete(55);
  Complete(56);
  Answer();
  EXPECT_EQ(Uploads(), 1) << "stages 56 and 57 as shown do not beat the own 57";
  SetBest(60);
  Complete(57);
  Answer();
  EXPECT_EQ(Uploads(), 2) << "stage 58 as shown does";
  EXPECT_EQ(BoardScore(), 60.0);
  EXPECT_EQ(m_board->MyEntry()->score, 57.0) << "the own entry waits for the next neighbour fetch";

  Complete(70);
  Answer();
  EXPECT_EQ(Uploads(), 2) << "held back for 120 s";
  Wait(LeaderboardController::DELAY_BETWEEN_UPLOAD_DATA + 1.0);
  Complete(70);
  Answer();
  EXPECT_EQ(Uploads(), 3);
}

// The largest gun level and the equipped gun are given different numbers, 23 and 30, to show that
// the record takes the level from the EQUIPMENT_MAX_LEVEL item. The equipped gun must not show up
// among the forge items either.
TEST_F(LeaderboardTest, TheUploadCarriesTheLevelTheBestGunAndTheSixForgeSlots) {
  Start();
  SignIn();
  SetBest(12);
  // Add raises the present amount, so the difference is added to reach level 7 whatever level the
  // mode started with.
  MainGameMode::Add(Item(Type::PLAYER, Id::LEVEL, 7 - MainGameMode::GetItemAmount(Type::PLAYER, Id::LEVEL)));
  MainGameMode::Add(Item(Type::EQUIPMENT_MAX_LEVEL, Id::MERGE_OBJECT, 23));
  m_fakes.cells->m_equipped[EquipmentData::EType::FORGE_2] = Item(Type::EQUIPMENT, "FORGE_2", 4, 3);
  m_fakes.cells->m_equipped[EquipmentData::EType::FORGE_6] = Item(Type::EQUIPMENT, "FORGE_6", 9, 1);
  m_fakes.cells->m_equipped[EquipmentData::EType::MERGE_OBJECT] = Item(Type::EQUIPMENT, "MERGE_OBJECT", 30, 0);
  Complete(11);
  Answer();
  const services::BoardScore* score = Services::OnlineServer().ScoreOf(kBoard);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->score, 12.0);
  ASSERT_TRUE(score->metadata);
  // Comparing the dumped text checks the order of the keys as well as their values. FORGE_2 and
  // FORGE_6 must stand at indexes 1 and 5, with nulls holding the places of the four empty kinds.
  EXPECT_EQ(score->metadata->dump(),
            R"({"lvl":7,"maxMergeObjectLevel":23,"forgeItems":[null,)"
            R"({"type":"EQUIPMENT","id":"FORGE_2","amount":4,"max":3,"TypeIDPair":"EQUIPMENT_FORGE_2"},null,null,null,)"
            R"({"type":"EQUIPMENT","id":"FORGE_6","amount":9,"max":1,"TypeIDPair":"EQUIPMENT_FORGE_6"}]})");

  const std::optional<LeaderboardMetadata> back = LeaderboardMetadata::FromJsonText(score->metadata->dump());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, LeaderboardMetadata::Current()) << "the window reads back what was sent";
}

TEST(LeaderboardMetadataTest, OtherPlayersDamagedRecordsReadAsFarAsTheyGo) {
  struct Case {
    const char* text;
    bool readable;
    std::int32_t lvl;
    std::int32_t maxMergeObjectLevel;
    std::vector<bool> forgeSlots;  // which of the six slots hold an item
  };
  // Only text that is not a JSON object makes the whole record unreadable; otherwise each bad
  // field falls back on its own. 3.5 is no integer and 99999999999 does not fit 32 bits, so both
  // read as 0, while -2 is kept because no lower limit applies. An item in seventh place is
  // ignored.
  const Case cases[] = {
      {"not json", false, 0, 0, {}},
      {"[1,2]", false, 0, 0, {}},
      {"{}", true, 0, 0, {}},
      {R"({"lvl":"high","maxMergeObjectLevel":3.5})", true, 0, 0, {}},
      {R"({"lvl":99999999999,"maxMergeObjectLevel":-2})", true, 0, -2, {}},
      {R"({"lvl":4,"forgeItems":"none"})", true, 4, 0, {}},
      {R"({"lvl":4,"forgeItems":[{"type":"EQUIPMENT","id":"FORGE_1","amount":2,"max":0},{"type":5},null]})", true, 4, 0,
       {true, false, false}},
      {R"({"forgeItems":[null,null,null,null,null,null,{"type":"EQUIPMENT","id":"FORGE_1","amount":2,"max":0}]})", true, 0, 0,
       {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LeaderboardMetadata> metadata = LeaderboardMetadata::FromJsonText(c.text);
    ASSERT_EQ(metadata.has_value(), c.readable);
    if (!metadata) continue;
    EXPECT_EQ(metadata->lvl, c.lvl);
    EXPECT_EQ(metadata->maxMergeObjectLevel, c.maxMergeObjectLevel);
    for (std::size_t slot = 0; slot < LeaderboardMetadata::kForgeKinds; ++slot) {
      // Slots past the end of a case's list are expected to be empty, so the cases can leave out
      // trailing slots.
      const bool expected = slot < c.forgeSlots.size() && c.forgeSlots[slot];
      EXPECT_EQ(metadata->forgeItems[slot].has_value(), expected) << "slot " << slot;
    }
  }
}

TEST_F(LeaderboardTest, AFailedUploadKeepsTheFlagAndStillHoldsTheNextOneBack) {
  services::ServicesSettings settings = BoardOfSix();
  // The first upload request fails and the later ones are answered normally; the other failure
  // counts in these tests work the same way.
  settings.online.addScore.failures = 1;
  Start(settings);
  SignIn();
  SetBest(15);
  // Drops what start and sign-in logged, so that the single warning counted below belongs to the
  // upload.
  m_log.Clear();
  Complete(12);
  Answer();
  EXPECT_EQ(Uploads(), 1);
  EXPECT_FALSE(m_board->MyEntry());
  EXPECT_FALSE(LeaderboardController::HasSuccessfulUpload());
  EXPECT_EQ(m_log.Texts(engine::LogLevel::Warning).size(), 1u) << "the failure is logged";
  EXPECT_TRUE(m_log.Errors().empty());
  Complete(12);
  Answer();
  EXPECT_EQ(Uploads(), 1) << "held back after a failure too";
  Wait(LeaderboardController::DELAY_BETWEEN_UPLOAD_DATA + 1.0);
  Complete(12);
  Answer();
  EXPECT_EQ(Uploads(), 2);
  EXPECT_TRUE(LeaderboardController::HasSuccessfulUpload());
}

TEST_F(LeaderboardTest, WhileNotSignedInNothingIsSentAndALaterSignInFetchesAfterAFirstUpload) {
  Start();
  SetBest(15);
  Complete(12);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(Uploads() + RangeFetches(), 0);
  EXPECT_FALSE(LeaderboardController::IsUser("")) << "nobody is signed in";

  // The sign-in service starts on its first frame; its success fetches the neighbours, and
  // since this device never uploaded, it uploads first.
  publisher::CreateAuthServiceObject();
  // Waits for the range event itself, since the service object first has to start and sign in, and
  // then an upload and a fetch follow one another.
  Settle([&] { return !m_ranges.empty(); });
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(RangeFetches(), 1);
  ASSERT_EQ(m_ranges.size(), 1u);
  ASSERT_TRUE(m_board->MyEntry());
  EXPECT_TRUE(LeaderboardController::IsUser(m_board->MyEntry()->playerId));
  EXPECT_FALSE(LeaderboardController::IsUser("rival-01"));
  EXPECT_EQ(m_board->MyEntry()->rank, 5) << "score 15 after 72 .. 24";
  EXPECT_EQ(m_board->MyEntry()->score, 15.0);
  EXPECT_EQ(TopFetches(), 0) << "the sixth place sees the top in its range";
}

// The upload that precedes a first fetch ignores the 120 s wait: no time is skipped between the
// completion and the fetch, yet a second request goes out. With two failures set, the third upload
// is the first to succeed, and only then is the range asked for.
TEST_F(LeaderboardTest, TheFirstFetchOnADeviceThatNeverUploadedUploadsEvenRightAfterAFailedUpload) {
  services::ServicesSettings settings = BoardOfSix();
  settings.online.addScore.failures = 2;
  Start(settings);
  SignIn();
  SetBest(15);
  Complete(12);
  Answer();
  ASSERT_EQ(Uploads(), 1);
  // The upload before the fetch fails too: nothing is fetched and nothing is held back.
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(Uploads(), 2);
  EXPECT_EQ(RangeFetches(), 0);
  EXPECT_TRUE(m_ranges.empty());
  EXPECT_TRUE(m_board->IsUpdateCooldownElapsed());
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(Uploads(), 3);
  EXPECT_EQ(RangeFetches(), 1);
  EXPECT_EQ(m_ranges.size(), 1u);
  // Once an upload has succeeded, fetches go straight to the range.
  Wait(LeaderboardController::DELAY_BETWEEN_UPDATE + 1.0);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(Uploads(), 3);
  EXPECT_EQ(RangeFetches(), 2);
}

TEST_F(LeaderboardTest, NeighbourFetchesWaitTwoMinutesAfterASuccessOnly) {
  services::ServicesSettings settings = BoardOfSix();
  settings.online.playerRange.failures = 1;
  Start(settings);
  SignIn();
  SetBest(30);
  // This device has never uploaded, so an upload comes first. It succeeds and fills MyEntry even
  // though the range fetch after it fails.
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(RangeFetches(), 1);
  EXPECT_TRUE(m_ranges.empty()) << "the first fetch failed";
  EXPECT_TRUE(m_board->IsUpdateCooldownElapsed());
  EXPECT_TRUE(m_board->MyEntry()) << "from the upload before it";

  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(RangeFetches(), 2);
  ASSERT_EQ(m_ranges.size(), 1u);
  // With 30 the player stands behind 72, 60, 48 and 36, so the range holds four entries before,
  // the player, and two after: 7.
  EXPECT_EQ(m_ranges[0].results.size(), 7u) << "the player and the six others, up to five on each side";
  EXPECT_FALSE(m_board->IsUpdateCooldownElapsed());
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(RangeFetches(), 2);
  // Between one and two seconds have run since the success, so these 118 s bring the age to just
  // under the limit of 120 s. The answer time and the 2 s below then carry it past the limit.
  Wait(LeaderboardController::DELAY_BETWEEN_UPDATE - 2.0);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(RangeFetches(), 2) << "still within 120 s";
  Wait(2.0);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(RangeFetches(), 3);
}

// A score of 10 lies below all six others and gives rank 6, one past TOP_PLACES; 20 lies below
// five of them and gives rank 5, whose range already reaches up to rank 0.
TEST_F(LeaderboardTest, OnlyPlayersBelowTheSixthPlaceFetchTheTopAndAtMostOnceAnHour) {
  struct Case {
    std::int32_t best;
    std::int32_t rank;
    int topFetches;
  };
  for (const Case c : {Case{10, 6, 1}, Case{20, 5, 0}}) {
    SCOPED_TRACE(c.best);
    // A fresh board, and a device that never uploaded to it.
    Services::Configure(BoardOfSix());
    // The flag is stored outside the controller, so a new controller would still see the success
    // of the previous round and would not upload to the new board first.
    LeaderboardController::SetHasSuccessfulUpload(false);
    m_tops.clear();
    if (!m_mode) Start();
    // A new controller begins with its times at the minimum, so the cooldowns of the previous
    // round do not hold back this one.
    engine::Destroy(m_board.Get(), true);
    m_board = engine::SceneObject::Create("Leaderboard")->AddComponent<LeaderboardController>();
    m_board->e_onTopLeaderboardUpdated.Add(m_board.Get(), 2, [this](const services::LeaderboardPage& a_page) {
      m_tops.push_back(a_page);
    });
    SignIn();
    SetBest(c.best);
    m_board->TryUpdateLeaderboard();
    Answer();
    ASSERT_TRUE(m_board->MyEntry());
    EXPECT_EQ(m_board->MyEntry()->rank, c.rank);
    // A negative place makes the controller use the rank of its own entry, which the fetch has
    // just filled.
    EXPECT_EQ(m_board->NeedsToAskTopLeadersDueToPlace(-1), c.topFetches > 0);
    EXPECT_EQ(TopFetches(), c.topFetches);
    ASSERT_EQ(m_tops.size(), static_cast<std::size_t>(c.topFetches));
    if (c.topFetches == 0) continue;
    // The board has only seven players, so the top page stays below its limit of ten.
    EXPECT_EQ(m_tops[0].results.size(), 7u);
    EXPECT_EQ(m_tops[0].results[0].playerId, "rival-01");

    Wait(LeaderboardController::DELAY_BETWEEN_UPDATE + 1.0);
    m_board->TryUpdateLeaderboard();
    Answer();
    EXPECT_EQ(RangeFetches(), 2);
    EXPECT_EQ(TopFetches(), 1) << "within the hour";
    // Together with the 121 s skipped before, this takes the last top fetch past the hour. The
    // neighbour cooldown has passed as well, which matters because the top is asked for along with
    // the neighbours.
    Wait(LeaderboardController::DELAY_BETWEEN_TOP_UPDATE);
    m_board->TryUpdateLeaderboard();
    Answer();
    EXPECT_EQ(TopFetches(), 2);
  }
}

TEST_F(LeaderboardTest, AFailedTopFetchStillWaitsTheHour) {
  services::ServicesSettings settings = BoardOfSix();
  settings.online.scores.failures = 1;
  Start(settings);
  SignIn();
  // A score of 5 is below the lowest other score, 12, so the player is at rank 6 and needs the
  // top.
  SetBest(5);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(TopFetches(), 1);
  EXPECT_TRUE(m_tops.empty());
  // The neighbours may be fetched again by now, so the unchanged top count shows the hour's wait
  // at work and not the shorter cooldown.
  Wait(LeaderboardController::DELAY_BETWEEN_UPDATE + 1.0);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(TopFetches(), 1);
  Wait(LeaderboardController::DELAY_BETWEEN_TOP_UPDATE);
  m_board->TryUpdateLeaderboard();
  Answer();
  EXPECT_EQ(TopFetches(), 2);
  EXPECT_EQ(m_tops.size(), 1u);
}

TEST_F(LeaderboardTest, APlaceOutsideTheTopSixNeedsTheTopFetched) {
  Start();
  struct Case {
    std::int32_t place;
    bool needed;
  };
  // Ranks count from 0, so 5 is the sixth place and the last one inside. With -1 the own entry is
  // asked for, and since none has been received the answer is that the top is needed.
  for (const Case c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{40, true}, Case{-1, true}}) {
    EXPECT_EQ(m_board->NeedsToAskTopLeadersDueToPlace(c.place), c.needed) << c.place << " without an own entry";
  }
}

TEST_F(LeaderboardTest, ANameChangeIsAnnouncedOnlyOnceTheServiceTookIt) {
  services::ServicesSettings settings = BoardOfSix();
  settings.online.nameUpdate.failures = 1;
  Start(settings);
  SignIn();
  m_log.Clear();
  m_board->SetPlayerName("Zed#4411");
  Answer();
  EXPECT_TRUE(m_names.empty());
  m_board->SetPlayerName("Ann#1234");
  Answer();
  EXPECT_THAT(m_names, ::testing::ElementsAre("Ann#1234"));
  EXPECT_EQ(Services::SignIn().PlayerName(), "Ann#1234");
  // Checks the warning of the refused change for the name that was sent. The count after the loop
  // makes sure that there was a warning to check.
  for (const std::string& line : m_log.Texts(engine::LogLevel::Warning)) {
    EXPECT_EQ(line.find("Zed"), std::string::npos) << "names stay out of the log";
  }
  EXPECT_EQ(m_log.Texts(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace game
