/*
 * Service callbacks and timed routines drive everything here, and both act on the same per-ad
 * state. Init subscribes to the service and asks it to initialise; the success callback then
 * creates the ad objects, hooks their events and sends the first load requests. From then on the
 * load callbacks and the periodic check work together through two AdLoadData records, where a load
 * stamps its request time and a failed load, failed display or close marks that a result has
 * arrived. A rewarded show is tracked by an open flag, a sent flag and a serial number, so that
 * reward, close and display failure can arrive in different orders and still give one finish.
 */
#include "publisher/ads/mediation_comp.h"

#include <fmt/format.h>

#include <map>

#include "platform/engine/desktop/display.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/routines/delayed_calls.h"
#include "platform/services/services.h"
#include "publisher/analytics/analytics_manager.h"

namespace publisher {
namespace {

// Seconds of game time before a banner that failed its first load is made again.
constexpr float kBannerRetrySeconds = 5.0f;

// Success and failure of the initialisation share this event name and differ only in their
// parameter, init_success or init_failed.
std::string InitEventName() { return std::string(services::AdMediation::kName) + "Init"; }

}  // namespace

// Builds the list on the first call and returns the same instance afterwards, so references to it
// stay valid.
const std::vector<std::string>& MediationComp::ConsentNetworks() {
  static const std::vector<std::string> networks = [] {
    std::vector<std::string> list{"StandInNetwork"};
    // The numbers are padded to two digits and run from AD_NETWORK_02 to AD_NETWORK_27; these 26
    // names and the one before them make 27 entries.
    for (int i = 2; i <= 27; ++i) list.push_back(fmt::format("AD_NETWORK_{:02}", i));
    return list;
  }();
  return networks;
}

// All three are seconds of real time. The routines and the load check read the fields each time
// they need them, so a change made later takes effect from the next wait or check, not in a wait
// already running.
void MediationComp::SetDelays(float a_betweenInitAttempts, float a_betweenAdLoadAttempts, float a_betweenLoadStatusChecks) {
  m_delayBetweenInitAttempts = a_betweenInitAttempts;
  m_delayBetweenAdLoadAttempts = a_betweenAdLoadAttempts;
  m_delayBetweenAdLoadStatusCheck = a_betweenLoadStatusChecks;
}

// The order matters: the settings must be stored before TryToInit reads the key from them, and the
// handlers must be attached before it so that no result is missed.
void MediationComp::Init(const KorvidCustomSettings& a_settings) {
  m_customSettings = a_settings;
  m_hasSettings = true;
  services::AdMediation& mediation = services::Services::Mediation();
  // Held weakly, so this component does not keep the service alive; later uses lock the pointer
  // and do nothing if the service has gone.
  m_mediation = mediation.weak_from_this();
  if (m_debugLogsOn && m_debugTestSuiteOn) mediation.SetMetaData("is_test_suite", "enable");
  mediation.e_onSdkInitializationCompleted.Add(this, &MediationComp::OnSdkInitializationCompleted);
  mediation.e_onSdkInitializationFailed.Add(this, &MediationComp::OnSdkInitializationFailed);
  mediation.e_onImpressionDataReady.Add(this, &MediationComp::OnImpressionDataReady);
  mediation.SetAdaptersDebugging(m_debugLogsOn);
  m_rewardedLoadData = AdLoadData{EAdType::REWARDED, {}, false};
  m_interLoadData = AdLoadData{EAdType::INTER, {}, false};
  // The check may start before the ad objects exist, because it skips those that are null. If the
  // object is inactive now, OnEnable starts the routine later.
  if (IsActiveAndEnabled()) m_loadCheckRoutine = StartRoutine(LoadCheckRoutine());
  TryToInit();
  // From here on OnEnable may start the load check; an enable that comes before Init has nothing
  // to restart.
  m_allSetUp = true;
  if (m_debugLogsOn) {
    engine::Log::Message("[Korvid] Trying to call validate integration", this);
    mediation.ValidateIntegration();
  }
}

// Makes a single attempt and returns no result. The outcome arrives through the completed or
// failed handler, and the failed one arranges the next attempt.
void MediationComp::TryToInit() {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Try to init", this);
  if (auto mediation = m_mediation.lock()) mediation->Initialize(m_customSettings.mediationKey);
}

void MediationComp::OnSdkInitializationCompleted(const services::MediationSdkConfiguration&) {
  auto mediation = m_mediation.lock();
  if (!mediation) return;
  if (m_debugLogsOn) {
    engine::Log::Message("[Korvid] I got SdkInitializationCompletedEvent", this);
    if (m_debugTestSuiteOn) mediation->LaunchTestSuite();
  }
  // Both full-screen ad objects are made whatever the settings say; the bUse flags below decide
  // only which of them are loaded.
  m_interstitialAd = mediation->CreateInterstitialAd(m_customSettings.InterstitialID);
  m_rewardedAd = mediation->CreateRewardedAd(m_customSettings.RewardedID);
  // Handlers go on before the first Load, so a result that arrives at once still reaches them.
  m_rewardedAd->e_onAdLoaded.Add(this, &MediationComp::OnRewardedLoaded);
  m_rewardedAd->e_onAdLoadFailed.Add(this, &MediationComp::OnRewardedLoadFailed);
  m_rewardedAd->e_onAdDisplayed.Add(this, &MediationComp::OnRewardedDisplayed);
  m_rewardedAd->e_onAdDisplayFailed.Add(this, &MediationComp::OnRewardedDisplayFailed);
  m_rewardedAd->e_onAdRewarded.Add(this, &MediationComp::OnRewardedRewarded);
  m_rewardedAd->e_onAdClosed.Add(this, &MediationComp::OnRewardedClosed);
  m_interstitialAd->e_onAdLoaded.Add(this, &MediationComp::OnInterLoaded);
  m_interstitialAd->e_onAdLoadFailed.Add(this, &MediationComp::OnInterLoadFailed);
  m_interstitialAd->e_onAdDisplayed.Add(this, &MediationComp::OnInterDisplayed);
  m_interstitialAd->e_onAdDisplayFailed.Add(this, &MediationComp::OnInterDisplayFailed);
  m_interstitialAd->e_onAdClosed.Add(this, &MediationComp::OnInterClosed);
  if (m_customSettings.bUseInters) LoadInter();
  if (m_customSettings.bUseRewardeds) LoadRewarded();
  if (m_customSettings.bUseBanners) LoadBanner();
  AnalyticsParams parameters;
  parameters.SetNone("init_success");
  AnalyticsManager::CustomEvent(InitEventName(), &parameters, false);
}

// Every failure is logged and, while the component is active, leads to a retry, but only the first
// is sent to analytics. Two failures followed by a success therefore give two error logs, one
// init_failed event and one init_success event.
void MediationComp::OnSdkInitializationFailed(const services::MediationError& a_error) {
  engine::Log::Error(fmt::format("[Korvid] I got SdkInitializationFailedEvent {}: {}", a_error.code, a_error.message), this);
  if (!m_sdkFailedToInitSent) {
    m_sdkFailedToInitSent = true;
    AnalyticsParams parameters;
    parameters.Set("init_failed", a_error.message);
    AnalyticsManager::CustomEvent(InitEventName(), &parameters, false);
  }
  if (IsActiveAndEnabled()) {
    StartRoutine(InitRetryRoutine());
  } else {
    engine::Log::Warning("[Korvid] The mediation is not initialised and its object is inactive; no retry is scheduled.", this);
  }
}

// Waits once and tries once, without a loop. A further failure comes back through
// OnSdkInitializationFailed, which starts a new routine, so the attempts form a chain spaced by
// the delay, 10 seconds by default.
engine::Routine MediationComp::InitRetryRoutine() {
  co_await engine::WaitForRealSeconds(m_delayBetweenInitAttempts);
  TryToInit();
}

void MediationComp::OnImpressionDataReady(const services::ImpressionData& a_impression) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] I got ImpressionDataReadyEvent allData: " + a_impression.AllData(), this);
}

