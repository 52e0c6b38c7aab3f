/*
 * Presses the buttons of the drawn consent form on a fresh install and checks what the consent
 * flow reports and what the consent service stores. StartFlow wipes the preferences, builds the
 * publisher objects and collects terms results in m_results; WaitForForm then runs frames until
 * the form's opening is over. A test has to call them in that order, since no form is asked for
 * before the flow exists.
 */
#include "publisher/screens/ui_consent_form.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/consent/terms_and_privacy_policy_flow.h"
#include "publisher/screens/screen_style.h"
#include "publisher/testing/screen_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;
using services::ConsentChoice;

// A fresh install where consent is required, with the consent form drawn on screen.
class ConsentFormTest : public testing::PublisherScreenTest {
 protected:
  ConsentFormTest() { UseScreenConsentForm(); }

  // Preferences outlive NewRun, so they are wiped before Build; otherwise a case would start with
  // what the one before it stored.
  void StartFlow() {
    engine::Prefs::DeleteAll();
    PublisherObjects objects = Build();
    objects.ads->GetComponent<TermsAndPrivacyPolicyFlow>()->e_onTermsAccepted.Add(this, 1, [this](bool a_result) {
      m_results.push_back(a_result);
    });
  }
  // Runs until the form is on screen and takes presses.
  UIConsentForm* WaitForForm() {
    // The form exists before its opening is over, and a press made then does not count, so waiting
    // for a non-null form alone would be too early.
    const bool shown = RunUntil(
        [this] {
          UIConsentForm* form = m_consentForm->Form();
          return form && form->Panel()->IsShown() && !form->Panel()->IsShowing();
        },
        10.0);
    EXPECT_TRUE(shown) << "the consent form should be up";
    // Null after a timeout: the expectation above only records the failure, so callers assert on
    // the pointer before using it.
    return m_consentForm->Form();
  }

  std::vector<bool> m_results;
};

TEST_F(ConsentFormTest, ThePlayersPressIsTheConsentFlowsResult) {
  struct Case {
    const char* name;
    bool accept;
    double readFor;  // seconds the player looks at the form first
    ConsentChoice stored;
  };
  const Case cases[] = {
      {"accept", true, 0.0, ConsentChoice::Accepted},
      {"refuse", false, 0.0, ConsentChoice::Refused},
      {"accept after reading for 30 s", true, 30.0, ConsentChoice::Accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    // The fixture object lives through all the cases, so results of the last run would otherwise
    // still be in the list.
    m_results.clear();
    StartFlow();
    UIConsentForm* form = WaitForForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Kind(), services::ConsentFormKind::Consent);
    EXPECT_EQ(form->Title()->Text(), "Your privacy");
    // A readFor of 0.0 runs no frame at all; 30.0 runs about 300 frames of 0.1 s, during which no
    // result may appear without a press.
    Run(c.readFor);
    EXPECT_TRUE(m_results.empty());
    Click(c.accept ? form->AcceptButton() : form->RefuseButton());
    ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 5.0));
    EXPECT_THAT(m_results, ElementsAre(c.accept));
    EXPECT_EQ(services::Services::Consent().GetConsentChoice(), c.stored);
    Run(1.0);
    EXPECT_EQ(m_consentForm->Form(), nullptr) << "the form fades out and is gone";
  }
}

TEST_F(ConsentFormTest, OnlyTheFirstPressOnAFullyShownFormCounts) {
  StartFlow();
  ASSERT_TRUE(RunUntil([this] { return m_consentForm->Form() != nullptr; }, 10.0));
  UIConsentForm* form = m_consentForm->Form();
  ASSERT_TRUE(form->Panel()->IsShowing()) << "the form opens with a punch";
  Click(form->RefuseButton());
  EXPECT_TRUE(m_results.empty()) << "a press during the opening goes to the dimmed ground";
  form = WaitForForm();
  ASSERT_NE(form, nullptr);
  // Both centres are read while the form is surely there, because the later clicks go to bare
  // screen points after the accepting press may have begun to close it.
  const engine::Vec2 accept = ScreenCentre(*form->AcceptButton()->Owner().GetComponent<engine::UiRect>());
  const engine::Vec2 refuse = ScreenCentre(*form->RefuseButton()->Owner().GetComponent<engine::UiRect>());
  Click(accept);
  Click(refuse);
  Click(refuse);
  Run(2.0);
  // ElementsAre(true) also demands exactly one entry, so a second result from either refusing
  // click would fail here.
  EXPECT_THAT(m_results, ElementsAre(true));
  EXPECT_EQ(services::Services::Consent().GetConsentChoice(), ConsentChoice::Accepted);
}

}  // namespace
}  // namespace publisher
