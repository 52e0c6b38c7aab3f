/*
 * Runs the consent flow as part of the ads set-up, with services whose answers are configured, and
 * checks its single result, the stored flag and the panel. The flow tests configure the services,
 * start a new run with them, call Build and then advance the clock; where preferences are
 * prepared, that happens between NewRun and Build. The last test leaves the flow aside and checks
 * which links OpenPrivacyLink hands to the URL launcher.
 */
#include "publisher/consent/terms_and_privacy_policy_flow.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/desktop/url_opener.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher {
namespace {

using services::ConsentChoice;
using services::ConsentRegion;

class ConsentFlowTest : public testing::PublisherTest {
 protected:
  static TermsAndPrivacyPolicyFlow& Flow() { return *AdsManager::Instance()->Owner().GetComponent<TermsAndPrivacyPolicyFlow>(); }
};

// A terms panel that counts how often it was shown and answers only when told to.
class CountingPanel final : public TermsPanelPresenter {
 public:
  // The callback is kept and not run, so the test decides when, and how often, the player accepts.
  void Show(engine::SceneObject*, std::function<void()> a_onAccepted) override {
    ++shown;
    accept = std::move(a_onAccepted);
  }
  int shown = 0;
  std::function<void()> accept;
};

TEST_F(ConsentFlowTest, TheFlowReportsThePlayersActualAnswerOnce) {
  struct Case {
    const char* name;
    std::function<void(services::ServicesSettings&)> configure;
    bool flagStored;                // "UserAcceptTerms" from an earlier run
    ConsentChoice earlierChoice;    // the consent service's answer from an earlier run
    std::optional<bool> result;     // none: still waiting after 40 s
    bool panelShown;
    bool flagAfter;
    double atLeast;                 // the result comes no earlier (seconds)
  };
  auto none = [](services::ServicesSettings&) {};
  // The flow writes the flag only on its fallback path, so an accept in the form leaves flagAfter
  // false. An unknown need ends the flow without the fallback, hence false despite the stored
  // flag; an earlier refusal also outranks that flag. In the 12 s row the time-out at 10 s marks
  // the step done and the stored flag gives true; the callback at 12 s is then ignored.
  const Case cases[] = {
      {"required: the player accepts the form", none, false, ConsentChoice::None, true, false, false, 0.0},
      {"required: the player refuses the form",
       [](services::ServicesSettings& s) { s.consentForm.answer = ConsentChoice::Refused; }, false, ConsentChoice::None, false, false,
       false, 0.0},
      {"required: the player reads the form for 30 s",
       [](services::ServicesSettings& s) { s.consentForm.answerAfterSeconds = 30.0; }, false, ConsentChoice::None, true, false, false,
       30.0},
      {"required: accepted in an earlier run", none, false, ConsentChoice::Accepted, true, false, false, 0.0},
      {"not required, flag stored", [](services::ServicesSettings& s) { s.consent.region = ConsentRegion::NotRequired; }, true,
       ConsentChoice::None, true, false, true, 0.0},
      {"not required, no flag: the panel", [](services::ServicesSettings& s) { s.consent.region = ConsentRegion::NotRequired; }, false,
       ConsentChoice::None, true, true, true, 0.0},
      {"unknown need of consent is not consent", [](services::ServicesSettings& s) { s.consent.region = ConsentRegion::Unknown; },
       true, ConsentChoice::None, false, false, true, 0.0},
      {"information error: the panel", [](services::ServicesSettings& s) { s.consent.infoUpdate.failures = 1; }, false,
       ConsentChoice::None, true, true, true, 0.0},
      {"information error, flag stored", [](services::ServicesSettings& s) { s.consent.infoUpdate.failures = 1; }, true,
       ConsentChoice::None, true, false, true, 0.0},
      {"information error after an earlier refusal", [](services::ServicesSettings& s) { s.consent.infoUpdate.failures = 1; }, true,
       ConsentChoice::Refused, false, false, true, 0.0},
      {"information never answers: time-out after 10 s",
       [](services::ServicesSettings& s) { s.consent.infoUpdate.answers = false; }, false, ConsentChoice::None, true, true, true, 10.0},
      {"information after 12 s: the time-out came first",
       [](services::ServicesSettings& s) { s.consent.infoUpdate.delaySeconds = 12.0; }, true, ConsentChoice::None, true, false, true,
       10.0},
      {"form error, flag stored", [](services::ServicesSettings& s) { s.consent.formLoad.failures = 1; }, true, ConsentChoice::None,
       true, false, true, 0.0},
      {"form never loads: time-out after 10 s", [](services::ServicesSettings& s) { s.consent.formLoad.answers = false; }, false,
       ConsentChoice::None, true, true, true, 10.0},
      {"the player never answers the panel",
       [](services::ServicesSettings& s) {
         // The failed update leads to the panel, and the automatic panel then never calls back, so
         // the flow stays open without a result.
         s.consent.infoUpdate.failures = 1;
         s.termsPanel.accepts = false;
       },
       false, ConsentChoice::None, std::nullopt, true, false, 0.0},
      {"the second analytics service never gets ready: no consent after 10 s",
       [](services::ServicesSettings& s) { s.secondaryAnalytics.dependencies.answers = false; }, true, ConsentChoice::Accepted, false,
       false, true, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    c.configure(services);
    NewRun(services);
    // Preferences are cleared for each row, because a flag written by the row before would settle
    // the fallback without the panel.
    engine::Prefs::DeleteAll();
    if (c.flagStored) TermsAndPrivacyPolicyFlow::SetKorvidTermsAcceptedFlag(true);
    if (c.earlierChoice != ConsentChoice::None) {
      engine::Prefs::SetInt(services::ConsentManagement::kChoiceKey, c.earlierChoice == ConsentChoice::Accepted ? 1 : 2);
    }
    Build();
    std::vector<bool> results;
    std::optional<double> resultAt;
    // The flow raises its result once, so the listener has to be in place before the clock runs.
    Flow().e_onTermsAccepted.Add(this, 1, [&](bool a_result) {
      results.push_back(a_result);
      resultAt = runtime().Clock().total;
    });
    // Forty seconds cover the longest row, the form read for 30 s, and leave time for a late
    // callback to raise a wrong second result.
    Run(40.0);
    if (c.result) {
      EXPECT_THAT(results, ::testing::ElementsAre(*c.result));
      EXPECT_TRUE(AdsManager::Ready());
      ASSERT_TRUE(resultAt);
      // This is only a lower bound: a time-out row must not finish before its 10 s, but may finish
      // somewhat later.
      EXPECT_GE(*resultAt, c.atLeast);
    } else {
      EXPECT_TRUE(results.empty());
      EXPECT_FALSE(AdsManager::Ready());
    }
    // The flow sets this when it shows the panel and never clears it, so it still reads true after
    // the player has accepted.
    EXPECT_EQ(Flow().IsShowingTermsPanel(), c.panelShown);
    EXPECT_EQ(TermsAndPrivacyPolicyFlow::KorvidTermsAcceptedFlag(), c.flagAfter);
    if (c.result) {
      // The mediation's networks get the same answer.
      for (const auto& [network, given] : services::Services::Mediation().NetworkConsent()) EXPECT_EQ(given, *c.result) << network;
    }
  }
}

// Without a stored flag, a region that needs no consent leads through FallbackRoutine to the
// panel, and OnTermsPanelAccepted is where the flow sets the analytics values. An answer from the
// consent form ends the flow without that call, which the second half checks.
TEST_F(ConsentFlowTest, WhereConsentIsNotRequiredTheAnalyticsConsentValuesFollowTheAnswer) {
  services::ServicesSettings services = QuickServices();
  services.consent.region = ConsentRegion::NotRequired;
  NewRun(services);
  Build();
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 20.0));
  const auto& consent = services::Services::Secondary().Consent();
  // The size is asserted first because the loop below would pass on an empty collection.
  ASSERT_EQ(consent.size(), 3u);
  for (const auto& [type, value] : consent) EXPECT_EQ(value, services::ConsentValue::Granted);

