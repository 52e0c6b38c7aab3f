/*
 * Brings up the secondary analytics service and then feeds it ad revenue. OnStart asks for the
 * dependency check, whose answer arrives later in OnDependenciesChecked; a good answer turns
 * collection on, sets the static readiness flag and subscribes LogAdPurchase to the mediation's
 * impression event. SetConsentValues depends on that flag, so it has to be called after the check
 * has succeeded. OnDestroy takes the subscription back.
 */
#include "publisher/analytics/secondary_analytics_comp.h"

#include <fmt/format.h>

#include <map>

#include "platform/engine/core/ref.h"
#include "platform/engine/log/log.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"

namespace publisher {

void SecondaryAnalyticsComp::OnStart() {
  // The answer may come after the component is destroyed, so the callback holds a Ref and looks
  // the component up again instead of capturing this.
  engine::Ref<SecondaryAnalyticsComp> self(this);
  services::Services::Secondary().CheckAndFixDependenciesAsync().OnCompleted(
      [self](const engine::Task<services::DependencyStatus>& a_task) {
        SecondaryAnalyticsComp* component = self.Get();
        if (!component) return;
        // Success is tested before Result() is read, since a task that failed has no status to
        // give; such a task counts as unavailable.
        if (!a_task.IsSucceeded()) return component->OnDependenciesChecked(false, "not answered");
        const services::DependencyStatus status = a_task.Result();
        component->OnDependenciesChecked(status == services::DependencyStatus::Available, services::ToText(status));
      });
}

void SecondaryAnalyticsComp::OnDependenciesChecked(bool a_available, const char* a_status) {
  if (!a_available) {
    engine::Log::Error(fmt::format("[Korvid] Could not resolve all dependencies of the second analytics service: {}", a_status), this);
    return;
  }
  services::SecondaryAnalytics& service = services::Services::Secondary();
  service.DefaultInstance();
  service.SetAnalyticsCollectionEnabled(true);
  s_initialized = true;
  services::AdMediation& mediation = services::Services::Mediation();
  mediation.e_onImpressionDataReady.Add(this, &SecondaryAnalyticsComp::LogAdPurchase);
  // Kept weak so that OnDestroy can tell whether the mediation still exists before removing the
  // handler. It stays empty when the dependency check failed, and then there is no handler to
  // remove.
  m_mediation = mediation.weak_from_this();
  if (m_debugLogsOn) engine::Log::Message("[Korvid] The second analytics service is initialized.", this);
}

void SecondaryAnalyticsComp::OnDestroy() {
  if (auto mediation = m_mediation.lock()) {
    mediation->e_onImpressionDataReady.Remove(this, &SecondaryAnalyticsComp::LogAdPurchase);
    // The readiness goes with the component, so a later one checks the service again.
    s_initialized = false;
  }
}

void SecondaryAnalyticsComp::SetConsentValues(bool a_hasConsent) {
  if (!s_initialized) {
    engine::Log::Error("[Korvid] The second analytics service is not initialized; consent cannot be set yet.");
    return;
  }
  if (AdsManager::IsGDPR()) return;  // the consent service holds the player's choice there
  // One answer decides all three consent types; they are never set apart from each other here.
  const services::ConsentValue value = a_hasConsent ? services::ConsentValue::Granted : services::ConsentValue::Denied;
  services::Services::Secondary().SetConsent({{services::ConsentType::AdStorage, value},
                                              {services::ConsentType::AdPersonalization, value},
                                              {services::ConsentType::AdUserData, value}});
}

void SecondaryAnalyticsComp::LogAdPurchase(const services::ImpressionData& a_impression) {
  // Impressions with missing, zero or negative revenue are dropped: 0.0 sends nothing, while 0.002
  // is sent as value 0.002 with the currency "USD".
  if (!a_impression.revenue || *a_impression.revenue <= 0.0) return;
  services::Services::Secondary().LogEvent("ad_impression", {{"ad_platform", std::string(services::AdMediation::kName)},
                                                             {"ad_source", a_impression.adNetwork},
                                                             {"ad_unit_name", a_impression.adUnitName},
                                                             {"ad_format", a_impression.adFormat},
                                                             {"value", *a_impression.revenue},
                                                             {"currency", std::string("USD")}});
  if (m_debugLogsOn) engine::Log::Message(fmt::format("[Korvid] Ad impression revenue: {}", *a_impression.revenue), this);
}

}  // namespace publisher
