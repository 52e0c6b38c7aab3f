/*
 * Runs the mediation and its ads frame by frame, with an overlay that answers on its own, and
 * compares the events raised with the expected order. A test typically builds a mediation,
 * initialises it, makes and loads an ad, and steps time by 0.1 between requests. Answers arrive
 * only in later frames, so a check placed directly after a call sees the state before the answer.
 * The shared call list and the overlay pointer belong to the fixture and are renewed as tests
 * build further mediations.
 */
#include "platform/services/ads/ad_mediation.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/screen.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/services/testing/services_scope.h"

namespace services {
namespace {

using ::testing::ElementsAre;

class AdMediationTest : public engine::testing::RuntimeTest {
 protected:
  // A mediation of its own, with the quick settings changed by a_change.
  std::shared_ptr<AdMediation> Make(void (*a_change)(AdMediationSettings&, AdOverlaySettings&) = nullptr) {
    ServicesSettings settings = testing::ServicesScope::Quick();
    // The change runs before the overlay and the mediation are built from the settings. It is a
    // plain function pointer, so the lambdas passed in can capture nothing.
    if (a_change) a_change(settings.adMediation, settings.adOverlay);
    // m_overlay follows the latest call: after a second Make it no longer refers to the first
    // mediation's overlay.
    m_overlay = std::make_shared<AutomaticAdOverlay>(settings.adOverlay);
    return std::make_shared<AdMediation>(settings.adMediation, m_overlay);
  }

  // Initialises it and loads a rewarded ad; the callbacks go to m_calls.
  std::shared_ptr<RewardedAd> LoadedRewarded(AdMediation& a_mediation) {
    a_mediation.Initialize("app-key");
    Frames(3, 0.1);
    auto ad = a_mediation.CreateRewardedAd("rewarded-unit");
    ad->e_onAdLoaded.Add(this, 1, [this](const MediationAdInfo&) { m_calls.push_back("loaded"); });
    ad->e_onAdDisplayed.Add(this, 2, [this](const MediationAdInfo&) { m_calls.push_back("displayed"); });
    ad->e_onAdDisplayFailed.Add(this, 3, [this](const MediationAdInfo&, const MediationError& a_e) {
      m_calls.push_back("display failed " + a_e.message);
    });
    ad->e_onAdRewarded.Add(this, 4, [this](const MediationAdInfo&, const MediationReward&) { m_calls.push_back("rewarded"); });
    ad->e_onAdClosed.Add(this, 5, [this](const MediationAdInfo&) { m_calls.push_back("closed"); });
    // The handlers are in place before the load starts. If the settings leave loads unanswered,
    // the ad is returned still waiting.
    ad->Load();
    Frames(3, 0.1);
    return ad;
  }

