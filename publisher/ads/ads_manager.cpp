/*
 * Runs the life of one ad at a time on top of the mediation component. OnStart launches the
 * consent flow, whose first report passes the consent on, initialises the mediation and makes the
 * facade ready. A show call then passes its checks, stores the requester with its callback,
 * creates the current ad record and hands over to the mediation, whose finish or dismissal event
 * clears the record, restarts the cooldown, answers the requester and raises the shown event. The
 * current record doubles as the busy flag, and the cooldowns are measured on the play clock. The
 * static calls reach all this through s_instance and must cope with its absence.
 */
#include "publisher/ads/ads_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/services/services.h"
#include "publisher/ads/mediation_comp.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/analytics/secondary_analytics_comp.h"
#include "publisher/consent/terms_and_privacy_policy_flow.h"
#include "publisher/icd/attribution_setup.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace publisher {
namespace {

constexpr const char* kNoFacade = "[Korvid] Ads Manager doesn't exist!";
// The connectivity check gives up after this many seconds.
constexpr double kPingTimeoutSeconds = 3.0;

}  // namespace

// --- Singleton ---------------------------------------------------------------------------

AdsManager* AdsManager::Instance() {
  if (AdsManager* live = s_instance.Get()) return live;
  engine::Log::Error("[Korvid] AdsManager wasn't created yet!");
  // Relies on OnCreate of the new component to set s_instance. The object made here has no consent
  // flow beside it, so its OnStart logs an error and Ready stays false.
  engine::SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
  return s_instance.Get();
}

void AdsManager::Destroy(bool a_immediate) {
  AdsManager* live = s_instance.Get();
  // Cleared before the object is destroyed, so that static calls already act as if there were no
  // facade while the destruction is pending.
  s_instance.Reset();
  if (live) engine::Destroy(&live->Owner(), a_immediate);
}

bool AdsManager::Ready() {
  const AdsManager* manager = s_instance.Get();
  return manager && manager->m_ready;
}

bool AdsManager::ConsentSettled() {
  const AdsManager* manager = s_instance.Get();
  return manager && manager->m_consentSettled;
}

void AdsManager::OnCreate() {
  // A second facade removes its own object and leaves s_instance alone. Its m_isInstance stays
  // false, which keeps OnStart from launching another consent flow.
  if (s_instance && s_instance.Get() != this) {
    engine::Destroy(&Owner());
    engine::Log::Error("[Korvid] Two AdsManagers at the same time!", this);
    return;
  }
  s_instance = this;
  m_isInstance = true;
  engine::KeepAcrossLoads(&Owner());
  m_mediationComp = GetComponent<MediationComp>();
  PlaytimeDataSaver* saver = GetComponent<PlaytimeDataSaver>();
  // The cooldowns need a play-time record, so a missing saver is added here; a missing
  // MediationComp is only reported later, in InitInternal.
  if (!saver) saver = Owner().AddComponent<PlaytimeDataSaver>();
  m_playtimeDataSaver = saver;
}

void AdsManager::OnStart() {
  if (!m_isInstance || !m_initializeOnStart) return;
  m_termsFlow = GetComponent<TermsAndPrivacyPolicyFlow>();
  TermsAndPrivacyPolicyFlow* flow = m_termsFlow.Get();
  if (!flow) {
    engine::Log::Error("[Korvid] TermsAndPrivacyPolicyFlow is missing beside the AdsManager; ads will never be ready.", this);
    return;
  }
  // Subscribed before the flow starts, so that a result reported from within StartFlow is not
  // missed.
  flow->e_onTermsAccepted.Add(this, &AdsManager::OnTermsFlowAcceptedEvent);
  flow->StartFlow();
}

