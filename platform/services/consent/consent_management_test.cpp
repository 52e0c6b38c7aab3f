/*
 * Drives ConsentManagement through AutomaticConsentForm by running frames. Make builds a service
 * for a region and a scripted answer, and Answer runs one request and turns its outcome into a
 * short text. The tests follow whole sequences, usually the information update and then a form,
 * and read the status, the stored choice and the number of forms shown. Services made within one
 * test share the preferences, which is how a later run of the game is imitated.
 */
#include "platform/services/consent/consent_management.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/services/testing/services_scope.h"

namespace services {
namespace {

class ConsentManagementTest : public engine::testing::RuntimeTest {
 protected:
  // Keeps the form in m_form so that a test can count what was presented. A second Make replaces
  // m_form, while the earlier service goes on holding its own form.
  std::shared_ptr<ConsentManagement> Make(ConsentRegion a_region, ConsentChoice a_answer = ConsentChoice::Accepted) {
    ServicesSettings settings = testing::ServicesScope::Quick();
    settings.consent.region = a_region;
    settings.consentForm.answer = a_answer;
    m_form = std::make_shared<AutomaticConsentForm>(settings.consentForm);
    return std::make_shared<ConsentManagement>(settings.consent, m_form);
  }

  // Runs a request to its end; "ok", the error's message, or "none" when nothing came.
  template <class Request>
  std::string Answer(Request a_request) {
    // Stays empty when the callback is not called, which gives "none". The callback writes into
    // this local variable, so an answer must come within the ten frames run below and not after
    // the return.
    std::optional<std::string> answer;
    a_request([&](std::optional<FormError> a_error) { answer = a_error ? a_error->message : "ok"; });
    Frames(10, 0.1);
    return answer.value_or("none");
  }

  engine::testing::MemoryPrefsScope m_prefs;
  std::shared_ptr<AutomaticConsentForm> m_form;
};

TEST_F(ConsentManagementTest, TheFormAppearsOnlyWhereConsentIsRequiredAndItsAnswerIsKept) {
  const struct {
    const char* name;
    ConsentRegion region;
    ConsentChoice answer;
    ConsentStatus status;  // after the form
    int formsShown;
    PrivacyOptionsRequirementStatus privacy;
  } cases[] = {
      {"required, accepted", ConsentRegion::Required, ConsentChoice::Accepted, ConsentStatus::Obtained, 1,
       PrivacyOptionsRequirementStatus::Required},
      {"required, refused", ConsentRegion::Required, ConsentChoice::Refused, ConsentStatus::Obtained, 1,
       PrivacyOptionsRequirementStatus::Required},
      {"not required", ConsentRegion::NotRequired, ConsentChoice::Accepted, ConsentStatus::NotRequired, 0,
       PrivacyOptionsRequirementStatus::NotRequired},
      {"unknown", ConsentRegion::Unknown, ConsentChoice::Accepted, ConsentStatus::Unknown, 0, PrivacyOptionsRequirementStatus::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences outlive a pass of the loop; an answer stored by the case before would turn
    // the Unknown expected below into Obtained.
    engine::Prefs::DeleteAll();
    auto consent = Make(c.region, c.answer);
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Unknown) << "before the information update";
    EXPECT_EQ(consent->GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Unknown);
    EXPECT_EQ(Answer([&](auto a_done) { consent->RequestConsentInfoUpdate({}, a_done); }), "ok");
    bool shown = false;
    EXPECT_EQ(Answer([&](auto a_done) { consent->LoadAndShowConsentFormIfRequired(a_done, [&] { shown = true; }); }), "ok");
    EXPECT_EQ(consent->GetConsentStatus(), c.status);
    // Make gave this case a fresh form, so the count is for this case alone.
    EXPECT_EQ(m_form->Presented(), c.formsShown);
    EXPECT_EQ(shown, c.formsShown == 1);
    // The scripted answer counts only if a form appeared: the "not required" case is set to
    // accept, yet its stored choice must be None.
    EXPECT_EQ(consent->GetConsentChoice(), c.formsShown ? c.answer : ConsentChoice::None);
    EXPECT_EQ(consent->GetPrivacyOptionsRequirementStatus(), c.privacy);

    // The next run knows the answer before asking.
    auto nextRun = Make(c.region, c.answer);
    // nextRun has made no information update, so its choice can only come from the preferences.
    EXPECT_EQ(nextRun->GetConsentChoice(), consent->GetConsentChoice());
  }
}

TEST_F(ConsentManagementTest, RequestsFailNeverAnswerOrComeInTheWrongOrderAsConfigured) {
  auto consent = Make(ConsentRegion::Required);
  EXPECT_EQ(Answer([&](auto a_done) { consent->LoadAndShowConsentFormIfRequired(a_done); }),
            "The consent information was not requested first.");
  // Information updates have a counter of their own, still at 0 after the form request above. One
  // failure therefore covers exactly the next update, and the one after it succeeds.
  consent->Settings().infoUpdate.failures = 1;
  EXPECT_EQ(Answer([&](auto a_done) { consent->RequestConsentInfoUpdate({}, a_done); }), "The consent information could not be updated.");
  EXPECT_EQ(Answer([&](auto a_done) { consent->RequestConsentInfoUpdate({}, a_done); }), "ok");
  consent->Settings().formLoad.answers = false;
  EXPECT_EQ(Answer([&](auto a_done) { consent->LoadAndShowConsentFormIfRequired(a_done); }), "none");
  // The privacy form does not read the formLoad settings, so it still opens while the consent form
  // no longer answers. It uses the same presenter, whose Accepted is then stored.
  EXPECT_EQ(Answer([&](auto a_done) { consent->ShowPrivacyOptionsForm(a_done); }), "ok");
  EXPECT_EQ(consent->GetConsentChoice(), ConsentChoice::Accepted);

  auto elsewhere = Make(ConsentRegion::NotRequired);
  // The Accepted stored by the first service is still in the preferences, but the privacy
  // requirement follows the region alone once the information is updated.
  Answer([&](auto a_done) { elsewhere->RequestConsentInfoUpdate({}, a_done); });
  EXPECT_EQ(Answer([&](auto a_done) { elsewhere->ShowPrivacyOptionsForm(a_done); }), "Privacy options are not required.");
}

TEST_F(ConsentManagementTest, AFormNobodyAnswersStaysOpen) {
  auto consent = Make(ConsentRegion::Required, ConsentChoice::None);
  Answer([&](auto a_done) { consent->RequestConsentInfoUpdate({}, a_done); });
  // The form opens and its callback does not come, so the result is "none" and the form counts as
  // showing. The second request is then turned away before it reaches the presenter.
  EXPECT_EQ(Answer([&](auto a_done) { consent->LoadAndShowConsentFormIfRequired(a_done); }), "none");
  EXPECT_EQ(Answer([&](auto a_done) { consent->LoadAndShowConsentFormIfRequired(a_done); }), "A consent form is already showing.");
  // An open form is not an answer: nothing was stored, so consent is still required.
  EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Required);
}

}  // namespace
}  // namespace services
