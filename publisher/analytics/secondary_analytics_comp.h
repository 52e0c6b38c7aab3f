#pragma once
// SecondaryAnalyticsComp: talks to the second event-analytics service: it checks the
// service's dependencies when it starts and, once they are available, turns collection on
// and reports ad impressions with their revenue; it applies the player's consent values.
// Its readiness is static, so the consent flow polls it without a reference.

#include <memory>

#include "platform/engine/core/component.h"
#include "platform/services/ads/ad_mediation.h"

namespace publisher {

class SecondaryAnalyticsComp : public engine::Component {
 public:
  SecondaryAnalyticsComp() = default;

  static bool Initialized() { return s_initialized; }
  // Grants or denies ad storage, ad personalisation and ad user data, only where privacy
  // options are not required (elsewhere the consent service decides); an error before
  // initialisation.
  static void SetConsentValues(bool a_hasConsent);

  void SetDebugLogs(bool a_on) { m_debugLogsOn = a_on; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnDependenciesChecked(bool a_available, const char* a_status);
  void LogAdPurchase(const services::ImpressionData& a_impression);

  inline static bool s_initialized = false;
  bool m_debugLogsOn = false;
  std::weak_ptr<services::AdMediation> m_mediation;
};

}  // namespace publisher
