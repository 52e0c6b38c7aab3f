#include "platform/services/services.h"

#include <utility>

namespace services {
namespace {

struct Registry {
  ServicesSettings settings;
  std::shared_ptr<AutomaticAdOverlay> overlay;
  std::shared_ptr<AutomaticConsentForm> consentForm;
  std::shared_ptr<AdMediation> mediation;
  std::shared_ptr<ConsentManagement> consent;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<PrimaryAnalytics> primary;
  std::shared_ptr<SecondaryAnalytics> secondary;
  std::shared_ptr<Network> network;
};

std::unique_ptr<Registry>& Current() {
  static std::unique_ptr<Registry> registry;
  return registry;
}

Registry& Get() {
  if (!Current()) Services::Configure({});
  return *Current();
}

}  // namespace

void Services::Configure(const ServicesSettings& a_settings) {
  auto registry = std::make_unique<Registry>();
  registry->settings = a_settings;
  registry->overlay = std::make_shared<AutomaticAdOverlay>(a_settings.adOverlay);
  registry->consentForm = std::make_shared<AutomaticConsentForm>(a_settings.consentForm);
  registry->mediation = std::make_shared<AdMediation>(a_settings.adMediation, registry->overlay);
  registry->consent = std::make_shared<ConsentManagement>(a_settings.consent, registry->consentForm);
  registry->attribution = std::make_shared<Attribution>(a_settings.attribution, a_settings.recordFolder);
  registry->primary = std::make_shared<PrimaryAnalytics>(a_settings.recordFolder);
  registry->secondary = std::make_shared<SecondaryAnalytics>(a_settings.secondaryAnalytics, a_settings.recordFolder);
  registry->network = std::make_shared<Network>(a_settings.network);
  Current() = std::move(registry);
}

void Services::Reset() { Current().reset(); }
const ServicesSettings& Services::Settings() { return Get().settings; }
AdMediation& Services::Mediation() { return *Get().mediation; }
ConsentManagement& Services::Consent() { return *Get().consent; }
Attribution& Services::AttributionService() { return *Get().attribution; }
PrimaryAnalytics& Services::Primary() { return *Get().primary; }
SecondaryAnalytics& Services::Secondary() { return *Get().secondary; }
Network& Services::Net() { return *Get().network; }
AutomaticAdOverlay& Services::AutomaticOverlay() { return *Get().overlay; }
AutomaticConsentForm& Services::AutomaticConsent() { return *Get().consentForm; }

}  // namespace services
