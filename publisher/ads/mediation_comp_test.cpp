/*
 * Runs the mediation wrapper inside a complete ads setup against a configurable service and checks
 * its timing, its analytics and the banner's visibility. Each test sets the service's failures or
 * answers, starts a run, builds the ads objects and then advances time by frames or seconds.
 * Results are read from the service, from the wrapper's load data and from the facade's banner
 * event. Service settings must be passed to NewRun before Build, because the first initialisation
 * and load attempts follow from building.
 */
#include "publisher/ads/mediation_comp.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;

// Adds two lookups to the shared fixture: one filters the recorded analytics, the other reaches
// the wrapper through the facade's object.
class MediationCompTest : public testing::PublisherTest {
 protected:
  // The events named after the mediation's initialisation, as the first analytics service got them.
  static std::vector<std::string> InitEvents() {
    std::vector<std::string> events;
    for (const auto& line : services::Services::Primary().Records().LinesOf("event")) {
      // Parameters are kept as JSON text, so a test can compare the name, the value and the order
      // of events in one assertion.
      if (line["name"] == "StandInMediationInit") events.push_back(line["parameters"].dump());
    }
    return events;
  }
  // Looks the component up on each call and dereferences the facade without a check, so it may be
  // used only once Build has created the facade.
  static MediationComp& Wrapper() { return *AdsManager::Instance()->Owner().GetComponent<MediationComp>(); }
};

// With two failures the attempts fall at roughly 0, 10 and 20 seconds. The counts are read about
// 1, 10.5 and 20.5 seconds after the facade is ready, just after each attempt is due.
TEST_F(MediationCompTest, InitialisationIsRetriedEveryTenSecondsAndReportsTheFirstFailureOnce) {
  services::ServicesSettings services = QuickServices();
  services.adMediation.init.failures = 2;
  NewRun(services);
  Build();
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 10.0));
  Run(1.0);
  EXPECT_EQ(services::Services::Mediation().InitAttempts(), 1);
  Run(9.5);
  EXPECT_EQ(services::Services::Mediation().InitAttempts(), 2) << "the retry waits ten seconds";
  Run(10.0);
  EXPECT_EQ(services::Services::Mediation().InitAttempts(), 3);
  Run(1.0);
  EXPECT_TRUE(services::Services::Mediation().IsInitialized());
  EXPECT_THAT(InitEvents(), ElementsAre(R"({"init_failed":"The service could not be reached."})", R"({"init_success":null})"));
  EXPECT_EQ(m_log.Errors().size(), 2u) << "each failure is logged";
}