void AdsManager::OnDestroy() {
  if (MediationComp* mediation = m_mediationComp.Get()) {
    mediation->e_onFinishAds.Remove(this, &AdsManager::OnFinishAds);
    mediation->e_onAdLoaded.Remove(this, &AdsManager::OnAdLoaded);
    mediation->e_onInterDismissed.Remove(this, &AdsManager::OnInterDismissed);
    mediation->e_onDisplayAdError.Remove(this, &AdsManager::OnDisplayAdError);
    mediation->e_onBannerAdLoaded.Remove(this, &AdsManager::OnBannerAdLoaded);
  }
  if (TermsAndPrivacyPolicyFlow* flow = m_termsFlow.Get()) flow->e_onTermsAccepted.Remove(this, &AdsManager::OnTermsFlowAcceptedEvent);
  // Only the live facade clears the reference; a destroyed duplicate must not detach the one still
  // in use.
  if (s_instance.Get() == this) s_instance.Reset();
}

// --- Start-up -----------------------------------------------------------------------------

void AdsManager::OnTermsFlowAcceptedEvent(bool a_hasConsent) {
  // Only the first report counts. Another pass would run InitInternal again, subscribing to the
  // mediation a second time and repeating the initialised event.
  if (m_consentSettled) return;
  if (m_debugLogsOn) engine::Log::Warning(fmt::format("ON TERMS AND ATT FLOW RESULT: {}", a_hasConsent ? "True" : "False"), this);
  // Consent goes to the mediation and the secondary analytics before InitInternal, so the
  // mediation is not initialised without it.
  if (MediationComp* mediation = m_mediationComp.Get()) mediation->SetConsent(a_hasConsent);
  SecondaryAnalyticsComp::SetConsentValues(a_hasConsent);
  // Set before the analytics are told, so that ConsentSettled already answers true inside their
  // handler.
  m_consentSettled = true;
  if (AnalyticsManager::Exist()) AnalyticsManager::Instance()->OnConsentSettled();
  InitInternal();
  if (AnalyticsManager::Exist()) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics->UseAutoInit()) analytics->Init();
  } else {
    engine::Log::Error("[Korvid] Error in initializing Analytics! It doesn't exist on Scene!", this);
  }
}

void AdsManager::InitInternal() {
  // The present cooldown data, such as that given to SetLocalICD, goes in as the argument and is
  // replaced by the result.
  m_icd = AttributionSetup::GetPrioritizedICDData(m_icd);
  // Zero makes the pause between ads count from the start of the play clock: with a pause of 30
  // and the clock at 12, 18 s of it are left.
  m_lastVideoAdShown = 0.0;
  m_settings = LoadKorvidCustomSettings();
  if (MediationComp* mediation = m_mediationComp.Get()) {
    mediation->Init(m_settings);
    mediation->e_onFinishAds.Add(this, &AdsManager::OnFinishAds);
    mediation->e_onAdLoaded.Add(this, &AdsManager::OnAdLoaded);
    mediation->e_onInterDismissed.Add(this, &AdsManager::OnInterDismissed);
    mediation->e_onDisplayAdError.Add(this, &AdsManager::OnDisplayAdError);
    mediation->e_onBannerAdLoaded.Add(this, &AdsManager::OnBannerAdLoaded);
  } else {
    engine::Log::Error("[Korvid] MediationComp is missing beside the AdsManager; no ad will load.", this);
  }
  // Set before the event, so that listeners find Ready true. It is also set without a mediation
  // component, in which case show requests that get past the other checks end in NOT_LOADED.
  m_ready = true;
  e_onAdsManagerInitialized.Raise();
}

const KorvidCustomSettings& AdsManager::LoadKorvidCustomSettings() { return KorvidCustomSettings::Current(); }

// --- Showing ------------------------------------------------------------------------------

double AdsManager::PlayClock() const { return PlaytimeDataSaver::TimeUnscaledD(); }

bool AdsManager::RefuseWhileRunning(const std::string& a_placement) const {
  // The record exists from ShowAdInner until OnFinishAds or OnInterDismissed takes it, so its
  // presence means that an ad is running.
  if (!m_currentAdInfo) return false;
  engine::Log::Warning(fmt::format("[Korvid] An ad is already showing; the request for \"{}\" is refused.", a_placement), this);
  return true;
}

void AdsManager::Remember(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback) {
  // There is one slot for the requester and its callback, and it is overwritten here. The show
  // paths therefore call RefuseWhileRunning first, or the running ad's caller would lose its
  // answer.
  m_adsInstigatorObj = a_requester;
  m_callbackPending = std::move(a_callback);
}

