/*
 * Drives sign-in, name changes and platform initialisation through the Services accessors, with
 * the network, the configured replies and the player file arranged for each case. The fixture
 * collects the sign-in events as text in m_outcomes, so a test can check how many were raised and
 * in which order. Starting a new run on the same folder shows what lives in the file and what
 * lasts only for the run.
 */
#include "platform/services/leaderboard/player_sign_in.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/clock/date_text.h"
#include "platform/services/testing/online_test.h"

namespace services {
namespace {

class PlayerSignInTest : public testing::OnlineTest {
 protected:
  PlayerSignInTest() {
    Services::SignIn().e_onSignedIn.Add(this, 1, [this] { m_outcomes.push_back("signed in"); });
    Services::SignIn().e_onSignInFailed.Add(this, 2, [this](const OnlineServiceError& a_error) { m_outcomes.push_back(a_error.what()); });
  }

  // A new run whose sign-in events are followed again.
  void NewRunFollowed(const ServicesSettings& a_settings) {
    // The run is renewed first, so that the handlers sit on the new run's sign-in.
    NewRun(a_settings);
    Services::SignIn().e_onSignedIn.Add(this, 1, [this] { m_outcomes.push_back("signed in"); });
    Services::SignIn().e_onSignInFailed.Add(this, 2, [this](const OnlineServiceError& a_error) { m_outcomes.push_back(a_error.what()); });
  }

