/*
 * Carries analytics events from static calls and from the ads facade's signals to
 * PrimaryAnalyticsComp, and holds them back until AdsManager::ConsentSettled() is true. A sender
 * wraps its arguments in a Delivery, a closure that owns copies of them, and Dispatch either runs
 * it at once or puts it in m_pending. OnCreate claims the shared s_instance, OnStart subscribes to
 * the ads events, and OnDestroy undoes both. Init is a separate step that starts attribution;
 * sending events doesn't depend on it.
 */
#include "publisher/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/analytics/attribution_comp.h"
#include "publisher/analytics/primary_analytics_comp.h"

namespace publisher {

AnalyticsManager* AnalyticsManager::Instance() {
  if (AnalyticsManager* live = s_instance.Get()) return live;
  engine::Log::Error("AnalyticsManager wasn't created yet!");
  engine::SceneObject* object = engine::SceneObject::Create("AnalyticsManager");
  object->AddComponent<AnalyticsManager>();
  // s_instance is set in OnCreate, so this returns what the new component registered for itself,
  // not the result of AddComponent.
  return s_instance.Get();
}

void AnalyticsManager::Destroy(bool a_immediate) {
  AnalyticsManager* live = s_instance.Get();
  // The reference is cleared before the object is destroyed, so Exist() is false from here on even
  // when the engine destroys the object later.
  s_instance.Reset();
  if (live) engine::Destroy(&live->Owner(), a_immediate);
}

void AnalyticsManager::OnCreate() {
  // A second manager destroys its own object and leaves m_isInstance false. OnStart then doesn't
  // subscribe it, so an ad signal isn't reported twice.
  if (s_instance && s_instance.Get() != this) {
    engine::Log::Error("Already have Analytics on scene!", this);
    engine::Destroy(&Owner());
    return;
  }
  s_instance = this;
  m_isInstance = true;
  engine::KeepAcrossLoads(&Owner());
  m_primaryAnalyticsComp = GetComponent<PrimaryAnalyticsComp>();
}

void AnalyticsManager::OnStart() {
  if (!m_isInstance || !m_subscribeToAdsOnStart) return;
  AdsManager::e_onAdAvailable.Add(this, &AnalyticsManager::OnAdAvailable);
  AdsManager::e_onAdShown.Add(this, &AnalyticsManager::OnAdShown);
  AdsManager::e_onAdDisplayError.Add(this, &AnalyticsManager::OnAdDisplayError);
  AdsManager::e_onAdStarted.Add(this, &AnalyticsManager::OnAdStarted);
  AdsManager::e_onBannerShown.Add(this, &AnalyticsManager::OnBannerShown);
  AdsManager::e_onNewAdLoaded.Add(this, &AnalyticsManager::OnNewAdLoaded);
  // Remembered so that OnDestroy removes handlers only when they were added; a duplicate, or a
  // manager with the ads subscription switched off, has none.
  m_subscribed = true;
}

void AnalyticsManager::OnDestroy() {
  if (m_subscribed) {
    AdsManager::e_onAdAvailable.Remove(this, &AnalyticsManager::OnAdAvailable);
    AdsManager::e_onAdShown.Remove(this, &AnalyticsManager::OnAdShown);
    AdsManager::e_onAdDisplayError.Remove(this, &AnalyticsManager::OnAdDisplayError);
    AdsManager::e_onAdStarted.Remove(this, &AnalyticsManager::OnAdStarted);
    AdsManager::e_onBannerShown.Remove(this, &AnalyticsManager::OnBannerShown);
    AdsManager::e_onNewAdLoaded.Remove(this, &AnalyticsManager::OnNewAdLoaded);
  }
  if (!m_pending.empty()) {
    engine::Log::Warning(fmt::format("[Korvid] {} analytics events waited for consent and are dropped with the manager.", m_pending.size()), this);
  }
  // A rejected duplicate comes through here too and must not clear the reference to the manager
  // that stays.
  if (s_instance.Get() == this) s_instance.Reset();
}

void AnalyticsManager::Init() {
  if (m_initialized) {
    engine::Log::Error("[Korvid] Analytics is trying to initialize for the second time. Check if there is a logic error!", this);
    return;
  }
  if (Primary()) {
    engine::Log::Message("[Korvid] PrimaryAnalyticsComp is present.", this);
  } else {
    engine::Log::Error("[Korvid] PrimaryAnalyticsComp is missing!", this);
  }
  m_attributionComp = GetComponent<AttributionComp>();
  if (AttributionComp* attribution = m_attributionComp.Get()) {
    attribution->Init();
    engine::Log::Message("[Korvid] AttributionComp is initialized.", this);
  } else {
    engine::Log::Error("[Korvid] AttributionComp is not initialized: it is missing!", this);
  }
  // Set even when a component was missing: the errors above are the only sign of it, and a later
  // call doesn't try again.
  m_initialized = true;
}

PrimaryAnalyticsComp* AnalyticsManager::Primary() {
  if (!m_primaryAnalyticsComp) m_primaryAnalyticsComp = GetComponent<PrimaryAnalyticsComp>();
  return m_primaryAnalyticsComp.Get();
}

void AnalyticsManager::Dispatch(Delivery a_delivery) {
  if (AdsManager::ConsentSettled()) {
    // What waited goes out before the new event. This keeps the order even if an event arrives
    // after consent is settled but before OnConsentSettled is called.
    FlushPending();
    if (PrimaryAnalyticsComp* primary = Primary()) a_delivery(*primary);
    return;
  }
  // With 500 events waiting, the next one pushes out the first and takes the last place, so the
  // size stays at 500. The warning flag is never cleared, so one manager warns once.
  if (m_pending.size() >= kMaxPendingEvents) {
    m_pending.pop_front();
    if (!m_warnedAboutDrops) {
      m_warnedAboutDrops = true;
      engine::Log::Warning("[Korvid] Too many analytics events wait for consent; the oldest are dropped.", this);
    }
  }
  m_pending.push_back(std::move(a_delivery));
}

void AnalyticsManager::OnConsentSettled() { FlushPending(); }

void AnalyticsManager::FlushPending() {
  if (m_pending.empty()) return;
  PrimaryAnalyticsComp* primary = Primary();
  // Without the component the queue is emptied, not kept for a component that may be added later.
  if (!primary) {
    engine::Log::Error("[Korvid] PrimaryAnalyticsComp doesn't exist here!", this);
    m_pending.clear();
    return;
  }
  // The queue is moved to a local first, so a delivery that sends another event can't change the
  // container being walked. A moved-from deque has no guaranteed content, hence the clear.
  std::deque<Delivery> pending = std::move(m_pending);
  m_pending.clear();
  for (Delivery& delivery : pending) delivery(*primary);
}

void AnalyticsManager::CustomEvent(std::string_view a_eventName, const AnalyticsParams* a_parameters, bool a_sendEventsBuffer) {
  AnalyticsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error("[Korvid] Analytics Manager doesn't exist!");
    return;
  }
  // Checked at the time of the call, so an event without a component is dropped with an error even
  // while consent is open, instead of taking a place in the queue.
  if (!manager->Primary()) {
    engine::Log::Error("[Korvid] PrimaryAnalyticsComp doesn't exist here!", manager);
    return;
  }
  // The closure may run long after the caller's text and parameters are gone, so both are copied.
  // Null parameters become an empty optional and reach the component as null again.
  manager->Dispatch([name = std::string(a_eventName), parameters = a_parameters ? std::optional<AnalyticsParams>(*a_parameters) : std::nullopt,
                     a_sendEventsBuffer](PrimaryAnalyticsComp& a_primary) {
    a_primary.SendCustomEvent(name, parameters ? &*parameters : nullptr, a_sendEventsBuffer);
  });
}

