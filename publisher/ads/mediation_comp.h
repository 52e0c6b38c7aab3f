#pragma once
// MediationComp: the ads facade's wrapper of the ad-mediation service. Init initialises the
// service with the settings' app key and retries until that succeeds; then it makes the
// rewarded and interstitial ad objects and the banner, loads them and keeps them loaded
// with a load check every few seconds of real time that throttles its requests. It turns
// the service's callbacks into five events that only the facade subscribes to.
//
// Rules: e_onFinishAds comes exactly once per rewarded show: true when the ad was watched to
// its reward, whether the reward arrives before or shortly after the close; false when it
// was closed without one or failed to display. The load check runs only while the
// component's object is active and restarts when it is enabled again.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "platform/services/ads/ad_mediation.h"
#include "publisher/ads/ad_info.h"
#include "publisher/ads/ad_load_data.h"
#include "publisher/settings/korvid_custom_settings.h"

namespace publisher {

class MediationComp : public engine::Component {
 public:
  static constexpr const char* kDisplayBannerOnLoadKey = "displayBannerOnLoad";
  // How long a close without a reward waits for a reward that arrives after it.
  static constexpr float kLateRewardGraceSeconds = 1.0f;
  // The error code of a load failure that is not counted as a load result.
  static constexpr int kIgnoredLoadErrorCode = 627;

  // The mediation's network identifiers whose consent flag SetConsent sets.
  static const std::vector<std::string>& ConsentNetworks();

  MediationComp() = default;

  // Editor settings.
  void SetDebugLogs(bool a_on) { m_debugLogsOn = a_on; }
  void SetDebugTestSuite(bool a_on) { m_debugTestSuiteOn = a_on; }
  void SetDelays(float a_betweenInitAttempts, float a_betweenAdLoadAttempts, float a_betweenLoadStatusChecks);

  // Called once by the facade after the consent flow.
  void Init(const KorvidCustomSettings& a_settings);
  bool IsReady(EAdType a_adType) const;
  void ShowRewarded();
  void ShowInter();
  void SetConsent(bool a_hasConsent);
  void ToggleBanner(bool a_show);
  bool HasBanner() const { return m_bannerAd != nullptr; }
  bool IsAllSetUp() const { return m_allSetUp; }

  const AdLoadData& RewardedLoadData() const { return m_rewardedLoadData; }
  const AdLoadData& InterLoadData() const { return m_interLoadData; }
  void CheckAdLoadStatusAndLoadIfNeeded();

  engine::Event<bool> e_onFinishAds;
  engine::Event<const services::MediationAdInfo&, const services::MediationError&, EAdType> e_onDisplayAdError;
  engine::Event<> e_onInterDismissed;
  engine::Event<EAdType> e_onAdLoaded;
  engine::Event<const services::MediationAdInfo&> e_onBannerAdLoaded;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void TryToInit();
  void LoadRewarded();
  void LoadInter();
  void LoadBanner();
  engine::Routine LoadCheckRoutine();
  engine::Routine InitRetryRoutine();
  engine::Routine LateRewardRoutine(int a_showSerial);
  void FinishRewarded(bool a_watched);

  void OnSdkInitializationCompleted(const services::MediationSdkConfiguration& a_config);
  void OnSdkInitializationFailed(const services::MediationError& a_error);
  void OnImpressionDataReady(const services::ImpressionData& a_impression);

  void OnRewardedLoaded(const services::MediationAdInfo& a_ad);
  void OnRewardedLoadFailed(const services::MediationError& a_error);
  void OnRewardedDisplayed(const services::MediationAdInfo& a_ad);
  void OnRewardedDisplayFailed(const services::MediationAdInfo& a_ad, const services::MediationError& a_error);
  void OnRewardedRewarded(const services::MediationAdInfo& a_ad, const services::MediationReward& a_reward);
  void OnRewardedClosed(const services::MediationAdInfo& a_ad);
  void OnInterLoaded(const services::MediationAdInfo& a_ad);
  void OnInterLoadFailed(const services::MediationError& a_error);
  void OnInterDisplayed(const services::MediationAdInfo& a_ad);
  void OnInterDisplayFailed(const services::MediationAdInfo& a_ad, const services::MediationError& a_error);
  void OnInterClosed(const services::MediationAdInfo& a_ad);
  void OnBannerLoaded(const services::MediationAdInfo& a_ad);
  void OnBannerLoadFailed(const services::MediationError& a_error);

  bool m_debugLogsOn = false;
  bool m_debugTestSuiteOn = false;
  bool m_hasSettings = false;
  KorvidCustomSettings m_customSettings;
  bool m_isBannerLoadedOnce = false;
  bool m_sdkFailedToInitSent = false;
  std::weak_ptr<services::AdMediation> m_mediation;
  std::shared_ptr<services::RewardedAd> m_rewardedAd;
  std::shared_ptr<services::BannerAd> m_bannerAd;
  std::shared_ptr<services::InterstitialAd> m_interstitialAd;
  AdLoadData m_rewardedLoadData{EAdType::REWARDED, {}, false};
  AdLoadData m_interLoadData{EAdType::INTER, {}, false};
  float m_delayBetweenInitAttempts = 10.0f;
  float m_delayBetweenAdLoadAttempts = 60.0f;
  float m_delayBetweenAdLoadStatusCheck = 5.0f;
  engine::RoutineHandle m_loadCheckRoutine;
  bool m_allSetUp = false;
  // The rewarded show in progress: whether its single finish has been sent.
  bool m_rewardedShowOpen = false;
  bool m_rewardedFinishSent = false;
  int m_rewardedShowSerial = 0;
};

}  // namespace publisher
