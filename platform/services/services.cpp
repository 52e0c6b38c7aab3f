#include "platform/services/services.h"

#include <utility>

namespace services {
namespace {

// Members are released in reverse order, so the registry lets go of leaderboards before signIn,
// and of both before onlineServer, which they were built with. Keep a new member below those it
// depends on.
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
  std::shared_ptr<OnlineBackend> onlineServer;
  std::shared_ptr<OnlinePlatform> gamePlatform;
  std::shared_ptr<PlayerSignIn> signIn;
  std::shared_ptr<OnlineLeaderboards> leaderboards;
};

std::unique_ptr<Registry>& Current() {
  static std::unique_ptr<Registry> registry;
  return registry;
}

Registry& Get() {
  // Configure does not call Get, so this cannot recurse.
  if (!Current()) Services::Configure({});
  return *Current();
}

}  // namespace

void Services::Configure(const ServicesSettings& a_settings) {
  auto registry = std::make_unique<Registry>();
  // The settings are copied while the old registry still exists, so a caller may pass the
  // reference that Settings() returned.
  registry->settings = a_settings;
  registry->overlay = std::make_shared<AutomaticAdOverlay>(a_settings.adOverlay);
  registry->consentForm = std::make_shared<AutomaticConsentForm>(a_settings.consentForm);
  // Mediation receives the same overlay that AutomaticOverlay() returns, and consent below
  // likewise shares its form, so changes made through those accessors reach the presenter in use.
  registry->mediation = std::make_shared<AdMediation>(a_settings.adMediation, registry->overlay);
  registry->consent = std::make_shared<ConsentManagement>(a_settings.consent, registry->consentForm);
  registry->attribution = std::make_shared<Attribution>(a_settings.attribution, a_settings.recordFolder);
  registry->primary = std::make_shared<PrimaryAnalytics>(a_settings.recordFolder);
  registry->secondary = std::make_shared<SecondaryAnalytics>(a_settings.secondaryAnalytics, a_settings.recordFolder);
  registry->network = std::make_shared<Network>(a_settings.network);
  // From here the order matters: the backend takes the network made just above, and the next three
  // share this backend. Moving a line above one it reads from would pass a null pointer.
  registry->onlineServer = std::make_shared<OnlineBackend>(a_settings.online, a_settings.recordFolder, registry->network);
  registry->gamePlatform = std::make_shared<OnlinePlatform>(registry->onlineServer);
  registry->signIn = std::make_shared<PlayerSignIn>(registry->onlineServer, registry->gamePlatform);
  registry->leaderboards = std::make_shared<OnlineLeaderboards>(registry->onlineServer, registry->signIn);
  // The old registry is destroyed here, once the new one is complete. An exception while building
  // therefore leaves the old one in place.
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
OnlinePlatform& Services::GamePlatform() { return *Get().gamePlatform; }
PlayerSignIn& Services::SignIn() { return *Get().signIn; }
OnlineLeaderboards& Services::Leaderboards() { return *Get().leaderboards; }
OnlineBackend& Services::OnlineServer() { return *Get().onlineServer; }
AutomaticAdOverlay& Services::AutomaticOverlay() { return *Get().overlay; }
AutomaticConsentForm& Services::AutomaticConsent() { return *Get().consentForm; }

}  // namespace services
