/*
 * Checks the on-screen ad and the banner strip from the game's side: what a feature's callback is
 * told, which availability AdsManager reports and what the player sees and can press. The fixture
 * prepares a run with 5 s ads; a test calls BuildReady, asks for an ad, waits for the overlay and
 * then moves time on with Run. Answers collect in m_results and m_availability. Tests that loop
 * over cases start a new run for each, and empty the lists they compare.
 */
#include "publisher/screens/ui_ad_overlay.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/screens/screen_style.h"
#include "publisher/testing/screen_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;

// The facade ready with on-screen ads of 5 s, and a feature that asks for them.
class AdOverlayTest : public testing::PublisherScreenTest {
 protected:
  // Every run made here or in a test sets the ad length to 5 s, and the times used below are
  // chosen around that figure.
  AdOverlayTest() {
    services::ServicesSettings services = QuickServices();
    services.adMediation.adLengthSeconds = 5.0;
    NewRun(services);
    UseScreenAdOverlay();
    AdsManager::e_onAdShown.Add(this, 1, [this](const AdInfo& a_info) { m_availability.push_back(a_info.Availability); });
  }
  // The listener captures this fixture, so it has to be taken off, with the same owner and id it
  // was added with, before the fixture goes.
  ~AdOverlayTest() override { AdsManager::e_onAdShown.Remove(this, 1); }

  // The feature's object, kept across scene loads like the game's own.
  engine::Ref<engine::SceneObject> MakeFeature() {
    engine::SceneObject* feature = engine::SceneObject::Create("Feature");
    engine::KeepAcrossLoads(feature);
    return feature;
  }
  // A failed EXPECT does not stop the test, so this can return null after 2 s. Callers assert on
  // the pointer before they use it.
  UIAdOverlay* WaitForOverlay() {
    EXPECT_TRUE(RunUntil([this] { return m_adOverlay->Overlay() != nullptr; }, 2.0)) << "the overlay should come up";
    return m_adOverlay->Overlay();
  }
  void ShowRewarded() {
    // A failed ASSERT leaves only this helper, not the test that called it. m_feature must be set
    // beforehand, as the request is made in its name.
    ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(m_feature, [this](bool a_result) { m_results.push_back(a_result); }, "boost"));
  }

  engine::Ref<engine::SceneObject> m_feature;
  std::vector<bool> m_results;
  std::vector<std::string> m_availability;
};

// Each case closes the ad closeAfter seconds after it came up. Against a length of 5 s, 4.7 gives
// no reward and 5.2 gives it. The interstitial closed after 1 s still reports true, because its
// result tells the feature to go on and not that a reward was earned.
TEST_F(AdOverlayTest, TheRewardComesOnlyForAnAdWatchedToTheEnd) {
  struct Case {
    const char* name;
    bool rewarded;       // else a forced interstitial
    float timeScale;     // while the ad shows
    double closeAfter;   // seconds after the overlay came up
    bool result;         // what the feature is told
    const char* availability;
  };
  const Case cases[] = {
      {"closed early", true, 1.0f, 2.0, false, "canceled"},
      {"closed just before the end", true, 1.0f, 4.7, false, "canceled"},
      {"closed after the countdown", true, 1.0f, 5.2, true, "watched"},
      {"the game is paused: the countdown runs in real time", true, 0.0f, 5.2, true, "watched"},
      {"an interstitial closed early still lets the game go on", false, 1.0f, 1.0, true, "available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    services.adMediation.adLengthSeconds = 5.0;
    NewRun(services);
    BuildReady();
    m_feature = MakeFeature();
    // The lists belong to the fixture and outlast a case, so without clearing them the
    // single-element checks below would see the answers of earlier cases.
    m_results.clear();
    m_availability.clear();
    if (c.rewarded) {
      ShowRewarded();
    } else {
      ASSERT_EQ(AdsManager::ShowInterForced(m_feature, [this](bool a_result) { m_results.push_back(a_result); }, "level"),
                EResultCode::OK);
    }
    UIAdOverlay* overlay = WaitForOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->IsRewarded(), c.rewarded);
    // The scale is changed only once the overlay is up, so a scale of 0 affects the countdown and
    // not the wait for the ad.
    engine::Time::SetTimeScale(c.timeScale);
    Run(c.closeAfter);
    EXPECT_TRUE(m_results.empty()) << "nothing is decided before the player closes the ad";
    Click(overlay->CloseButton());
    // Set back before the wait below, so that what follows the close does not run in a paused
    // game.
    engine::Time::SetTimeScale(1.0f);
    Run(2.0);  // past the wait for a reward that comes after the close
    EXPECT_THAT(m_results, ElementsAre(c.result));
    EXPECT_THAT(m_availability, ElementsAre(c.availability));
    EXPECT_EQ(m_adOverlay->Overlay(), nullptr) << "the overlay is gone";
    EXPECT_FALSE(services::Services::Mediation().FullScreenAdShowing());
  }
}

