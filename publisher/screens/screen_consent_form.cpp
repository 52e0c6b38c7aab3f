/*
 * Passes the consent service's present choice and the caller's callback to a new UIConsentForm,
 * and keeps a ref to it.
 */
#include "publisher/screens/screen_consent_form.h"

#include <utility>

#include "platform/services/services.h"

namespace publisher {

void ScreenConsentForm::Present(services::ConsentFormKind a_kind, std::function<void(services::ConsentChoice)> a_done) {
  m_form = UIConsentForm::Create(a_kind, services::Services::Consent().GetConsentChoice(), std::move(a_done));
}

}  // namespace publisher