  // Where consent is required the consent service keeps the answer: nothing is granted here.
  services = QuickServices();
  NewRun(services);
  engine::Prefs::DeleteAll();
  Build();
  ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 20.0));
  EXPECT_TRUE(services::Services::Secondary().Consent().empty());
}

TEST_F(ConsentFlowTest, ThePanelIsShownOncePerRun) {
  services::ServicesSettings services = QuickServices();
  services.consent.infoUpdate.failures = 1;
  NewRun(services);
  Build();
  auto panel = std::make_shared<CountingPanel>();
  // ShowTermsPanel uses the presenter that is set at the moment it shows the panel, so replacing
  // it after Build is still in time.
  Flow().SetTermsPanelPresenter(panel);
  Run(3.0);
  ASSERT_EQ(panel->shown, 1);
  // This starts another FallbackRoutine. With no result yet it gets as far as ShowTermsPanel,
  // where m_showingKorvidPanel turns it back, so the count stays at 1.
  Flow().KorvidTermsAndPrivacyPolicyFlow();
  Run(1.0);
  EXPECT_EQ(panel->shown, 1);
  EXPECT_FALSE(AdsManager::Ready());
  panel->accept();
  // The second accept finds m_result set and returns at once.
  panel->accept();
  Run(1.0);
  EXPECT_TRUE(AdsManager::Ready());
  EXPECT_TRUE(TermsAndPrivacyPolicyFlow::KorvidTermsAcceptedFlag());
  EXPECT_EQ(Flow().Result(), std::optional<bool>(true));
}

TEST(PrivacyLinkTest, OnlyWebAddressesOpen) {
  std::vector<std::vector<std::string>> launched;
  // The launcher records the argument list and reports success, so the result of OpenPrivacyLink
  // depends on the address check alone.
  engine::ScopedUrlLauncher launcher([&](const std::vector<std::string>& a_argv) {
    launched.push_back(a_argv);
    return true;
  });
  engine::LogCapture log;
  const struct {
    const char* link;
    bool opens;
  } cases[] = {
      {"https://orvane.example/privacy", true},
      {"HTTP://orvane.example/terms", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://orvane.example/a b", false},
      {"--help", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    launched.clear();
    EXPECT_EQ(OpenPrivacyLink(c.link), c.opens);
    // A refused link must not reach the launcher at all; returning false is not enough.
    EXPECT_EQ(launched.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(launched[0].back(), c.link);
    }
  }
}

}  // namespace
}  // namespace publisher
