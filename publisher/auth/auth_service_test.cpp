/*
 * Checks the sign-in service against simulated online services, from the first run of a new player
 * to failures, missing answers and destruction mid-way. Each test adjusts the service settings,
 * starts a run with NextRun, lets simulated time pass and compares the collected results, log
 * texts and request counts. The player's record lies in a folder owned by the fixture, so one test
 * can play several runs of the same player.
 */
#include "publisher/auth/auth_service.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/services.h"
#include "publisher/setup/auth_service_object.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AuthServiceTest : public testing::PublisherTest {
 protected:
  AuthServiceTest() {
    // The event is static and outlives the fixture, while the handler captures this; the
    // destructor therefore removes it under the same owner and number.
    AuthService::e_onAuthSignedInResult.Add(this, 1, [this](bool a_signedIn) { m_results.push_back(a_signedIn); });
    NewRun(Services());
  }
  ~AuthServiceTest() override { AuthService::e_onAuthSignedInResult.Remove(this, 1); }

  // Quick services whose player file lives in a folder that outlives the runs.
  services::ServicesSettings Services() const {
    services::ServicesSettings settings = QuickServices();
    settings.recordFolder = m_folder.Path();
    return settings;
  }

  // The next run of the program with its sign-in object.
  void NextRun(const services::ServicesSettings& a_settings) {
    NewRun(a_settings);
    // Cleared after the new run is set up and before the service object exists, so that what the
    // previous run left behind is not counted in this one.
    m_results.clear();
    m_log.Clear();
    CreateAuthServiceObject();
  }

  // Runs until a_count results have been raised, at most 60 s.
  bool RunUntilResults(std::size_t a_count) {
    // The limit lies well above the service's own 30 s wait, so a given-up attempt is still seen
    // to raise its result.
    return RunUntil([&] { return m_results.size() >= a_count; }, 60.0);
  }

  std::vector<std::string> Warnings() const { return m_log.Texts(engine::LogLevel::Warning); }

  engine::testing::TempFolder m_folder;
  std::vector<bool> m_results;
};

TEST_F(AuthServiceTest, TheFirstRunCreatesThePlayerWithTheDefaultNameAndLaterRunsGreetThemByIt) {
  KorvidCustomSettings settings = TestSettings();
  settings.defaultDisplayName = "Gunner";
  KorvidCustomSettings::Use(settings);
  NextRun(Services());
  ASSERT_TRUE(RunUntilResults(1));
  EXPECT_THAT(m_results, ElementsAre(true));
  EXPECT_FALSE(AuthService::Get()->IsLoading());
  EXPECT_TRUE(services::Services::SignIn().IsSignedIn());
  EXPECT_EQ(services::Services::GamePlatform().Environment(), "production");
  EXPECT_THAT(Warnings(), IsEmpty()) << "the name is still on its way";
  // The result is raised before the default name is requested, so the name and its log line need
  // this extra time to arrive.
  Run(1.0);
  EXPECT_EQ(services::Services::SignIn().PlayerName(), "Gunner");
  EXPECT_THAT(Warnings(), ElementsAre("[Korvid] New player created!"));
  // Compared after each later run, to show that the same account is signed in again and no new one
  // is made.
  const std::string id = services::Services::SignIn().PlayerId();

  // The name is player-entered text: it reaches the log only with the sensitive-logs switch.
  const struct {
    bool sensitiveLogs;
    const char* greeting;
  } cases[] = {
      {false, "[Korvid] Player signed in as <hidden>!"},
      {true, "[Korvid] Player signed in as Gunner!"},
  };
  // The settings are replaced before each run. The name "Gunner" comes from the stored player, so
  // the greeting branch is taken and "New player created!" does not appear again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.greeting);
    settings.debugSensitiveLogs = c.sensitiveLogs;
    KorvidCustomSettings::Use(settings);
    NextRun(Services());
    ASSERT_TRUE(RunUntilResults(1));
    Run(1.0);
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_EQ(services::Services::SignIn().PlayerId(), id);
    EXPECT_THAT(Warnings(), ElementsAre(c.greeting));
  }
}

