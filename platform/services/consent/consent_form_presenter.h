#pragma once
// ConsentFormPresenter: what shows the consent-management stand-in's forms to the player:
// the consent dialog with accept and refuse, and the privacy-options form. The on-screen
// presenter belongs to the game's interface; until it is installed, and in headless runs
// and tests, AutomaticConsentForm answers on its own as its settings say.

#include <functional>
#include <memory>

#include "platform/services/common/services_settings.h"
#include "platform/services/consent/consent_types.h"

namespace services {

enum class ConsentFormKind { Consent, PrivacyOptions };

class ConsentFormPresenter {
 public:
  virtual ~ConsentFormPresenter() = default;
  // Shows a form. a_done must be called at most once, on the main thread and not inside this
  // call, with Accepted or Refused when the player answers; a form the player never answers
  // never calls it.
  virtual void Present(ConsentFormKind a_kind, std::function<void(ConsentChoice)> a_done) = 0;
};

// Answers every form with its configured choice after its configured seconds of real time;
// the choice None leaves the form open for good.
class AutomaticConsentForm final : public ConsentFormPresenter {
 public:
  explicit AutomaticConsentForm(ConsentFormSettings a_settings) : m_settings(a_settings) {}
  void Present(ConsentFormKind a_kind, std::function<void(ConsentChoice)> a_done) override;

  ConsentFormSettings& Settings() { return m_settings; }
  int Presented() const { return m_presented; }

 private:
  ConsentFormSettings m_settings;
  int m_presented = 0;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