  // Reads the raw file rather than the backend's memory, to prove what was really stored; a
  // missing file gives an empty text.
  std::string PlayerFileText() const {
    std::ifstream in(Folder() / OnlineBackend::kPlayerFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> m_outcomes;  // the sign-in events in order
};

TEST_F(PlayerSignInTest, TheFirstSignInMakesTheAccountAndLaterRunsFindItWithItsName) {
  m_clock.SetUtcNow(*engine::DateTime::FromParts(2024, 3, 5, 12, 30, 0, engine::DateKind::Utc));
  EXPECT_EQ(Services::SignIn().PlayerId(), "") << "nothing before signing in";
  SignIn();
  const std::string signedInAt = engine::ToIsoText(m_clock.UtcNow(), engine::IsoFraction::Trimmed);
  // Only the date, hour and minute are compared, so the seconds do not matter here.
  EXPECT_EQ(signedInAt.substr(0, 16), "2024-03-05T12:30");
  EXPECT_THAT(m_outcomes, ::testing::ElementsAre("signed in"));
  const std::string id = Services::SignIn().PlayerId();
  EXPECT_EQ(id.size(), 28u);
  EXPECT_EQ(Services::SignIn().PlayerName(), "");
  const std::optional<OnlineState> stored = ReadOnlineState(PlayerFileText(), nullptr);
  ASSERT_TRUE(stored && stored->account);
  EXPECT_EQ(stored->account->playerId, id);
  EXPECT_EQ(stored->account->created, signedInAt);

  // Player-entered text is kept exactly, and stays out of the log and the records.
  const std::string name = "  Zoë#1234 <b>";
  EXPECT_EQ(Await(Services::SignIn().UpdatePlayerName(name)), name);
  EXPECT_EQ(Services::SignIn().PlayerName(), name);
  // The search uses only the plain ASCII start of the name, so a leak is found however the ë or
  // the markup after it is written.
  for (const auto& line : Services::OnlineServer().Records().Lines()) EXPECT_EQ(line.dump().find("Zo"), std::string::npos);
  for (const auto& entry : m_log.Entries()) EXPECT_EQ(entry.text.find("Zo"), std::string::npos);

  // The player file stays in place across the new run, which is why the same id and name come back
  // after signing in again.
  NewRunFollowed(Settings());
  EXPECT_FALSE(Services::SignIn().IsSignedIn()) << "signed in lasts for one run";
  EXPECT_EQ(Services::SignIn().PlayerName(), "");
  SignIn();
  EXPECT_EQ(Services::SignIn().PlayerId(), id);
  EXPECT_EQ(Services::SignIn().PlayerName(), name);
}

// Each case trips one check of SignIn and leaves the others satisfied, so the expected code shows
// which check refused it.
TEST_F(PlayerSignInTest, AFailedSignInRaisesItsFailureOnceAndFaultsTheRequest) {
  const struct {
    const char* name;
    bool initialise;
    bool online;
    int failures;
    bool createAccount;
    OnlineErrorCode code;
  } cases[] = {
      {"platform not initialised", false, true, 0, true, OnlineErrorCode::NotInitialized},
      {"offline", true, false, 0, true, OnlineErrorCode::NoConnection},
      {"service failure", true, true, 1, true, OnlineErrorCode::Unavailable},
      {"no account and none may be made", true, true, 0, false, OnlineErrorCode::AccountNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case ends with a successful sign-in that makes an account; without this removal the
    // last case would find that account and not fail.
    std::filesystem::remove(Folder() / OnlineBackend::kPlayerFileName);
    ServicesSettings settings = Settings();
    settings.online.signIn.failures = c.failures;
    NewRunFollowed(settings);
    m_outcomes.clear();
    if (c.initialise) Await(Services::GamePlatform().Initialize({"production"}));
    // Switched off only after the initialisation, which needs the connection itself; otherwise
    // this case would fail with NotInitialized.
    if (!c.online) Services::Net().Settings().reachability = NetworkReachability::NotReachable;
    const engine::Task<void> request = Services::SignIn().SignInAnonymously({.createAccount = c.createAccount});
    EXPECT_EQ(FailureOf(request), c.code);
    ASSERT_EQ(m_outcomes.size(), 1u);
    EXPECT_NE(m_outcomes[0], "signed in");
    EXPECT_FALSE(Services::SignIn().IsSignedIn());
    EXPECT_EQ(Services::OnlineServer().Account().has_value(), false) << "no account is made by a failed sign-in";

    // Once the cause is gone, the next attempt signs in.
    Services::Net().Settings().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Needed for the case that skipped initialisation; in the others the platform is already
    // initialised and the call completes at once.
    Await(Services::GamePlatform().Initialize({"production"}));
    // The service-failure case passes now because its one configured failure was used up by the
    // first attempt.
    Await(Services::SignIn().SignInAnonymously({.createAccount = true}));
    EXPECT_THAT(m_outcomes, ::testing::ElementsAre(::testing::_, "signed in"));
  }
}

// With answers off, AnswerRequest stores the task's source and schedules nothing, so SignIn never
// runs and a minute of frames changes nothing.
TEST_F(PlayerSignInTest, ASignInThatNeverAnswersRaisesNothing) {
  ServicesSettings settings = Settings();
  settings.online.signIn.answers = false;
  NewRunFollowed(settings);
  Await(Services::GamePlatform().Initialize({"production"}));
  const engine::Task<void> request = Services::SignIn().SignInAnonymously({.createAccount = true});
  Run(60.0);
  EXPECT_FALSE(request.IsDone());
  EXPECT_TRUE(m_outcomes.empty());
}

TEST_F(PlayerSignInTest, NameChangesAreRefusedUnlessSignedInWithUtf8Text) {
  EXPECT_EQ(FailureOf(Services::SignIn().UpdatePlayerName("Ann")), OnlineErrorCode::NotSignedIn);
  SignIn();
  // No code means the change must succeed. The refused names come first, so the final check sees
  // "Ann" only if the last case set it.
  const struct {
    std::string name;
    std::optional<OnlineErrorCode> code;
  } cases[] = {
      {"", OnlineErrorCode::InvalidArgument},
      {"Ann\xC3", OnlineErrorCode::InvalidArgument},
      {"\xFF\xFE", OnlineErrorCode::InvalidArgument},
      {"Ann", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    EXPECT_EQ(FailureOf(Services::SignIn().UpdatePlayerName(c.name)), c.code);
  }
  EXPECT_EQ(Services::SignIn().PlayerName(), "Ann") << "refused names leave the name as it was";
  // The quotes are part of the search, so the name must stand in the file as a complete JSON
  // string.
  EXPECT_NE(PlayerFileText().find("\"Ann\""), std::string::npos);
}

TEST_F(PlayerSignInTest, PlatformInitialisationJoinsARunningOneAndCanBeRetriedAfterAFailure) {
  ServicesSettings settings = Settings();
  settings.online.init.failures = 1;
  NewRunFollowed(settings);
  OnlinePlatform& platform = Services::GamePlatform();
  // The empty name is refused before the request is counted, so the one configured failure is
  // still left for the next call.
  EXPECT_EQ(FailureOf(platform.Initialize({""})), OnlineErrorCode::InvalidArgument);
  EXPECT_EQ(platform.State(), PlatformState::Uninitialized);

  const engine::Task<void> first = platform.Initialize({"production"});
  // Made while the first call is still running, so it gets m_running back and queues no request of
  // its own.
  const engine::Task<void> joined = platform.Initialize({"production"});
  EXPECT_EQ(platform.State(), PlatformState::Initializing);
  EXPECT_EQ(first.State(), joined.State()) << "the second call waits for the same answer";
  EXPECT_EQ(FailureOf(first), OnlineErrorCode::Unavailable) << "the configured failure";
  EXPECT_EQ(platform.State(), PlatformState::Uninitialized);

  // The failed attempt put the state back to Uninitialized, so this call starts a new request, and
  // the configured failure is spent.
  Await(platform.Initialize({"production"}));
  EXPECT_EQ(platform.State(), PlatformState::Initialized);
  EXPECT_EQ(platform.Environment(), "production");
  EXPECT_TRUE(platform.Initialize({"production"}).IsSucceeded()) << "once initialised, at once";
}

TEST_F(PlayerSignInTest, AnUnreadablePlayerFileIsKeptAsideAndANewAccountIsMade) {
  // Written before the new run because the file is read when the run starts; the error is already
  // logged by the next line.
  std::ofstream(Folder() / OnlineBackend::kPlayerFileName) << R"({"account": {"playerId": ""}})";
  NewRunFollowed(Settings());
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], ::testing::HasSubstr("account.playerId is empty"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "online_player.json.unreadable"));
  SignIn();
  EXPECT_EQ(Services::SignIn().PlayerId().size(), 28u);
}

}  // namespace
}  // namespace services
