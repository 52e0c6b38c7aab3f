#pragma once
// Services: the stand-ins of the outside services of this run (ad mediation, consent
// management, attribution, the two event-analytics services, the network, the online game
// services with sign-in and leaderboards), made from one ServicesSettings. The program configures them at start-up from its settings file; tests
// configure them with ServicesScope (testing/services_scope.h).
//
// Rules: the first use without a Configure makes them from the default settings (records
// in memory only). Configure replaces every stand-in: what the old ones had pending is
// dropped, and ad objects made by the old mediation stay inert. The accessors return
// references for immediate use; hold the shared pointers to keep a stand-in alive.

#include <memory>

#include "platform/services/ads/ad_mediation.h"
#include "platform/services/ads/ad_overlay_presenter.h"
#include "platform/services/analytics/primary_analytics.h"
#include "platform/services/analytics/secondary_analytics.h"
#include "platform/services/attribution/attribution.h"
#include "platform/services/common/services_settings.h"
#include "platform/services/consent/consent_form_presenter.h"
#include "platform/services/consent/consent_management.h"
#include "platform/services/leaderboard/online_backend.h"
#include "platform/services/leaderboard/online_leaderboards.h"
#include "platform/services/leaderboard/online_platform.h"
#include "platform/services/leaderboard/player_sign_in.h"
#include "platform/services/network/network.h"

namespace services {

class Services {
 public:
  static void Configure(const ServicesSettings& a_settings);
  // Forgets every stand-in; the next use makes them from the defaults.
  static void Reset();
  static const ServicesSettings& Settings();

  static AdMediation& Mediation();
  static ConsentManagement& Consent();
  static Attribution& AttributionService();
  static PrimaryAnalytics& Primary();
  static SecondaryAnalytics& Secondary();
  static Network& Net();
  static OnlinePlatform& GamePlatform();
  static PlayerSignIn& SignIn();
  static OnlineLeaderboards& Leaderboards();
  // What the online stand-in keeps: the player's account and scores, the other players, its records.
  static OnlineBackend& OnlineServer();

  // The automatic presenters the stand-ins start with (their settings can be changed at any time).
  static AutomaticAdOverlay& AutomaticOverlay();
  static AutomaticConsentForm& AutomaticConsent();
};

}  // namespace services