void AdsManager::SetCallback(Callback a_callback, const engine::Ref<engine::SceneObject>& a_requester) {
  Remember(a_requester, std::move(a_callback));
}

bool AdsManager::ShowConditionsMet() const {
  // Without cooldown data the answer is no. ShowInterForced does not ask this.
  return m_icd && m_icd->IsShowConditionsMet(m_lastVideoAdShown, m_playtimeDataSaver.Get());
}

EResultCode AdsManager::ShowRewarded(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onFinishAds,
                                     const std::string& a_placement) {
  AdsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error(kNoFacade);
    return EResultCode::ERROR;
  }
  // Tested before readiness, so a request during an ad gets AD_RUNNING, which
  // ShowRewardedWithSubstitution does not replace with an interstitial.
  if (manager->RefuseWhileRunning(a_placement)) return EResultCode::AD_RUNNING;
  MediationComp* mediation = manager->m_mediationComp.Get();
  if (mediation && mediation->IsReady(EAdType::REWARDED)) {
    manager->Remember(a_requester, std::move(a_onFinishAds));
    manager->ShowAdInner(EAdType::REWARDED, a_placement);
    return EResultCode::OK;
  }
  // The caller gets NOT_LOADED without waiting for the probe, which only updates the internet
  // state later. The routine is started only on an active, enabled component.
  if (manager->IsActiveAndEnabled()) manager->StartRoutine(manager->Ping());
  return EResultCode::NOT_LOADED;
}

// With no requester and no callback, the end of such an ad leads CallBack to its warning instead
// of a call.
EResultCode AdsManager::ShowInter(const std::string& a_placement) { return ShowInter(nullptr, nullptr, a_placement); }

EResultCode AdsManager::ShowInter(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                                  const std::string& a_placement) {
  AdsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error(kNoFacade);
    return EResultCode::ERROR;
  }
  // The order decides which code is returned when several reasons apply: the switch comes before
  // the cooldown, and the cooldown before a running ad.
  if (!manager->m_intersOn) return EResultCode::ADS_FREE;
  if (!manager->ShowConditionsMet()) return EResultCode::ON_COOLDOWN;
  return manager->ShowLoadedInter(a_requester, std::move(a_onAdDismissed), a_placement);
}

EResultCode AdsManager::ShowInterForced(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                                        const std::string& a_placement) {
  AdsManager* manager = s_instance.Get();
  if (!manager) return EResultCode::ERROR;
  return manager->ShowLoadedInter(a_requester, std::move(a_onAdDismissed), a_placement);
}

EResultCode AdsManager::ShowLoadedInter(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                                        const std::string& a_placement) {
  if (RefuseWhileRunning(a_placement)) return EResultCode::AD_RUNNING;
  MediationComp* mediation = m_mediationComp.Get();
  if (!mediation || !mediation->IsReady(EAdType::INTER)) return EResultCode::NOT_LOADED;
  Remember(a_requester, std::move(a_onAdDismissed));
  ShowAdInner(EAdType::INTER, a_placement);
  return EResultCode::OK;
}

bool AdsManager::ShowRewardedWithSubstitution(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback,
                                              const std::string& a_placement) {
  // CallBack needs a live requester, so without one the promised answer could not be given;
  // refusing first keeps true tied to a callback.
  if (!a_requester) return false;
  // A copy is needed because the original is moved into the first attempt even when that attempt
  // shows nothing, and a moved-from std::function has no dependable content.
  Callback fallback = a_callback;
  switch (ShowRewarded(a_requester, std::move(a_callback), a_placement)) {
    case EResultCode::OK:
      return true;
    // Only a missing ad leads to the substitute, with "boost" becoming "boost_i". A running ad or
    // a missing facade gives false.
    case EResultCode::NOT_LOADED:
      return ShowInterForced(a_requester, std::move(fallback), a_placement + "_i") == EResultCode::OK;
    default:
      return false;
  }
}

