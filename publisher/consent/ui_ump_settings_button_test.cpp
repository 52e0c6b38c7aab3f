/*
 * Walks the privacy options button through one simulated run per consent region, from start-up to
 * the press and the form that follows. Each case plants an earlier choice and waits for the ads
 * facade before the settings screen is built, because the button asks the facade as soon as it is
 * enabled. Where the form opens, the case goes on to refuse in it and checks that the recorded
 * choice changes.
 */
#include "publisher/consent/ui_ump_settings_button.h"

#include <gmock/gmock.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/screens/screen_style.h"
#include "publisher/testing/screen_fixture.h"

namespace publisher {
namespace {

using services::ConsentChoice;
using services::ConsentRegion;

class PrivacyOptionsButtonTest : public testing::PublisherScreenTest {
 protected:
  // A settings screen with the privacy options button, made when the settings open.
  UIUMPSettingsButton* OpenSettings() {
    engine::SceneObject* canvas = engine::SceneObject::Create("Settings");
    MakeCanvasRoot(*canvas, 0);
    MakeBox(canvas, "Ground", ScreenStyle::kBackdrop);
    return engine::BuildObject(
               "PrivacyOptions",
               [](engine::SceneObject& a_object) {
                 AnchorIn(a_object, {0.5f, 0.5f}, {600.0f, 140.0f});
                 a_object.AddComponent<engine::Image>()->SetColor(ScreenStyle::kSecondary);
                 a_object.AddComponent<engine::Button>();
                 a_object.AddComponent<UIUMPSettingsButton>();
               },
               canvas)
        ->GetComponent<UIUMPSettingsButton>();
  }
  // Hands out the form only when its panel is shown and has finished showing; null in every other
  // state, so it can be polled until a click makes sense.
  UIConsentForm* FullyShownForm() {
    UIConsentForm* form = m_consentForm->Form();
    return form && form->Panel()->IsShown() && !form->Panel()->IsShowing() ? form : nullptr;
  }
};

TEST_F(PrivacyOptionsButtonTest, TheButtonShowsWherePrivacyOptionsAreRequiredAndOpensTheirForm) {
  struct Case {
    const char* name;
    ConsentRegion region;
    bool visible;
    bool opensForm;
  };
  const Case cases[] = {
      {"required", ConsentRegion::Required, true, true},
      {"not required", ConsentRegion::NotRequired, false, false},
      // Nothing is granted on a guess: the button stays, the service declines the form.
      {"unknown", ConsentRegion::Unknown, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::ServicesSettings services = QuickServices();
    services.consent.region = c.region;
    NewRun(services);
    // Wipes what the previous case left behind, such as its refusal. It has to come before the
    // planted choice, which it would otherwise erase.
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt(services::ConsentManagement::kChoiceKey, 1);  // accepted in an earlier run
    UseScreenConsentForm();
    Build();
    ASSERT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 20.0));
    // Drops start-up messages, so an error found later comes from the settings screen or its
    // press.
    m_log.Clear();

    const engine::Ref<UIUMPSettingsButton> button = OpenSettings();
    ASSERT_TRUE(button);
    Frame();
    EXPECT_EQ(button->Owner().ActiveSelf(), c.visible);
    // A hidden button cannot be pressed, so the "not required" case ends here.
    if (!c.visible) continue;
    Click(button.Get());
    // For the unknown region this wait is expected to run out, leaving opened false.
    const bool opened = RunUntil([this] { return FullyShownForm() != nullptr; }, 3.0);
    EXPECT_EQ(opened, c.opensForm);
    if (!opened) {
      EXPECT_THAT(m_log.Errors(), ::testing::Contains(::testing::HasSubstr("OnPrivacyOptionsFormDissmissed error")))
          << "the service's refusal is logged";
      continue;
    }
    UIConsentForm* form = FullyShownForm();
    EXPECT_EQ(form->Kind(), services::ConsentFormKind::PrivacyOptions);
    EXPECT_THAT(form->Body()->Text(), ::testing::HasSubstr("Your choice now: accepted."));
    Click(form->RefuseButton());
    // Gives the form time to close before it is expected to be gone.
    Run(1.0);
    EXPECT_EQ(services::Services::Consent().GetConsentChoice(), ConsentChoice::Refused) << "the player chose again";
    EXPECT_EQ(m_consentForm->Form(), nullptr);
  }
}

}  // namespace
}  // namespace publisher
