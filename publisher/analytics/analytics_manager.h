#pragma once
// AnalyticsManager: the one entry point of analytics. CustomEvent sends a named event with
// its parameters to the first event-analytics service; the manager also turns the ads
// facade's events into ad events, and starts the attribution component when the facade
// asks (after the consent flow). A component of the analytics object, which survives scene
// loads, beside PrimaryAnalyticsComp, AttributionComp and SecondaryAnalyticsComp.
//
// Rules: nothing leaves before the player's consent is settled (the ads facade has the
// consent flow's result): until then events wait in a local buffer, in order, and go out
// when the facade reports the result. The buffer holds kMaxPendingEvents; beyond that the
// oldest are dropped with one warning. Without the manager, or without its first-analytics
// component, an event is dropped with an error.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/services/ads/ad_mediation_types.h"
#include "publisher/ads/ad_info.h"
#include "publisher/analytics/analytics_params.h"

namespace publisher {

class PrimaryAnalyticsComp;
class AttributionComp;

class AnalyticsManager : public engine::Component {
 public:
  static constexpr std::size_t kMaxPendingEvents = 500;

  AnalyticsManager() = default;

  static bool Exist() { return static_cast<bool>(s_instance); }
  // The manager; when missing, logs an error and makes a scene object "AnalyticsManager" with one.
  static AnalyticsManager* Instance();
  static void Destroy(bool a_immediate = false);

  // Sends an event; a_parameters may be null. a_sendEventsBuffer asks the service to send
  // its buffered events at once.
  static void CustomEvent(std::string_view a_eventName, const AnalyticsParams* a_parameters, bool a_sendEventsBuffer);
  static void RateUs(int a_rateResult);
  static void ABTestInitPrimaryAttributes(std::string_view a_value);

  // Starts the attribution component; called once by the ads facade after the consent flow.
  void Init();
  bool IsInitialized() const { return m_initialized; }
  // Sends what waited for the consent flow; called by the ads facade when the result is in.
  void OnConsentSettled();
  std::size_t PendingCount() const { return m_pending.size(); }

  // Editor settings.
  bool UseAutoInit() const { return m_useAutoInit; }
  void SetUseAutoInit(bool a_on) { m_useAutoInit = a_on; }
  void SetSubscribeToAdsOnStart(bool a_on) { m_subscribeToAdsOnStart = a_on; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  using Delivery = std::function<void(PrimaryAnalyticsComp&)>;

  // The first-analytics component, taken again from the object when the reference was lost.
  PrimaryAnalyticsComp* Primary();
  // Sends now, or keeps until consent is settled.
  void Dispatch(Delivery a_delivery);
  void FlushPending();

  void OnAdAvailable(const AdInfo& a_info);
  void OnAdStarted(const AdInfo& a_info);
  void OnAdShown(const AdInfo& a_info);
  void OnAdDisplayError(const services::MediationAdInfo& a_ad, const services::MediationError& a_error, EAdType a_type,
                        const std::string& a_placement);
  void OnBannerShown();
  void OnNewAdLoaded(EAdType a_type);
  void SendAdEvent(std::string_view a_eventName, const AdInfo& a_info);

  inline static engine::Ref<AnalyticsManager> s_instance;

  bool m_useAutoInit = true;
  bool m_subscribeToAdsOnStart = true;
  bool m_subscribed = false;
  bool m_isInstance = false;
  engine::Ref<PrimaryAnalyticsComp> m_primaryAnalyticsComp;
  engine::Ref<AttributionComp> m_attributionComp;
  bool m_initialized = false;
  std::deque<Delivery> m_pending;
  bool m_warnedAboutDrops = false;
};

}  // namespace publisher
