/*
 * Connects the buttons of the terms panel to its handlers for as long as the component lives;
 * accepting raises the result and then destroys the panel's object.
 */
#include "publisher/consent/ui_terms_panel.h"

#include "platform/engine/core/scene_object.h"
#include "publisher/consent/terms_panel_presenter.h"

namespace publisher {

void UITermsPanel::OnCreate() { ToggleSubsToButtons(true); }

void UITermsPanel::OnStart() { Owner().SetAsLastSibling(); }

void UITermsPanel::OnDestroy() { ToggleSubsToButtons(false); }

void UITermsPanel::ToggleSubsToButtons(bool a_on) {
  auto toggle = [this, a_on](const engine::Ref<engine::Button>& a_button, void (UITermsPanel::*a_handler)()) {
    engine::Button* button = a_button.Get();
    if (!button) return;
    if (a_on) {
      button->e_onClick.Add(this, a_handler);
    } else {
      button->e_onClick.Remove(this, a_handler);
    }
  };
  toggle(AcceptButton, &UITermsPanel::OnAcceptClick);
  toggle(PrivacyButton, &UITermsPanel::OnPrivacyClick);
  // Both links lead to the same page, so they share a handler.
  toggle(TermsButton, &UITermsPanel::OnPrivacyClick);
}

void UITermsPanel::OnAcceptClick() {
  // A listener may destroy the panel during the raise; the reference then tests false and Hide is
  // not called on a dead object.
  const engine::Ref<UITermsPanel> self(this);
  e_onAcceptResult.Raise();
  if (self) Hide();
}

void UITermsPanel::OnPrivacyClick() {
  if (!PrivacyLink.empty()) OpenPrivacyLink(PrivacyLink);
}

void UITermsPanel::Hide() { engine::Destroy(&Owner()); }

}  // namespace publisher