bool AdsManager::ShowInterWithSubstitution(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback,
                                           const std::string& a_placement) {
  Callback fallback = a_callback;
  switch (ShowInter(a_requester, std::move(a_callback), a_placement)) {
    case EResultCode::OK:
      return true;
    // A cooldown or switched-off interstitials end in false; only a missing interstitial is
    // replaced by a rewarded ad, with "menu" becoming "menu_r".
    case EResultCode::NOT_LOADED:
      return ShowRewarded(a_requester, std::move(fallback), a_placement + "_r") == EResultCode::OK;
    default:
      return false;
  }
}

void AdsManager::ShowAdInner(EAdType a_adType, const std::string& a_placement) {
  // Created before the events and the mediation call, so that CurrentAdInfo is valid in listeners
  // and a show they ask for is refused.
  m_currentAdInfo = std::make_shared<AdInfo>(a_placement, a_adType, true, "available");
  // This second owner keeps the record alive through both events, whatever happens to
  // m_currentAdInfo meanwhile.
  const std::shared_ptr<AdInfo> info = m_currentAdInfo;
  e_onAdAvailable.Raise(*info);
  e_onAdStarted.Raise(*info);
  MediationComp* mediation = m_mediationComp.Get();
  if (!mediation) return;
  if (a_adType == EAdType::INTER) {
    mediation->ShowInter();
  } else {
    mediation->ShowRewarded();
  }
}

void AdsManager::CallBack(bool a_result) {
  // Taken out first, so that the callback may ask for the next ad.
  engine::SceneObject* requester = m_adsInstigatorObj.Get();
  Callback callback = std::move(m_callbackPending);
  // A moved-from std::function may still hold something, so the slot is emptied explicitly.
  m_callbackPending = nullptr;
  m_adsInstigatorObj.Reset();
  // The requester is null here once its object has been destroyed. A live requester that gave no
  // callback also ends in the warning.
  if (requester && callback) {
    callback(a_result);
  } else {
    engine::Log::Warning("[Korvid] Ads Instigator was destroyed or nulled", this);
  }
}

void AdsManager::OnFinishAds(bool a_isFinished) {
  // Taking the record frees the facade before the callback runs, so the callback can start another
  // ad. It also makes a repeated finish event stop at the next check, without a second callback.
  std::shared_ptr<AdInfo> info = std::move(m_currentAdInfo);
  m_currentAdInfo.reset();
  if (!info) return;
  info->Availability = a_isFinished ? "watched" : "canceled";
  // Stamped before the callback, so that a cooldown query made inside it already counts this ad.
  m_lastVideoAdShown = PlayClock();
  // The requester hears the result before the shown event. If it starts another ad from here, the
  // started event of the new ad precedes the shown event of this one.
  CallBack(a_isFinished);
  e_onAdShown.Raise(*info);
}

void AdsManager::OnInterDismissed() {
  std::shared_ptr<AdInfo> info = std::move(m_currentAdInfo);
  m_currentAdInfo.reset();
  m_lastVideoAdShown = PlayClock();
  // An interstitial has no reward to miss, so its end answers true. Availability is left alone:
  // "available", unless the connectivity check changed it.
  CallBack(true);
  if (info) e_onAdShown.Raise(*info);
}

void AdsManager::OnDisplayAdError(const services::MediationAdInfo& a_ad, const services::MediationError& a_error, EAdType a_type) {
  // Only passes the error on with the placement. The record and the callback stay pending until a
  // finish or dismissal event ends the show.
  if (m_currentAdInfo) e_onAdDisplayError.Raise(a_ad, a_error, a_type, m_currentAdInfo->Placement);
}

void AdsManager::OnAdLoaded(EAdType a_type) { e_onNewAdLoaded.Raise(a_type); }

void AdsManager::OnBannerAdLoaded(const services::MediationAdInfo&) {
  // A banner that loads after CancelAllAds has switched banners off is not announced as shown.
  if (m_canShowBanner) e_onBannerShown.Raise();
}

// --- Connectivity ---------------------------------------------------------------------------