// Offline, both steps fail in turn: the initialisation logs an error, the sign-in is tried
// regardless and logs a warning, and one false is raised for the two.
TEST_F(AuthServiceTest, OfflineTheResultIsFalseAndARetryOnceOnlineSignsIn) {
  services::ServicesSettings offline = Services();
  offline.network.reachability = services::NetworkReachability::NotReachable;
  NextRun(offline);
  EXPECT_TRUE(AuthService::Get()->IsLoading()) << "until the first initialisation has ended";
  ASSERT_TRUE(RunUntilResults(1));
  EXPECT_THAT(m_results, ElementsAre(false));
  const std::string noConnection = "[Korvid] The online services cannot be reached: there is no network connection.";
  EXPECT_THAT(m_log.Errors(), ElementsAre(noConnection)) << "the initialisation";
  EXPECT_THAT(Warnings(), ElementsAre("[Korvid] The game-services platform is not initialised.")) << "the sign-in";
  Run(5.0);
  EXPECT_EQ(m_results.size(), 1u) << "no retry of its own";

  // The network comes back within the same run. As the platform never got initialised, the retry
  // has to go through both steps, which is why IsLoading is true again straight after the call.
  services::Services::Net().Settings().reachability = services::NetworkReachability::ReachableViaLocalAreaNetwork;
  AuthService::RetrySigningInIfNeeded();
  EXPECT_TRUE(AuthService::Get()->IsLoading());
  ASSERT_TRUE(RunUntilResults(2));
  EXPECT_THAT(m_results, ElementsAre(false, true));
  Run(1.0);

  // The count is taken once the player is signed in, so an unchanged number shows that the retry
  // sent no request at all, not just that it raised no result.
  const int signIns = services::Services::SignIn().SignInRequests();
  AuthService::RetrySigningInIfNeeded();
  Run(5.0);
  EXPECT_THAT(m_results, ElementsAre(false, true)) << "signed in: a retry does nothing";
  EXPECT_EQ(services::Services::SignIn().SignInRequests(), signIns);
}

// The first three retries meet a running initialisation and the next three a running sign-in; all
// six must be ignored. The retry after the failure finds the platform ready, so the initialisation
// count stays at 1 while the sign-in count goes from 1 to 2.
TEST_F(AuthServiceTest, RetriesWhileAnAttemptRunsAreIgnoredAndAfterAFailedSignInOnlySignIn) {
  services::ServicesSettings settings = Services();
  settings.online.signIn.failures = 1;
  NextRun(settings);
  Frame();  // the service starts: the initialisation runs
  for (int i = 0; i < 3; ++i) AuthService::RetrySigningInIfNeeded();
  // Waiting for the request count to rise stops the run while the sign-in is under way, before its
  // outcome is known.
  RunUntil([] { return services::Services::SignIn().SignInRequests() > 0; }, 10.0);
  for (int i = 0; i < 3; ++i) AuthService::RetrySigningInIfNeeded();
  ASSERT_TRUE(RunUntilResults(1));
  Run(5.0);
  EXPECT_THAT(m_results, ElementsAre(false)) << "one result for one attempt";
  EXPECT_THAT(Warnings(), ElementsAre("[Korvid] The sign-in service is unavailable; try again later."));
  EXPECT_EQ(services::Services::GamePlatform().InitializeRequests(), 1);
  EXPECT_EQ(services::Services::SignIn().SignInRequests(), 1);

  AuthService::RetrySigningInIfNeeded();
  ASSERT_TRUE(RunUntilResults(2));
  Run(1.0);
  EXPECT_THAT(m_results, ElementsAre(false, true));
  EXPECT_EQ(services::Services::GamePlatform().InitializeRequests(), 1) << "the platform was initialised already";
  EXPECT_EQ(services::Services::SignIn().SignInRequests(), 2);
}