void AnalyticsManager::RateUs(int a_rateResult) {
  AnalyticsParams parameters;
  parameters.Set("rate_result", a_rateResult);
  CustomEvent("rate_us", &parameters, false);
}

void AnalyticsManager::ABTestInitPrimaryAttributes(std::string_view a_value) {
  AnalyticsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error("[Korvid] Analytics Manager doesn't exist!");
    return;
  }
  // The component isn't checked here: before consent the value is queued, and FlushPending looks
  // the component up when the queue goes out.
  manager->Dispatch([value = std::string(a_value)](PrimaryAnalyticsComp& a_primary) { a_primary.ReportAbTestGroup(value); });
}

void AnalyticsManager::SendAdEvent(std::string_view a_eventName, const AdInfo& a_info) {
  if (!Primary()) {
    engine::Log::Error("[Korvid] The first analytics service is not initialized: PrimaryAnalyticsComp is missing!", this);
    return;
  }
  Dispatch([name = std::string(a_eventName), info = a_info](PrimaryAnalyticsComp& a_primary) { a_primary.SendAdEvent(name, info); });
}

void AnalyticsManager::OnAdAvailable(const AdInfo& a_info) { SendAdEvent("video_ads_available", a_info); }
void AnalyticsManager::OnAdStarted(const AdInfo& a_info) { SendAdEvent("video_ads_started", a_info); }
void AnalyticsManager::OnAdShown(const AdInfo& a_info) { SendAdEvent("video_ads_watch", a_info); }

void AnalyticsManager::OnAdDisplayError(const services::MediationAdInfo& a_ad, const services::MediationError& a_error,
                                        EAdType a_type, const std::string& a_placement) {
  if (!Primary()) {
    engine::Log::Error("[Korvid] The first analytics service is not initialized: PrimaryAnalyticsComp is missing!", this);
    return;
  }
  // The ad and the error are captured by value, since the references end with the signal. The
  // component gets pointers to these copies, which last as long as the closure.
  Dispatch([a_ad, a_error, a_type, a_placement](PrimaryAnalyticsComp& a_primary) {
    a_primary.SendAdDisplayError(&a_ad, &a_error, a_type, a_placement);
  });
}

// Goes through the static CustomEvent, which finds this same manager in s_instance, because only
// the registered instance subscribes.
void AnalyticsManager::OnBannerShown() { CustomEvent("banner_shown", nullptr, false); }

void AnalyticsManager::OnNewAdLoaded(EAdType a_type) {
  AnalyticsParams parameters;
  parameters.Set("ad_type", ToText(a_type));
  CustomEvent("video_ads_loaded", &parameters, false);
}

}  // namespace publisher
