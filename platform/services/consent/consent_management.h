#pragma once
// ConsentManagement: the stand-in of the consent-management service: the consent
// information update, the consent form (shown only where consent is required and not yet
// obtained), the consent status, the privacy-options requirement and the privacy-options
// form. The forms are shown through a ConsentFormPresenter.
//
// Rules: every callback comes on the main thread in a later frame than its request, after the
// configured delay, or never when the settings say so. Before a successful information
// update the status is Unknown (Obtained when the player answered in an earlier run) and the
// privacy-options requirement is Unknown. The player's answer is kept in the preferences
// across runs: the status is then Obtained and GetConsentChoice tells accept from refusal.

#include <functional>
#include <memory>
#include <optional>

#include "platform/services/common/services_settings.h"
#include "platform/services/consent/consent_form_presenter.h"
#include "platform/services/consent/consent_types.h"

namespace services {

class ConsentManagement : public std::enable_shared_from_this<ConsentManagement> {
 public:
  using Callback = std::function<void(std::optional<FormError>)>;

  // Preference under which the player's answer is kept (0 none, 1 accepted, 2 refused).
  static constexpr const char* kChoiceKey = "StandInConsent_Choice";

  ConsentManagement(ConsentSettings a_settings, std::shared_ptr<ConsentFormPresenter> a_presenter);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& a_parameters, Callback a_onUpdated);
  // Loads the consent form and, when consent is required, shows it. a_onShown (optional) is
  // called when the loaded form appears; a_onDismissed when the player has answered it, when
  // no form was needed, or with an error.
  void LoadAndShowConsentFormIfRequired(Callback a_onDismissed, std::function<void()> a_onShown = {});
  void ShowPrivacyOptionsForm(Callback a_onDismissed);

  ConsentStatus GetConsentStatus() const;
  ConsentChoice GetConsentChoice() const;
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;

  void SetPresenter(std::shared_ptr<ConsentFormPresenter> a_presenter);
  ConsentSettings& Settings() { return m_settings; }
  int InfoUpdateRequests() const { return m_infoAttempts; }
  int FormRequests() const { return m_formAttempts; }
  // Forgets the player's answer (the privacy settings of a fresh install).
  void Reset();

 private:
  void Present(ConsentFormKind a_kind, Callback a_onDismissed);
  void StoreChoice(ConsentChoice a_choice);

  ConsentSettings m_settings;
  std::shared_ptr<ConsentFormPresenter> m_presenter;
  bool m_infoUpdated = false;
  bool m_formShowing = false;
  int m_infoAttempts = 0;
  int m_formAttempts = 0;
};

}  // namespace services
