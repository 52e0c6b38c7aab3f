#include "publisher/ads/ads_manager.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/services/services.h"
#include "publisher/playtime/playtime_data_saver.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A copy of the compared fields, because the AdInfo passed to a listener belongs to the facade and
// is valid only for as long as the facade keeps it.
struct Shown {
  EAdType type;
  std::string placement;
  std::string availability;
  bool operator==(const Shown&) const = default;
};

// Lets GoogleTest print a readable record when a comparison fails.
void PrintTo(const Shown& a_shown, std::ostream* o_out) {
  *o_out << ToText(a_shown.type) << " " << a_shown.placement << " " << a_shown.availability;
}

class AdsManagerTest : public testing::PublisherTest {
 protected:
  AdsManagerTest() { AdsManager::e_onAdShown.Add(this, 1, [this](const AdInfo& a_info) { m_shown.push_back(Record(a_info)); }); }
  ~AdsManagerTest() override { AdsManager::e_onAdShown.Remove(this, 1); }

  static Shown Record(const AdInfo& a_info) { return {a_info.Type(), a_info.Placement, a_info.Availability}; }

  // Builds the objects and waits until the facade is ready and the kinds in use have loaded.
  void StartReady(const KorvidCustomSettings& a_settings) {
    KorvidCustomSettings::Use(a_settings);
    // A kind that is switched off counts as loaded from the start; otherwise the wait below would
    // run to its 30 s limit.
    bool rewarded = !a_settings.bUseRewardeds;
    bool inter = !a_settings.bUseInters;
    // Subscribed before Build, so that no load event is missed.
    AdsManager::e_onNewAdLoaded.Add(this, 2, [&](EAdType a_type) { (a_type == EAdType::REWARDED ? rewarded : inter) = true; });
    Build();
    ASSERT_TRUE(RunUntil([&] { return AdsManager::Ready() && rewarded && inter; }, 30.0));
    AdsManager::e_onNewAdLoaded.Remove(this, 2);
  }

  // Runs until no ad is showing, then a little longer for late callbacks.
  void RunThroughTheAd() {
    // The facade drops its record when the ad ends, so a null record marks the end. The extra 3 s
    // give an unwanted second callback time to appear.
    RunUntil([] { return AdsManager::Instance()->CurrentAdInfo() == nullptr; }, 20.0);
    Run(3.0);
  }

  std::vector<Shown> m_shown;
};

