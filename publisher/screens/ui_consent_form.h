#pragma once
// UIConsentForm: the consent-management stand-in's forms as the player sees them: a dialog
// over the dimmed screen with accept and refuse. The consent form asks for the player's
// consent; the privacy-options form tells the answer given and lets the player choose again.
//
// Rules: the form answers at most once, at the first press of accept or refuse, and then
// closes (a popup that fades out). Presses reach the buttons only while the dialog is fully
// shown (not during its opening or closing). A form that is removed without an answer never
// answers, as the service's form the player never answers. It sits on its own canvas above
// the game's, kept across scene loads.

#include <functional>

#include "framework/ui/popup_panel.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/services/consent/consent_form_presenter.h"

namespace publisher {

class UIConsentForm : public engine::Component {
 public:
  using Done = std::function<void(services::ConsentChoice)>;

  // Builds and shows a form at the top level of the scene. a_current is the answer the
  // player gave before (the privacy-options form tells it).
  static UIConsentForm* Create(services::ConsentFormKind a_kind, services::ConsentChoice a_current, Done a_done);

  services::ConsentFormKind Kind() const { return m_kind; }
  // Answers (once) and closes the form: what the two buttons do.
  void Answer(services::ConsentChoice a_choice);

  engine::Button* AcceptButton() const { return m_accept.Get(); }
  engine::Button* RefuseButton() const { return m_refuse.Get(); }
  engine::Label* Title() const { return m_title.Get(); }
  engine::Label* Body() const { return m_body.Get(); }
  Ferrule::PopupPanel* Panel() const { return m_panel.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Build(services::ConsentChoice a_current);
  void OnAcceptClick() { Answer(services::ConsentChoice::Accepted); }
  void OnRefuseClick() { Answer(services::ConsentChoice::Refused); }

  services::ConsentFormKind m_kind = services::ConsentFormKind::Consent;
  Done m_done;
  engine::Ref<Ferrule::PopupPanel> m_panel;
  engine::Ref<engine::Button> m_accept;
  engine::Ref<engine::Button> m_refuse;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_body;
};

}  // namespace publisher