void MediationComp::LoadRewarded() {
  if (m_rewardedAd) {
    // Stamped before Load so that a callback raised during the call already sees the new time.
    // Without an ad object no time is recorded, as no request was made.
    m_rewardedLoadData.lastRequestTime = engine::DateTime::UtcNow();
    m_rewardedAd->Load();
  }
  if (m_debugLogsOn) engine::Log::Message("[Korvid] LoadRewarded was called", this);
}

void MediationComp::LoadInter() {
  if (m_interstitialAd) {
    m_interLoadData.lastRequestTime = engine::DateTime::UtcNow();
    m_interstitialAd->Load();
  }
  if (m_debugLogsOn) engine::Log::Message("[Korvid] LoadInter was called", this);
}

void MediationComp::LoadBanner() {
  auto mediation = m_mediation.lock();
  if (!mediation) return;
  // A missing key reads as 0. Only a stored 1 suppresses the display on load; 0, 2 or any other
  // number leaves the decision to the settings.
  const int stored = engine::Prefs::GetInt(kDisplayBannerOnLoadKey, 0);
  services::BannerConfiguration config;
  config.size = mediation->CreateAdaptiveBannerSize(engine::Display::Width());
  config.position = m_customSettings.useTopBannerPosition ? services::BannerPosition::TopCenter : services::BannerPosition::BottomCenter;
  config.displayOnLoad = m_customSettings.displayBannersOnLoad && stored != 1;
  // The safe area is respected only for the top position; a bottom banner is configured without
  // it.
  config.respectSafeArea = m_customSettings.useTopBannerPosition;
  m_bannerAd = mediation->CreateBannerAd(m_customSettings.BannerID, config);
  m_bannerAd->e_onAdLoaded.Add(this, &MediationComp::OnBannerLoaded);
  m_bannerAd->e_onAdLoadFailed.Add(this, &MediationComp::OnBannerLoadFailed);
  m_bannerAd->Load();
}