  std::shared_ptr<AutomaticAdOverlay> m_overlay;
  std::vector<std::string> m_calls;
};

TEST_F(AdMediationTest, EachInitialisationAttemptEndsInOneEvent) {
  const struct {
    const char* name;
    int failures;
    const char* key;
    std::vector<std::string> events;  // of three attempts
  } cases[] = {
      {"succeeds", 0, "app-key", {"completed", "completed", "completed"}},
      {"fails twice, then succeeds", 2, "app-key", {"failed", "failed", "completed"}},
      {"always fails", -1, "app-key", {"failed", "failed", "failed"}},
      {"no app key", 0, "", {"failed", "failed", "failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesSettings settings = testing::ServicesScope::Quick();
    // The number counts failing attempts from the first one on, so 2 gives failed, failed,
    // completed, while -1 fails all three. An empty key fails even with 0.
    settings.adMediation.init.failures = c.failures;
    auto mediation = std::make_shared<AdMediation>(settings.adMediation, std::make_shared<AutomaticAdOverlay>(settings.adOverlay));
    std::vector<std::string> events;
    mediation->e_onSdkInitializationCompleted.Add(this, 1, [&](const MediationSdkConfiguration&) { events.push_back("completed"); });
    mediation->e_onSdkInitializationFailed.Add(this, 2, [&](const MediationError&) { events.push_back("failed"); });
    // The same mediation takes all three attempts, so its attempt count carries on, and the frames
    // between them let each answer arrive before the next call.
    for (int i = 0; i < 3; ++i) {
      mediation->Initialize(c.key);
      Frames(2, 0.1);
    }
    EXPECT_EQ(events, c.events);
    // No case has a failure after a success, so the last event alone tells whether the mediation
    // ended up initialised.
    EXPECT_EQ(mediation->IsInitialized(), c.events.back() == "completed");
  }
}

TEST_F(AdMediationTest, ARewardedAdEndsAsItsOverlayWasAnswered) {
  struct Case {
    const char* name;
    void (*change)(AdMediationSettings&, AdOverlaySettings&);
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"watched, reward first", [](AdMediationSettings&, AdOverlaySettings&) {}, {"loaded", "displayed", "rewarded", "closed"}},
      {"watched, close first", [](AdMediationSettings& a_m, AdOverlaySettings&) { a_m.rewardBeforeClose = false; },
       {"loaded", "displayed", "closed", "rewarded"}},
      {"closed early", [](AdMediationSettings&, AdOverlaySettings& a_o) { a_o.answer = AdOverlayOutcome::ClosedEarly; },
       {"loaded", "displayed", "closed"}},
      {"fails to display", [](AdMediationSettings& a_m, AdOverlaySettings&) { a_m.displayFails = true; },
       {"loaded", "display failed The ad could not be displayed."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and would otherwise carry the previous case's calls into
    // this one.
    m_calls.clear();
    auto mediation = Make(c.change);
    int impressions = 0;
    mediation->e_onImpressionDataReady.Add(this, 9, [&](const ImpressionData& a_i) {
      ++impressions;
      EXPECT_EQ(a_i.adFormat, "REWARDED");
      EXPECT_EQ(a_i.revenue, std::optional<double>(0.012));
    });
    auto ad = LoadedRewarded(*mediation);
    ASSERT_TRUE(ad->IsAdReady());
    ad->ShowAd();
    // Read before any frame runs: the ad is used up by the call to show it, not by the overlay's
    // answer, and this holds even when the display fails.
    EXPECT_FALSE(ad->IsAdReady()) << "a shown ad is used up";
    Frames(30, 0.1);
    EXPECT_EQ(m_calls, c.calls);
    // A displayed ad records at least loaded, displayed and closed, so more than two calls means
    // one impression, even if it was closed early. A failed display records two calls and earns
    // none.
    EXPECT_EQ(impressions, c.calls.size() > 2 ? 1 : 0);
    EXPECT_FALSE(mediation->FullScreenAdShowing());
  }
}

TEST_F(AdMediationTest, OnlyOneReadyAdShowsAtATime) {
  auto mediation = Make();
  auto ad = LoadedRewarded(*mediation);
  auto other = mediation->CreateInterstitialAd("inter-unit");
  std::vector<std::string> otherCalls;
  other->e_onAdDisplayFailed.Add(this, 1, [&](const MediationAdInfo&, const MediationError& a_e) { otherCalls.push_back(a_e.message); });
  // This ad has not been loaded yet, so showing it must fail for that reason, with the event one
  // frame later.
  other->ShowAd();
  Frame(0.1);
  EXPECT_THAT(otherCalls, ElementsAre("The ad is not ready."));
  other->Load();
  Frames(3, 0.1);
  // Both ads are loaded and shown with no frame between, so the second fails only because the
  // first holds the screen; the first then runs its full course.
  ad->ShowAd();
  other->ShowAd();
  Frames(30, 0.1);
  EXPECT_THAT(otherCalls, ElementsAre("The ad is not ready.", "Another ad is showing."));
  EXPECT_THAT(m_calls, ElementsAre("loaded", "displayed", "rewarded", "closed"));
}

TEST_F(AdMediationTest, LoadsAnswerAfterTheirDelayOrNeverAndADroppedAdRaisesNothing) {
  auto silent = Make([](AdMediationSettings& a_m, AdOverlaySettings&) { a_m.load.answers = false; });
  auto ad = LoadedRewarded(*silent);
  Frames(100, 0.1);
  EXPECT_THAT(m_calls, ::testing::IsEmpty());
  // The count shows that the request was made and merely stayed unanswered; an empty call list
  // alone would not prove that.
  EXPECT_EQ(ad->LoadRequests(), 1);

  m_calls.clear();
  auto mediation = Make();
  mediation->Initialize("app-key");
  Frames(3, 0.1);
  auto dropped = mediation->CreateRewardedAd("rewarded-unit");
  bool loaded = false;
  dropped->e_onAdLoaded.Add(this, 1, [&](const MediationAdInfo&) { loaded = true; });
  dropped->Load();
  // This is the only reference, so the ad is gone while its load is still pending, and the frames
  // that follow give a stray event time to appear.
  dropped.reset();
  Frames(5, 0.1);
  EXPECT_FALSE(loaded);
}

TEST_F(AdMediationTest, ABannerShowsOnLoadWhenConfiguredAndStaysHiddenWhenHidden) {
  auto mediation = Make();
  mediation->Initialize("app-key");
  Frames(3, 0.1);
  BannerConfiguration hidden;
  hidden.displayOnLoad = false;
  auto banner = mediation->CreateBannerAd("banner-unit", hidden);
  banner->Load();
  Frames(3, 0.1);
  EXPECT_TRUE(banner->IsLoaded());
  EXPECT_FALSE(m_overlay->BannerVisible());
  // Show, and Destroy below, change the strip at once, so no frame is needed before the checks.
  banner->Show();
  EXPECT_TRUE(m_overlay->BannerVisible());
  banner->Destroy();
  EXPECT_FALSE(m_overlay->BannerVisible());
  banner->Show();
  EXPECT_FALSE(m_overlay->BannerVisible()) << "a destroyed banner shows nothing";

  // An eighth of 1080 is 135, which is capped at the height of 90 checked below. The other fields
  // keep their defaults, so this banner shows on load.
  auto shown = mediation->CreateBannerAd("banner-unit", BannerConfiguration{mediation->CreateAdaptiveBannerSize(1080)});
  shown->Load();
  Frames(3, 0.1);
  EXPECT_TRUE(m_overlay->BannerVisible());
  EXPECT_EQ(shown->Configuration().size.width, 1080);
  EXPECT_EQ(shown->Configuration().size.height, 90);
}

TEST_F(AdMediationTest, AShowingBannerCoversItsEdgeOfTheScreenUntilItIsHiddenOrGone) {
  auto mediation = Make();
  mediation->Initialize("app-key");
  Frames(3, 0.1);
  const struct {
    BannerPosition position;
    int height;
    float bottom;
    float top;
  } cases[] = {
      {BannerPosition::BottomCenter, 90, 90.0f, 0.0f},
      {BannerPosition::TopCenter, 90, 0.0f, 90.0f},
      {BannerPosition::BottomCenter, 0, 50.0f, 0.0f},  // no size: the standard strip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    BannerConfiguration config{BannerSize{1080, c.height}, c.position};
    auto banner = mediation->CreateBannerAd("banner-unit", config);
    banner->Load();
    // Also proves that the previous case left nothing covered at the bottom edge.
    EXPECT_FLOAT_EQ(engine::Screen::CoveredBottom(), 0.0f) << "nothing is covered before it shows";
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(engine::Screen::CoveredBottom(), c.bottom);
    EXPECT_FLOAT_EQ(engine::Screen::CoveredTop(), c.top);
    const engine::Rect safe = engine::Screen::SafeArea();
    // The safe area is measured from the bottom: a bottom banner of 90 moves y to 90 and shortens
    // the height by 90, while a top banner leaves y at 0 and only shortens the height.
    EXPECT_FLOAT_EQ(safe.y, c.bottom);
    EXPECT_FLOAT_EQ(safe.height, static_cast<float>(engine::Screen::Height()) - c.bottom - c.top);
    banner->Hide();
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0.0f, 0.0f, engine::Screen::Size().x, engine::Screen::Size().y}));
    banner->Show();
    // Each case covers a single edge, so the sum gives the banner's height whichever edge it uses.
    EXPECT_FLOAT_EQ(engine::Screen::CoveredBottom() + engine::Screen::CoveredTop(), c.bottom + c.top);
    // The banner is dropped while showing, after the Show above, so its destruction must uncover
    // the edge without a Hide.
    banner.reset();
    EXPECT_FLOAT_EQ(engine::Screen::CoveredBottom() + engine::Screen::CoveredTop(), 0.0f) << "a banner that is gone covers nothing";
  }
}

}  // namespace
}  // namespace services
