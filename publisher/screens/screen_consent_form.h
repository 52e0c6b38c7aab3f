#pragma once
// ScreenConsentForm: the consent-management stand-in's forms drawn on screen as a
// UIConsentForm the player answers. The windowed program puts it in place of the automatic
// form; tests may too.

#include "platform/engine/core/ref.h"
#include "platform/services/consent/consent_form_presenter.h"
#include "publisher/screens/ui_consent_form.h"

namespace publisher {

class ScreenConsentForm final : public services::ConsentFormPresenter {
 public:
  // The privacy-options form tells the answer the consent service holds now.
  void Present(services::ConsentFormKind a_kind, std::function<void(services::ConsentChoice)> a_done) override;

  // The form shown last while it is on screen.
  UIConsentForm* Form() const { return m_form.Get(); }

 private:
  engine::Ref<UIConsentForm> m_form;
};

}  // namespace publisher
