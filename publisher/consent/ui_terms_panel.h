#pragma once
// UITermsPanel: the game's own terms panel, the consent flow's fallback when the consent
// service gives no answer. The player accepts the terms of service and the privacy policy
// (there is no decline); the privacy and terms buttons open the page of PrivacyLink.
//
// Rules: set the buttons before the panel comes to life (a template does); it listens to
// them from its creation to its destruction. When it starts it moves to the last place among
// its siblings, so that it is drawn above them. Accepting raises e_onAcceptResult and then
// removes the panel. PrivacyLink opens only when it is an http or https address.

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/ui/selectable.h"

namespace publisher {

class UITermsPanel : public engine::Component {
 public:
  engine::Event<> e_onAcceptResult;
  engine::Ref<engine::Button> AcceptButton;
  engine::Ref<engine::Button> PrivacyButton;
  engine::Ref<engine::Button> TermsButton;  // optional
  std::string PrivacyLink;

  virtual void OnAcceptClick();
  virtual void OnPrivacyClick();
  virtual void Hide();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ToggleSubsToButtons(bool a_on);
};

}  // namespace publisher