// In each case one of the two steps never answers. An unanswered initialisation logs an error and
// still leads to a sign-in, which fails with a warning; an unanswered sign-in logs the warning
// alone. Either way a single false is raised.
TEST_F(AuthServiceTest, AnAnswerThatNeverComesIsGivenUpSoThatARetryCanStartAgain) {
  const struct {
    const char* name;
    bool initAnswers;
    bool signInAnswers;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  } cases[] = {
      {"initialisation", false, true, {"[Korvid] The game-services platform gave no answer within 30 s."},
       {"[Korvid] The game-services platform is not initialised."}},
      {"sign-in", true, false, {}, {"[Korvid] Signing in gave no answer within 30 s."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings settings = Services();
    settings.online.init.answers = c.initAnswers;
    settings.online.signIn.answers = c.signInAnswers;
    NextRun(settings);
    // One second short of the 30 s limit nothing may have been raised yet.
    Run(29.0);
    EXPECT_THAT(m_results, IsEmpty());
    ASSERT_TRUE(RunUntilResults(1));
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_EQ(m_log.Errors(), c.errors);
    EXPECT_EQ(Warnings(), c.warnings);
    EXPECT_FALSE(AuthService::Get()->IsLoading());

    // The platform still initialising counts as not initialised.
    const int initialisations = services::Services::GamePlatform().InitializeRequests();
    const int signIns = services::Services::SignIn().SignInRequests();
    AuthService::RetrySigningInIfNeeded();
    Run(1.0);
    // The retry repeats the step that got stuck. With the initialisation unanswered the counts
    // grow by 1 and 0, as the next sign-in has to wait for that step to end; with the sign-in
    // unanswered they grow by 0 and 1.
    EXPECT_EQ(services::Services::GamePlatform().InitializeRequests(), initialisations + (c.initAnswers ? 0 : 1));
    EXPECT_EQ(services::Services::SignIn().SignInRequests(), signIns + (c.initAnswers ? 1 : 0));
  }
}

// The name request comes after the result, so its failure cannot turn the true into a false. The
// single request shows that the name was asked for and not tried again.
TEST_F(AuthServiceTest, AFailedDefaultNameIsSilentAndTheNameStaysEmpty) {
  services::ServicesSettings settings = Services();
  settings.online.nameUpdate.failures = -1;
  NextRun(settings);
  ASSERT_TRUE(RunUntilResults(1));
  Run(2.0);
  EXPECT_THAT(m_results, ElementsAre(true));
  EXPECT_EQ(services::Services::SignIn().NameRequests(), 1);
  EXPECT_EQ(services::Services::SignIn().PlayerName(), "");
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(AuthServiceTest, AServiceDestroyedMidWayRaisesNothingAndIsGone) {
  NextRun(Services());
  // No frame has run yet: the instance is set when the component is created, not when it starts.
  ASSERT_NE(AuthService::Get(), nullptr);
  engine::SceneObject* object = &AuthService::Get()->Owner();
  // Destroying the object after the request was sent and before its outcome leaves an answer on
  // its way, the case in which a leftover handler would be called.
  RunUntil([] { return services::Services::SignIn().SignInRequests() > 0; }, 10.0);
  engine::Destroy(object, true);
  EXPECT_EQ(AuthService::Get(), nullptr);
  // With no instance left the retry must return quietly; the request count of 1 at the end shows
  // that it sent nothing.
  AuthService::RetrySigningInIfNeeded();
  Run(5.0);
  EXPECT_THAT(m_results, IsEmpty());
  EXPECT_TRUE(services::Services::SignIn().e_onSignedIn.Empty()) << "its handlers went with it";
  EXPECT_EQ(services::Services::SignIn().SignInRequests(), 1);
}

}  // namespace
}  // namespace publisher