// Reads the labels at the start, halfway and after the end. At 2.5 s the rounding up shows 3, and
// half of the bar is filled.
TEST_F(AdOverlayTest, TheCountdownTellsTheSecondsLeftAndThenTheReward) {
  BuildReady();
  m_feature = MakeFeature();
  ShowRewarded();
  UIAdOverlay* overlay = WaitForOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->CountdownLabel()->Text(), "5");
  Run(2.5);
  // The margin allows for the time being counted in whole frames. Anything from 2.39 to 2.61 s
  // left still shows 3 on the badge.
  EXPECT_NEAR(overlay->SecondsLeft(), 2.5, 0.11);
  EXPECT_EQ(overlay->CountdownLabel()->Text(), "3");
  EXPECT_NEAR(overlay->Progress()->FillAmount(), 0.5f, 0.03f);
  EXPECT_THAT(overlay->StatusLabel()->Text(), ::testing::HasSubstr("no reward"));
  // 5.5 s have now passed, so the countdown is over with half a second to spare.
  Run(3.0);
  EXPECT_TRUE(overlay->CountdownOver());
  // The label itself stays active while its parent badge is switched off, so the check has to look
  // at the whole hierarchy.
  EXPECT_FALSE(overlay->CountdownLabel()->Owner().ActiveInHierarchy()) << "the countdown badge goes";
  EXPECT_THAT(overlay->StatusLabel()->Text(), ::testing::HasSubstr("Reward earned"));
  EXPECT_FLOAT_EQ(overlay->Progress()->FillAmount(), 1.0f);
}

TEST_F(AdOverlayTest, TheOverlayTakesEveryPressMeantForTheGame) {
  BuildReady();
  // A game button under the whole screen.
  engine::SceneObject* game = engine::SceneObject::Create("GameCanvas");
  // Sort order 0 puts the game's canvas far below the overlay's 32000.
  MakeCanvasRoot(*game, 0);
  int gameClicks = 0;
  engine::Button* under = MakeButton(game, "Under", "Play", ScreenStyle::kSecondary);
  under->e_onClick.Add(this, 7, [&] { ++gameClicks; });
  m_feature = MakeFeature();
  ShowRewarded();
  UIAdOverlay* overlay = WaitForOverlay();
  ASSERT_NE(overlay, nullptr);
  const engine::Vec2 size = engine::Screen::Size();
  // The centre lands on the ad's card, the two points 5 pixels inside the lower corners on its
  // backdrop. All three stay clear of the close button at the top right.
  for (engine::Vec2 at : {size * 0.5f, engine::Vec2{5.0f, 5.0f}, engine::Vec2{size.x - 5.0f, 5.0f}}) Click(at);
  EXPECT_EQ(gameClicks, 0);
  EXPECT_NE(m_adOverlay->Overlay(), nullptr) << "only the close button closes the ad";
  Click(overlay->CloseButton());
  Run(0.5);
  // The same point as the first press above. That it now reaches the button shows the earlier
  // count of 0 was the overlay's doing and not a missed target.
  Click(size * 0.5f);
  EXPECT_EQ(gameClicks, 1) << "once the ad is gone, the game gets its presses again";
}