void MediationComp::OnBannerLoaded(const services::MediationAdInfo& a_ad) {
  m_isBannerLoadedOnce = true;
  e_onBannerAdLoaded.Raise(a_ad);
}

void MediationComp::OnBannerLoadFailed(const services::MediationError&) {
  // The flag is never cleared, so one successful load ends this component's own retries for its
  // whole life.
  if (m_isBannerLoadedOnce) return;  // after one success the service retries on its own
  if (m_bannerAd) {
    // The failed banner is discarded rather than reloaded, since LoadBanner creates a new object
    // with its own handlers. Until it runs, HasBanner is false and ToggleBanner has no effect.
    m_bannerAd->Destroy();
    m_bannerAd.reset();
  }
  engine::DelayedCalls::After(*this, kBannerRetrySeconds, [this] { LoadBanner(); });
  engine::Log::Message("[Korvid] I try to load banner again", this);
}

// An ad type other than INTER and REWARDED gives false. Asking before the service is initialised
// also gives false, but logs an error even with debug logs off, because the ad object does not
// exist yet.
bool MediationComp::IsReady(EAdType a_adType) const {
  bool ready = false;
  if (a_adType == EAdType::INTER) {
    if (!m_interstitialAd) {
      engine::Log::Error("[Korvid] Hold on! m_interstitialAd is NULL", this);
    } else {
      ready = m_interstitialAd->IsAdReady();
    }
  } else if (a_adType == EAdType::REWARDED) {
    if (!m_rewardedAd) {
      engine::Log::Error("[Korvid] Hold on! m_rewardedAd is NULL", this);
    } else {
      ready = m_rewardedAd->IsAdReady();
    }
  }
  if (m_debugLogsOn) engine::Log::Message(fmt::format("[Korvid] IsAdReady for {}: {}", ToText(a_adType), ready ? "True" : "False"), this);
  return ready;
}

// If no ad is ready this returns without raising e_onFinishAds, so a caller that waits for that
// event must check IsReady first.
void MediationComp::ShowRewarded() {
  if (!m_rewardedAd || !m_rewardedAd->IsAdReady()) return;
  // The show's state is set before ShowAd, so a callback raised during that call finds the show
  // open. The new serial makes a late-reward wait left over from an earlier show harmless to this
  // one.
  m_rewardedShowOpen = true;
  m_rewardedFinishSent = false;
  ++m_rewardedShowSerial;
  m_rewardedAd->ShowAd();
}

void MediationComp::ShowInter() {
  if (m_interstitialAd && m_interstitialAd->IsAdReady()) m_interstitialAd->ShowAd();
}