engine::Routine AdsManager::Ping() {
  services::Network& network = services::Services::Net();
  // With no network at all the answer is known at once, and no request is sent.
  if (network.InternetReachability() == services::NetworkReachability::NotReachable) {
    OnPingComplete(false);
    co_return;
  }
  // m_settings is filled in InitInternal, so its address can still be empty before that; the
  // current settings then supply it.
  const std::string& url =
      m_settings.connectivityCheckUrl.empty() ? LoadKorvidCustomSettings().connectivityCheckUrl : m_settings.connectivityCheckUrl;
  // Named, not a temporary: this compiler mishandles temporaries inside co_await.
  const engine::Task<services::ProbeResult> probe = network.Head(url, kPingTimeoutSeconds);
  const services::ProbeResult result = co_await probe;
  // Any result but success counts as offline.
  const bool online = result == services::ProbeResult::Success;
  if (!online) engine::Log::Warning("[Korvid] Some problem with connection.", this);
  OnPingComplete(online);
}

void AdsManager::OnPingComplete(bool a_hasInternet) {
  // The record is looked up when the probe ends, not when it began. After a failed rewarded
  // request it can be that of the substitute interstitial, whose Availability then changes and
  // whose availability event is raised a second time.
  if (const std::shared_ptr<AdInfo> info = m_currentAdInfo) {
    info->Availability = "not_available";
    info->HasInternet = a_hasInternet;
    e_onAdAvailable.Raise(*info);
  }
  m_hasInternet = a_hasInternet;
}

// --- Queries and switches -------------------------------------------------------------------

bool AdsManager::HasLoadedAd(EAdType a_adType, bool a_checkConditionsMet) {
  AdsManager* manager = s_instance.Get();
  if (!manager) return false;
  MediationComp* mediation = manager->m_mediationComp.Get();
  if (!mediation || a_adType == EAdType::BANNER) return false;
  // The conditions concern interstitials only; for a rewarded ad the flag has no effect.
  if (a_adType != EAdType::INTER || !a_checkConditionsMet) return mediation->IsReady(a_adType);
  // Repeats the tests of ShowInter but does not look for a running ad, so a show after a true can
  // still be refused.
  return manager->m_icd && manager->m_intersOn && mediation->IsReady(EAdType::INTER) && manager->ShowConditionsMet();
}

void AdsManager::CancelAllAds(bool a_disableInters, bool a_disableBanners) {
  AdsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error(kNoFacade);
    return;
  }
  // A false argument leaves its switch as it is, so this call can only turn kinds off. The
  // interstitial switch lives in this object, while the banner choice is also stored in the
  // preferences. Rewarded ads are not affected.
  if (a_disableInters) manager->m_intersOn = false;
  if (a_disableBanners) {
    manager->m_canShowBanner = false;
    if (MediationComp* mediation = manager->m_mediationComp.Get()) mediation->ToggleBanner(false);
    // 1 keeps the banner hidden when it first loads in later runs.
    engine::Prefs::SetInt(MediationComp::kDisplayBannerOnLoadKey, 1);
  }
}

void AdsManager::ToggleBanner(bool a_show) {
  AdsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error(kNoFacade);
    return;
  }
  // Hiding goes through regardless, but a request to show counts only while banners are still
  // allowed.
  if (MediationComp* mediation = manager->m_mediationComp.Get()) mediation->ToggleBanner(a_show && manager->m_canShowBanner);
}

bool AdsManager::CanShowBanner() {
  const AdsManager* manager = s_instance.Get();
  return manager && manager->m_canShowBanner;
}