// Both cases wait 6 s, past the end of the 5 s countdown. The overlay closed by its button after a
// scene load pays the reward; the one destroyed from outside does not, although it ran just as
// long.
TEST_F(AdOverlayTest, AnOverlayRemovedWithoutItsCloseButtonEndsTheAdAsClosedEarly) {
  struct Case {
    const char* name;
    bool loadScene;  // else the overlay is destroyed by someone else
    std::vector<bool> results;
  };
  const Case cases[] = {
      {"a scene load keeps the overlay, and the player closes it", true, {true}},
      {"an overlay destroyed by someone else", false, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun([] {
      services::ServicesSettings services = QuickServices();
      services.adMediation.adLengthSeconds = 5.0;
      return services;
    }());
    // Gives LoadAsync(1) below a scene to load; it can be empty, as only the overlay's survival
    // matters.
    runtime().Scenes().Register(1, "Main", [](engine::Scene&) {});
    BuildReady();
    m_feature = MakeFeature();
    m_results.clear();
    ShowRewarded();
    UIAdOverlay* overlay = WaitForOverlay();
    ASSERT_NE(overlay, nullptr);
    Run(6.0);
    if (c.loadScene) {
      runtime().Scenes().LoadAsync(1);
      Run(0.5);
      ASSERT_NE(m_adOverlay->Overlay(), nullptr);
      Click(m_adOverlay->Overlay()->CloseButton());
    } else {
      // Destroying the root goes round Close, so the answer comes from OnDestroy in a later frame,
      // which the Run below leaves time for.
      engine::Destroy(&overlay->Owner());
    }
    Run(2.0);  // past the wait for a reward that comes after the close
    EXPECT_EQ(m_results, c.results);
    EXPECT_FALSE(services::Services::Mediation().FullScreenAdShowing()) << "the next ad may show";
  }
}

TEST_F(AdOverlayTest, TheBannerStripSitsAtItsEdgeAsHighAsTheBanner) {
  for (bool top : {false, true}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    KorvidCustomSettings settings = TestSettings();
    settings.useTopBannerPosition = top;
    // The settings are put in place before the new run starts, so the banner is set up with this
    // case's edge.
    KorvidCustomSettings::Use(settings);
    NewRun([] {
      services::ServicesSettings services = QuickServices();
      services.adMediation.adLengthSeconds = 5.0;
      return services;
    }());
    engine::Prefs::DeleteAll();  // a cancel of the run before keeps later banners hidden
    BuildReady();
    ASSERT_TRUE(RunUntil([this] { return m_adOverlay->Banner() && m_adOverlay->Banner()->IsVisible(); }, 5.0));
    Frame();
    const engine::UiRect& strip = *m_adOverlay->Banner()->Owner().FindChild("Strip")->GetComponent<engine::UiRect>();
    const engine::Rect onScreen = ScreenRect(strip);
    const float height = static_cast<float>(m_adOverlay->Banner()->Configuration().size.height);
    EXPECT_GT(height, 0.0f);
    // Place divides by the canvas scale, so the strip measured on screen should match the banner's
    // own height to within a pixel.
    EXPECT_NEAR(onScreen.height, height, 1.0f);
    EXPECT_NEAR(onScreen.width, static_cast<float>(Width()), 1.0f);
    // With y up, a top banner must have its upper edge at the screen height and a bottom banner
    // its lower edge at 0.
    EXPECT_NEAR(top ? onScreen.y + onScreen.height : onScreen.y, top ? static_cast<float>(Height()) : 0.0f, 1.0f);

    AdsManager::CancelAllAds(false, true);
    Frame();
    EXPECT_FALSE(m_adOverlay->Banner()->IsVisible());
  }
}

}  // namespace
}  // namespace publisher