// Gives every listed network the same answer in one call. It goes to the service directly and not
// through m_mediation, so it does not depend on Init having run.
void MediationComp::SetConsent(bool a_hasConsent) {
  std::map<std::string, bool> consent;
  for (const std::string& network : ConsentNetworks()) consent[network] = a_hasConsent;
  services::Services::Mediation().SetNetworkConsent(consent);
}

void MediationComp::ToggleBanner(bool a_show) {
  if (!m_bannerAd) return;
  if (a_show) {
    m_bannerAd->Show();
  } else {
    m_bannerAd->Hide();
  }
}

engine::Routine MediationComp::LoadCheckRoutine() {
  while (Owner().ActiveInHierarchy()) {
    // The wait comes first, so starting or restarting the routine never sends a request at once.
    // The object's activity is tested again after each check.
    co_await engine::WaitForRealSeconds(m_delayBetweenAdLoadStatusCheck);
    CheckAdLoadStatusAndLoadIfNeeded();
  }
}

// Called by the timer and also straight after a rewarded close, a rewarded display failure or an
// interstitial close. An ad is requested only if its type is in use, its object exists, it is not
// ready and its load data allows a new request, so extra calls do not flood the service.
void MediationComp::CheckAdLoadStatusAndLoadIfNeeded() {
  if (!m_hasSettings) return;
  if (m_customSettings.bUseRewardeds && m_rewardedAd && !m_rewardedAd->IsAdReady() &&
      m_rewardedLoadData.NeedAskForNewAd(m_delayBetweenAdLoadAttempts)) {
    LoadRewarded();
  }
  if (m_customSettings.bUseInters && m_interstitialAd && !m_interstitialAd->IsAdReady() &&
      m_interLoadData.NeedAskForNewAd(m_delayBetweenAdLoadAttempts)) {
    LoadInter();
  }
}

void MediationComp::OnEnable() {
  if (!m_allSetUp) return;
  // Any earlier routine is stopped first, as two loops running together would double the checks.
  StopRoutine(m_loadCheckRoutine);
  m_loadCheckRoutine = StartRoutine(LoadCheckRoutine());
}

void MediationComp::OnDestroy() {
  if (auto mediation = m_mediation.lock()) {
    // The service can outlive this component, so its handlers are removed to keep it from calling
    // a destroyed object. If the service has gone first, the lock fails and there is nothing to
    // remove.
    mediation->e_onSdkInitializationCompleted.Remove(this, &MediationComp::OnSdkInitializationCompleted);
    mediation->e_onSdkInitializationFailed.Remove(this, &MediationComp::OnSdkInitializationFailed);
    mediation->e_onImpressionDataReady.Remove(this, &MediationComp::OnImpressionDataReady);
  }
}

void MediationComp::FinishRewarded(bool a_watched) {
  // The first outcome to arrive wins. If the reward came before the close, the show is no longer
  // open and a later false is dropped.
  if (!m_rewardedShowOpen || m_rewardedFinishSent) return;
  m_rewardedFinishSent = true;
  // The show is marked as over before the event is raised, so a subscriber may start the next show
  // from its handler without having the new state overwritten here.
  m_rewardedShowOpen = false;
  e_onFinishAds.Raise(a_watched);
}

engine::Routine MediationComp::LateRewardRoutine(int a_showSerial) {
  co_await engine::WaitForRealSeconds(kLateRewardGraceSeconds);
  // A close of show 3 waits with serial 3. If show 4 starts within that second, the serials differ
  // and show 4 is not reported as unwatched; if show 3's reward arrived meanwhile, FinishRewarded
  // ignores the false.
  if (a_showSerial == m_rewardedShowSerial) FinishRewarded(false);
}

void MediationComp::OnRewardedLoaded(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Rewarded_OnAdLoaded received: " + a_ad.adUnitId, this);
  e_onAdLoaded.Raise(EAdType::REWARDED);
}