// The wrapper checks every 5 seconds, and the answer to the last request decides whether a check
// may ask again soon or only after 60 seconds.
TEST_F(MediationCompTest, LoadsAreThrottledByTheirResults) {
  const struct {
    const char* name;
    bool answers;
    int errorCode;
    bool askedOften;  // again within seconds of each failure, else once a minute
  } cases[] = {
      {"a load that never answers is asked again after 60 s", false, 204, false},
      {"a failed load is asked again at the next check after 5 s", true, 204, true},
      {"a failure with code 627 waits the full delay", true, 627, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    services.adMediation.load.answers = c.answers;
    // The loads must keep failing for the whole window, as one success would make the ad ready and
    // end the requests.
    services.adMediation.load.failures = -1;
    services.adMediation.loadErrorCode = c.errorCode;
    NewRun(services);
    KorvidCustomSettings settings = TestSettings();
    settings.bUseInters = false;
    KorvidCustomSettings::Use(settings);
    Build();
    ASSERT_TRUE(RunUntil([] { return AdsManager::Ready() && services::Services::Mediation().IsInitialized(); }, 10.0));
    Frame();
    const engine::DateTime first = Wrapper().RewardedLoadData().lastRequestTime;
    // All intervals are measured from this time, so a first request must really have been made.
    ASSERT_NE(first.Ticks(), 0);
    // Request times, in seconds after the first.
    std::vector<double> requests{0.0};
    engine::DateTime last = first;
    while ((engine::DateTime::UtcNow() - first).TotalSeconds() < 65.0) {
      Frame();
      const engine::DateTime now = Wrapper().RewardedLoadData().lastRequestTime;
      // Requests are not counted directly: a change of the stored request time between two frames
      // stands for one.
      if (now != last) requests.push_back((now - first).TotalSeconds());
      last = now;
    }
    for (std::size_t i = 1; i < requests.size(); ++i) EXPECT_GT(requests[i] - requests[i - 1], 5.0) << "never within 5 s";
    if (c.askedOften) {
      // A check less than 5 seconds after a request is skipped, so requests are at most about 10
      // seconds apart. That puts the second before 11 seconds and at least six in the 65-second
      // window.
      EXPECT_GE(requests.size(), 6u);
      EXPECT_LE(requests[1], 11.0);
    } else {
      // The first check after 60 seconds comes within 5 more, so the window holds exactly one
      // repeat.
      ASSERT_EQ(requests.size(), 2u);
      EXPECT_GT(requests[1], 60.0);
    }
  }
}

// The banner is visible only if the settings display it on load and the stored value is not 1; the
// row with 2 shows that other numbers do not hide it.
TEST_F(MediationCompTest, TheStoredBannerSwitchKeepsTheFirstBannerHidden) {
  const struct {
    const char* name;
    int stored;  // -1: absent
    bool displayOnLoad;
    bool visible;
  } cases[] = {
      {"absent", -1, true, true},
      {"stored 0", 0, true, true},
      {"stored 1", 1, true, false},
      {"stored 2", 2, true, true},
      {"not displayed on load", -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    // Clears the value stored by the row before, which would otherwise decide the rows where the
    // key is absent.
    engine::Prefs::DeleteAll();
    if (c.stored >= 0) engine::Prefs::SetInt(MediationComp::kDisplayBannerOnLoadKey, c.stored);
    KorvidCustomSettings settings = TestSettings();
    settings.displayBannersOnLoad = c.displayOnLoad;
    KorvidCustomSettings::Use(settings);
    int bannerShown = 0;
    AdsManager::e_onBannerShown.Add(this, 1, [&] { ++bannerShown; });
    Build();
    RunUntil([&] { return bannerShown > 0; }, 10.0);
    Run(1.0);
    // The handler captures a local counter by reference, so it must be removed before that counter
    // goes out of scope.
    AdsManager::e_onBannerShown.Remove(this, 1);
    EXPECT_EQ(services::Services::AutomaticOverlay().BannerVisible(), c.visible);
    // The event is expected once in every row, including the two where the banner stays hidden, so
    // it does not prove visibility.
    EXPECT_EQ(bannerShown, 1);
  }
}

// Two failures cost two waits of 5 seconds, so the third banner appears after 10 seconds; the
// upper bound of 14 leaves room for startup and loading.
TEST_F(MediationCompTest, ABannerThatFailsBeforeItsFirstSuccessIsMadeAgainEveryFiveSeconds) {
  services::ServicesSettings services = QuickServices();
  services.adMediation.banner.failures = 2;
  NewRun(services);
  double shownAt = -1.0;
  AdsManager::e_onBannerShown.Add(this, 1, [&] { shownAt = runtime().Clock().total; });
  Build();
  ASSERT_TRUE(RunUntil([&] { return shownAt >= 0.0; }, 30.0));
  AdsManager::e_onBannerShown.Remove(this, 1);
  EXPECT_GT(shownAt, 10.0) << "two retries of 5 s";
  EXPECT_LT(shownAt, 14.0);
  EXPECT_TRUE(m_log.Contains("[Korvid] I try to load banner again"));
}

TEST_F(MediationCompTest, CancellingBannersHidesThemNowAndInLaterRuns) {
  BuildReady();
  Run(2.0);
  ASSERT_TRUE(services::Services::AutomaticOverlay().BannerVisible());
  AdsManager::CancelAllAds(false, true);
  EXPECT_FALSE(services::Services::AutomaticOverlay().BannerVisible());
  AdsManager::ToggleBanner(true);
  EXPECT_FALSE(services::Services::AutomaticOverlay().BannerVisible()) << "banners stay off for this run";
  // Preferences are not cleared between the two runs, and LoadBanner reads its stored switch from
  // them when it configures the new banner.
  NewRun();
  BuildReady();
  Run(2.0);
  EXPECT_FALSE(services::Services::AutomaticOverlay().BannerVisible());
}

TEST_F(MediationCompTest, TheLoadCheckStopsWithItsObjectAndRestartsWithIt) {
  services::ServicesSettings services = QuickServices();
  services.adMediation.load.answers = false;
  NewRun(services);
  Build();
  ASSERT_TRUE(RunUntil([] { return services::Services::Mediation().IsInitialized(); }, 10.0));
  Frame();
  engine::SceneObject& object = AdsManager::Instance()->Owner();
  const engine::DateTime first = Wrapper().RewardedLoadData().lastRequestTime;
  object.SetActive(false);
  // The pause is longer than the 60-second delay, so a check that was still running would have
  // sent a second request.
  Run(70.0);
  EXPECT_EQ(object.GetComponent<MediationComp>()->RewardedLoadData().lastRequestTime, first);
  object.SetActive(true);
  // After enabling, the routine waits 5 seconds before its first check, and the 60 seconds are
  // already over, so 6 seconds are enough for a new request.
  Run(6.0);
  EXPECT_NE(object.GetComponent<MediationComp>()->RewardedLoadData().lastRequestTime, first);
}

// Consent is stored by network name, so equal sizes also show that the 27 names are distinct.
TEST_F(MediationCompTest, ConsentIsSetForEveryNetwork) {
  BuildReady();
  const auto& consent = services::Services::Mediation().NetworkConsent();
  EXPECT_EQ(consent.size(), MediationComp::ConsentNetworks().size());
  EXPECT_EQ(MediationComp::ConsentNetworks().size(), 27u);
  for (const auto& [network, given] : consent) EXPECT_TRUE(given) << network;
}

}  // namespace
}  // namespace publisher