TEST_F(AdsManagerTest, RewardedShowsEndWithOneCallbackAndOneShownRecord) {
  // What the test does after the first request: nothing more, destroy the requester, or ask again.
  enum class Act { Show, DestroyRequesterDuringTheAd, ShowTwice };
  struct Case {
    const char* name;
    std::function<void(services::ServicesSettings&, KorvidCustomSettings&)> configure;
    Act act;
    bool result;
    std::vector<bool> callbacks;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {"watched: reward, then close", [](auto&, auto&) {}, Act::Show, true, {true}, {{EAdType::REWARDED, "boost", "watched"}}},
      {"watched: close, then reward",
       [](services::ServicesSettings& s, auto&) { s.adMediation.rewardBeforeClose = false; }, Act::Show, true, {true},
       {{EAdType::REWARDED, "boost", "watched"}}},
      {"closed early",
       [](services::ServicesSettings& s, auto&) { s.adOverlay.answer = services::AdOverlayOutcome::ClosedEarly; }, Act::Show, true,
       {false}, {{EAdType::REWARDED, "boost", "canceled"}}},
      {"rewarded fails to display", [](services::ServicesSettings& s, auto&) { s.adMediation.displayFails = true; }, Act::Show, true,
       {false}, {{EAdType::REWARDED, "boost", "canceled"}}},
      {"no rewarded ad: an interstitial stands in",
       [](auto&, KorvidCustomSettings& k) { k.bUseRewardeds = false; }, Act::Show, true, {true},
       {{EAdType::INTER, "boost_i", "not_available"}}},
      {"no rewarded ad: the stand-in fails to display, the caller still gets true",
       [](services::ServicesSettings& s, KorvidCustomSettings& k) {
         // No rewarded ad can load, so the request goes on to the interstitial under "boost_i".
         k.bUseRewardeds = false;
         // The failed interstitial still reaches OnInterDismissed, which answers true whatever
         // happened on the screen.
         s.adMediation.displayFails = true;
         s.network.probe.delaySeconds = 1.0;
       },
       Act::Show, true, {true}, {{EAdType::INTER, "boost_i", "available"}}},
      {"nothing loaded", [](auto&, KorvidCustomSettings& k) { k.bUseRewardeds = k.bUseInters = false; }, Act::Show, false, {}, {}},
      {"requester destroyed during the ad", [](auto&, auto&) {}, Act::DestroyRequesterDuringTheAd, true, {},
       {{EAdType::REWARDED, "boost", "watched"}}},
      {"a second show while one runs is refused", [](auto&, auto&) {}, Act::ShowTwice, true, {true},
       {{EAdType::REWARDED, "boost", "watched"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    KorvidCustomSettings settings = TestSettings();
    c.configure(services, settings);
    NewRun(services);
    StartReady(settings);
    // Records of the previous case are dropped, so that the comparison below sees this case alone.
    m_shown.clear();
    m_log.Clear();

    engine::SceneObject* requester = engine::SceneObject::Create("requester");
    std::vector<bool> callbacks;
    std::vector<bool> secondCallbacks;
    const bool result =
        AdsManager::ShowRewardedWithSubstitution(requester, [&](bool a_result) { callbacks.push_back(a_result); }, "boost");
    if (c.act == Act::ShowTwice) {
      // Asked through both entry points: the substituting call must not fall back to an
      // interstitial, and the direct one shows the reason. The first caller must still get its
      // answer.
      EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(requester, [&](bool a_r) { secondCallbacks.push_back(a_r); }, "skin"));
      EXPECT_EQ(AdsManager::ShowRewarded(requester, nullptr, "skin"), EResultCode::AD_RUNNING);
    }
    // Destroyed at once, so that the reference is already null when the ad ends. The shown record
    // is still expected, but no callback.
    if (c.act == Act::DestroyRequesterDuringTheAd) engine::Destroy(requester, true);
    RunThroughTheAd();

    EXPECT_EQ(result, c.result);
    // Comparing whole lists checks the number of calls as well as their values: {true, true} would
    // fail against {true}.
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_THAT(secondCallbacks, IsEmpty());
    EXPECT_EQ(m_shown, c.shown);
    if (c.act == Act::DestroyRequesterDuringTheAd) {
      EXPECT_TRUE(m_log.Contains("[Korvid] Ads Instigator was destroyed or nulled"));
    }
  }
}

TEST_F(AdsManagerTest, WithNothingLoadedTheConnectivityCheckOnlyUpdatesTheInternetFlag) {
  services::ServicesSettings services = QuickServices();
  // Makes Ping report offline directly, without a network probe.
  services.network.reachability = services::NetworkReachability::NotReachable;
  NewRun(services);
  KorvidCustomSettings settings = TestSettings();
  settings.bUseRewardeds = settings.bUseInters = false;
  StartReady(settings);
  std::vector<std::string> available;
  AdsManager::e_onAdAvailable.Add(this, 3, [&](const AdInfo& a_info) { available.push_back(a_info.Availability); });
  // Nothing was shown, so OnPingComplete finds no record to change and raises no availability
  // event; only the flag turns false.
  EXPECT_EQ(AdsManager::ShowRewarded(engine::SceneObject::Create("requester"), nullptr, "boost"), EResultCode::NOT_LOADED);
  Run(1.0);
  AdsManager::e_onAdAvailable.Remove(this, 3);
  EXPECT_FALSE(AdsManager::Instance()->HasInternet());
  EXPECT_THAT(available, IsEmpty()) << "no ad record is current";
}

TEST_F(AdsManagerTest, WithoutTheFacadeEveryOperationAnswersSafely) {
  // Build is not called here, so there is no facade.
  engine::SceneObject* requester = engine::SceneObject::Create("requester");
  bool called = false;
  EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(requester, [&](bool) { called = true; }, "boost"));
  EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(nullptr, [&](bool) { called = true; }, "boost"));
  EXPECT_EQ(AdsManager::ShowRewarded(requester, nullptr, "boost"), EResultCode::ERROR);
  EXPECT_EQ(AdsManager::ShowInter("boost"), EResultCode::ERROR);
  EXPECT_EQ(AdsManager::ShowInterForced(requester, nullptr, "boost"), EResultCode::ERROR);
  EXPECT_FALSE(AdsManager::Ready());
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED, false));
  EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 0);
  AdsManager::CancelAllAds(true, true);
  // Leaves time for a callback that should not come.
  Run(1.0);
  EXPECT_FALSE(called);
  EXPECT_THAT(m_log.Errors(), Contains("[Korvid] Ads Manager doesn't exist!"));
}

TEST_F(AdsManagerTest, ReadyOnlyOnceTheConsentFlowHasReportedAndForGoodAfterwards) {
  services::ServicesSettings services = QuickServices();
  // The form is answered after 5 s, so the look after 4 s falls while it is still open.
  services.consentForm.answerAfterSeconds = 5.0;
  NewRun(services);
  Build();
  Run(4.0);
  EXPECT_FALSE(AdsManager::Ready()) << "the player is still reading the consent form";
  int initialized = 0;
  // Added while the flow is still waiting, in time to count the one expected event.
  AdsManager::e_onAdsManagerInitialized.Add(this, 4, [&] { ++initialized; });
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 5.0));
  // A long further run shows that readiness is not lost and that the event does not repeat.
  Run(30.0);
  AdsManager::e_onAdsManagerInitialized.Remove(this, 4);
  EXPECT_TRUE(AdsManager::Ready());
  EXPECT_EQ(initialized, 1);
}

TEST_F(AdsManagerTest, InterstitialsFollowTheSwitchAndTheShowConditions) {
  StartReady(TestSettings());
  // Zero cooldowns leave only the switch and the loaded ad to decide.
  AdsManager::UpdateICDData(ICDData{0, 0, 0, false, ICDSource::LOCAL});
  PlaytimeDataSaver::SetPlayClock(100.0);
  EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER, true));
  // A value of 1000 against a play clock of 100 leaves the conditions unmet.
  AdsManager::UpdateICDData(ICDData{0, 1000, 0, false, ICDSource::LOCAL});
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER, true));
  EXPECT_EQ(AdsManager::ShowInter("menu"), EResultCode::ON_COOLDOWN);
  // The ad is still loaded; without the condition check the cooldown plays no part.
  EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER, false));
  AdsManager::CancelAllAds(true, false);
  // The cooldown still applies, but the switch is tested first and decides the code.
  EXPECT_EQ(AdsManager::ShowInter("menu"), EResultCode::ADS_FREE);
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::BANNER, false));
}

}  // namespace
}  // namespace publisher