void MediationComp::OnRewardedLoadFailed(const services::MediationError& a_error) {
  if (m_debugLogsOn) {
    engine::Log::Message(fmt::format("[Korvid] Rewarded_OnAdLoadFailed received: {} {}", a_error.code, a_error.message), this);
  }
  // The ignored code leaves the flag as it was, so that failure does not shorten the wait for the
  // next request, which is 60 seconds by default. Other codes count as an answer and allow an
  // earlier one.
  if (a_error.code != kIgnoredLoadErrorCode) m_rewardedLoadData.receivedAdLoadResultEvent = true;
}

void MediationComp::OnRewardedDisplayed(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Rewarded_OnAdDisplayed received: " + a_ad.adUnitId, this);
}

void MediationComp::OnRewardedDisplayFailed(const services::MediationAdInfo& a_ad, const services::MediationError& a_error) {
  if (m_debugLogsOn) {
    engine::Log::Message(fmt::format("[Korvid] Rewarded_OnAdDisplayFailed received: {} {}", a_error.code, a_error.message), this);
  }
  // Subscribers get the error details first and then the unwatched finish, so the reason is known
  // by the time the show ends.
  e_onDisplayAdError.Raise(a_ad, a_error, EAdType::REWARDED);
  FinishRewarded(false);
  m_rewardedLoadData.receivedAdLoadResultEvent = true;
  CheckAdLoadStatusAndLoadIfNeeded();
}

void MediationComp::OnRewardedRewarded(const services::MediationAdInfo& a_ad, const services::MediationReward&) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Rewarded_OnAdRewarded received: " + a_ad.adUnitId, this);
  FinishRewarded(true);
}

void MediationComp::OnRewardedClosed(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Rewarded_OnAdClosed received: " + a_ad.adUnitId, this);
  // Some networks send the reward just after the close: give it a moment before
  // reporting the ad as closed without one.
  if (m_rewardedShowOpen && !m_rewardedFinishSent) {
    if (IsActiveAndEnabled()) {
      // The grace period needs a running routine; while the component is inactive the show is
      // finished as unwatched at once instead.
      StartRoutine(LateRewardRoutine(m_rewardedShowSerial));
    } else {
      FinishRewarded(false);
    }
  }
  // A shown ad is used up, so its close counts as a result and lets the load check ask for the
  // next one without the full delay.
  m_rewardedLoadData.receivedAdLoadResultEvent = true;
  CheckAdLoadStatusAndLoadIfNeeded();
}

void MediationComp::OnInterLoaded(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Interstitial_OnAdLoaded received: " + a_ad.adUnitId, this);
  e_onAdLoaded.Raise(EAdType::INTER);
}

void MediationComp::OnInterLoadFailed(const services::MediationError& a_error) {
  if (m_debugLogsOn) {
    engine::Log::Message(fmt::format("[Korvid] Interstitial_OnAdLoadFailed received: {} {}", a_error.code, a_error.message), this);
  }
  // Works as for rewarded ads: only a counted failure permits an early new request.
  if (a_error.code != kIgnoredLoadErrorCode) m_interLoadData.receivedAdLoadResultEvent = true;
}

void MediationComp::OnInterDisplayed(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Interstitial_OnAdDisplayed received: " + a_ad.adUnitId, this);
}

void MediationComp::OnInterDisplayFailed(const services::MediationAdInfo& a_ad, const services::MediationError& a_error) {
  if (m_debugLogsOn) {
    engine::Log::Message(fmt::format("[Korvid] Interstitial_OnAdDisplayFailed received: {} {}", a_error.code, a_error.message), this);
  }
  e_onDisplayAdError.Raise(a_ad, a_error, EAdType::INTER);
  // Raised for a failed display as well as for a close, so code waiting for the interstitial to
  // end continues in both cases.
  e_onInterDismissed.Raise();
  m_interLoadData.receivedAdLoadResultEvent = true;
}

void MediationComp::OnInterClosed(const services::MediationAdInfo& a_ad) {
  if (m_debugLogsOn) engine::Log::Message("[Korvid] Interstitial_OnAdClosed received: " + a_ad.adUnitId, this);
  e_onInterDismissed.Raise();
  m_interLoadData.receivedAdLoadResultEvent = true;
  // Checking here can request the next interstitial without waiting for the timer; if it is too
  // early, the periodic check picks it up.
  CheckAdLoadStatusAndLoadIfNeeded();
}

}  // namespace publisher