float AdsManager::CooldownLeft() {
  const AdsManager* manager = s_instance.Get();
  if (!manager) return -1.0f;
  // Missing data is read as zero cooldowns.
  const ICDData icd = manager->m_icd.value_or(ICDData{0, 0, 0, false, ICDSource::LOCAL});
  const double general = icd.cooldownGeneral;
  const double session = icd.cooldownSession;
  const double between = icd.cooldownBetween;
  const double now = manager->PlayClock();
  const PlaytimeDataSaver* saver = manager->m_playtimeDataSaver.Get();
  double elapsed = saver ? saver->TotalPlaytimeSec() : 0.0;
  // Up to an hour, the general cooldown counts time played. Above that it counts calendar time
  // since installation: 3600 needs an hour of play, whereas 7200 also runs down while the game is
  // closed.
  if (icd.cooldownGeneral > 3600) {
    const PlaytimeData* record = saver ? saver->Data() : nullptr;
    // Without a record the time counts from the zero date-time, which makes elapsed very large.
    const engine::DateTime installDate = record ? AsUtc(record->installDate) : engine::DateTime().WithKind(engine::DateKind::Utc);
    elapsed = (engine::DateTime::UtcNow() - installDate).TotalSeconds();
  }
  double left = 0.0;
  // The general cooldown comes first. With general 600, 100.4 s played, session 30 and the clock
  // at 10, the larger of 499 and 20 is returned.
  if (elapsed < general) {
    // Truncated as a real number: the difference may not fit an integer.
    left = std::max(std::trunc(general - elapsed), session - now);
  } else if (now < session) {
    // With a session cooldown of 30 and the clock at 10, 20 s are left.
    left = session - now;
  } else {
    // With the last ad at 100, a pause of 30 and the clock at 110, 20 s are left; from 130 on the
    // result is held at 0.
    left = std::max(0.0, manager->m_lastVideoAdShown + between - now);
  }
  return static_cast<float>(left);
}

std::int32_t AdsManager::GetCooldownBetweenInters() {
  const AdsManager* manager = s_instance.Get();
  return manager && manager->m_icd ? manager->m_icd->cooldownBetween : 0;
}

std::int32_t AdsManager::GetSessionCooldown() {
  const AdsManager* manager = s_instance.Get();
  return manager && manager->m_icd ? manager->m_icd->cooldownSession : 0;
}

void AdsManager::RestartInterstitialCooldown() {
  if (AdsManager* manager = s_instance.Get()) manager->RestartInterCooldown();
}

// Starts the pause between ads anew without an ad; the general and session cooldowns are
// untouched.
void AdsManager::RestartInterCooldown() { m_lastVideoAdShown = PlayClock(); }

void AdsManager::SetTutorialComplete(bool a_flag) {
  AdsManager* manager = s_instance.Get();
  if (!manager) {
    engine::Log::Error("[Korvid] AdsManager doesn't exist!");
    return;
  }
  if (PlaytimeDataSaver* saver = manager->m_playtimeDataSaver.Get()) saver->SetTutorialComplete(a_flag);
}

void AdsManager::UpdateInstallDate(const engine::DateTime& a_installTime) {
  AdsManager* manager = s_instance.Get();
  if (!manager) return;
  PlaytimeDataSaver* saver = manager->m_playtimeDataSaver.Get();
  if (PlaytimeData* record = saver ? saver->Data() : nullptr) {
    // Stored as UTC because CooldownLeft subtracts it from the current UTC time.
    record->installDate = AsUtc(a_installTime);
  } else {
    engine::Log::Warning("[Korvid] The play-time record is not loaded yet; the install date is not updated.", manager);
  }
}

void AdsManager::UpdateICDData(const std::optional<ICDData>& a_data) {
  AdsManager* manager = s_instance.Get();
  // An empty value is ignored, so this call cannot remove the data. A given one replaces the whole
  // record and counts from the next check on.
  if (!a_data || !manager) return;
  manager->m_icd = *a_data;
  if (manager->m_debugLogsOn) engine::Log::Message(a_data->ToString(), manager);
}

void AdsManager::ShowCMPFlow() {
  if (!Ready()) return;
  // The handler captures nothing, so it does not depend on the facade still existing when the form
  // closes.
  services::Services::Consent().ShowPrivacyOptionsForm([](std::optional<services::FormError> a_error) {
    if (a_error) engine::Log::Error("OnPrivacyOptionsFormDissmissed error: " + a_error->message);
  });
}

bool AdsManager::IsGDPR() {
  const services::PrivacyOptionsRequirementStatus status = services::Services::Consent().GetPrivacyOptionsRequirementStatus();
  const char* name = status == services::PrivacyOptionsRequirementStatus::Required      ? "Required"
                     : status == services::PrivacyOptionsRequirementStatus::NotRequired ? "NotRequired"
                                                                                         : "Unknown";
  engine::Log::Warning(fmt::format("[Korvid] Privacy options requirement status: {}", name));
  return status != services::PrivacyOptionsRequirementStatus::NotRequired;
}

}  // namespace publisher
