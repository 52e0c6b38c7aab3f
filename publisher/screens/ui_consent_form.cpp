/*
 * Builds the consent dialog and passes the player's choice on to its caller. Create sets the kind
 * before Build, which picks the texts by it, and shows the panel last, when all its parts are in
 * place. Both buttons lead to Answer, which empties m_done, calls the callback and closes the
 * panel.
 */
#include "publisher/screens/ui_consent_form.h"

#include <string>
#include <utility>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "publisher/screens/screen_style.h"

namespace publisher {
namespace {

// The words go into the middle of a sentence, hence no capitals. None leaves the switch for the
// last return, and without a default label a compiler can warn when a new choice is not handled.
std::string ChoiceText(services::ConsentChoice a_choice) {
  switch (a_choice) {
    case services::ConsentChoice::Accepted:
      return "accepted";
    case services::ConsentChoice::Refused:
      return "refused";
    case services::ConsentChoice::None:
      break;
  }
  return "not made yet";
}

}  // namespace

UIConsentForm* UIConsentForm::Create(services::ConsentFormKind a_kind, services::ConsentChoice a_current, Done a_done) {
  engine::SceneObject* root = MakeServiceCanvas(a_kind == services::ConsentFormKind::Consent ? "ConsentForm" : "PrivacyOptionsForm",
                                               ScreenStyle::kConsentFormOrder);
  engine::KeepAcrossLoads(root);
  UIConsentForm* form = root->AddComponent<UIConsentForm>();
  form->m_kind = a_kind;
  form->m_done = std::move(a_done);
  form->Build(a_current);
  form->m_panel->Show();
  return form;
}

void UIConsentForm::Build(services::ConsentChoice a_current) {
  engine::SceneObject* root = &Owner();
  Ferrule::PopupPanel* panel = root->AddComponent<Ferrule::PopupPanel>();
  // Answer merely closes the panel, so this setting is what removes the form afterwards.
  panel->DeleteOnClose = true;
  panel->Background = MakeBox(root, "Dim", ScreenStyle::kDim);

  engine::Image* window = MakeBox(root, "Window", ScreenStyle::kSurface);
  engine::SceneObject* windowObject = &window->Owner();
  panel->ScalableRect = AnchorIn(*windowObject, {0.5f, 0.5f}, {920.0f, 900.0f});
  // The group sits on the window and so covers the texts and buttons, but not the dimmed ground
  // beside it.
  panel->InnerCGroup = windowObject->AddComponent<engine::UiGroup>();
  m_panel = panel;

  const bool consent = m_kind == services::ConsentFormKind::Consent;
  m_title = MakeText(windowObject, "Title", consent ? "Your privacy" : "Privacy options", ScreenStyle::kTitleSize, ScreenStyle::kText);
  m_title->SetBold(true);
  AnchorIn(m_title->Owner(), {0.5f, 1.0f}, {840.0f, 110.0f}, {0.0f, -50.0f});

  const std::string body =
      consent ? "We and our partners use data from this device to show ads that suit you and to learn how the game is "
                "played.\n\nAccept to allow it, or refuse: the game stays the same, only its ads are less personal. You "
                "can choose again at any time in the settings."
              : "Your choice now: " + ChoiceText(a_current) +
                    ".\n\nAccept to let our partners use data from this device for ads that suit you, or refuse to keep "
                    "the ads less personal. The new choice applies from now on.";
  m_body = MakeText(windowObject, "Body", body, ScreenStyle::kBodySize, ScreenStyle::kText, engine::HorizontalAlign::Left);
  m_body->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
  // In a window 900 units high the title takes 50 to 160 from the top, the body 190 to 670 and the
  // buttons 720 to 850. A longer text has to fit those 480 units.
  AnchorIn(m_body->Owner(), {0.5f, 1.0f}, {840.0f, 480.0f}, {0.0f, -190.0f});

  engine::Button* refuse = MakeButton(windowObject, "RefuseButton", "Refuse", ScreenStyle::kSecondary);
  // Two buttons of 400, each 40 in from its side of the 920 wide window, leave 40 between them.
  AnchorIn(refuse->Owner(), {0.0f, 0.0f}, {400.0f, 130.0f}, {40.0f, 50.0f});
  refuse->e_onClick.Add(this, &UIConsentForm::OnRefuseClick);
  m_refuse = refuse;
  engine::Button* accept = MakeButton(windowObject, "AcceptButton", "Accept", ScreenStyle::kAccent);
  AnchorIn(accept->Owner(), {1.0f, 0.0f}, {400.0f, 130.0f}, {-40.0f, 50.0f});
  accept->e_onClick.Add(this, &UIConsentForm::OnAcceptClick);
  m_accept = accept;
}

void UIConsentForm::Answer(services::ConsentChoice a_choice) {
  // None is not a choice: it leaves the form open and m_done in place, so a later press still
  // counts. After an answer m_done is empty, and further calls end here.
  if (!m_done || a_choice == services::ConsentChoice::None) return;
  // Emptied before the call, so a callback that comes back to Answer cannot be called twice. It
  // runs before the panel is told to close.
  Done done = std::exchange(m_done, nullptr);
  done(a_choice);
  if (Ferrule::PopupPanel* panel = m_panel.Get()) {
    panel->Close();
  } else {
    // With the panel gone nothing would delete the form, so it removes its own object.
    engine::Destroy(&Owner());
  }
}

void UIConsentForm::OnDestroy() {
  // Either button may be gone by now, so each is looked up before its handler is taken off.
  if (engine::Button* accept = m_accept.Get()) accept->e_onClick.Remove(this, &UIConsentForm::OnAcceptClick);
  if (engine::Button* refuse = m_refuse.Get()) refuse->e_onClick.Remove(this, &UIConsentForm::OnRefuseClick);
}

}  // namespace publisher
