#pragma once
// AdsManager: the single entry point of the game to advertising (rewarded videos,
// interstitials, a banner), served by the mediation wrapper beside it. It starts the
// consent flow when it starts, initialises the mediation once the flow has reported, and
// then reports Ready, which the loading screen waits for. It decides whether an ad may
// show, keeps the record of the running ad, calls back the feature that asked for it and
// raises the static ad events. A component of the publisher's object of the loading scene
// (with MediationComp, PlaytimeDataSaver and TermsAndPrivacyPolicyFlow), kept across loads.
//
// Rules callers rely on:
// - ShowRewardedWithSubstitution: true means exactly one call of the callback follows if
//   the requesting object is still alive when the ad ends (true for a rewarded ad watched
//   to its reward or a substitute interstitial that ended; false for a rewarded ad closed
//   early or failing to display); false means nothing was shown and no callback comes.
// - One ad at a time: a show asked for while another runs is refused (AD_RUNNING, or false)
//   and the running ad's caller keeps its callback.
// - The static events outlive scenes: a subscriber of the main scene removes its handler
//   when it is destroyed. Every static operation is safe without the facade.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/events/event.h"
#include "platform/engine/routines/routine.h"
#include "platform/services/ads/ad_mediation_types.h"
#include "publisher/ads/ad_info.h"
#include "publisher/icd/icd_data.h"
#include "publisher/settings/korvid_custom_settings.h"

namespace publisher {

class MediationComp;
class PlaytimeDataSaver;
class TermsAndPrivacyPolicyFlow;

class AdsManager : public engine::Component {
 public:
  using Callback = std::function<void(bool)>;

  static constexpr const char* SETTINGS_FILE_NAME = "KorvidCustomSettings";

  AdsManager() = default;

  // Events (listeners are called in the order they subscribed).
  inline static engine::Event<> e_onAdsManagerInitialized;
  inline static engine::Event<EAdType> e_onNewAdLoaded;
  inline static engine::Event<const services::MediationAdInfo&, const services::MediationError&, EAdType, const std::string&>
      e_onAdDisplayError;
  inline static engine::Event<const AdInfo&> e_onAdShown;
  inline static engine::Event<const AdInfo&> e_onAdAvailable;
  inline static engine::Event<const AdInfo&> e_onAdStarted;
  inline static engine::Event<> e_onBannerShown;
  // Nothing in the game reads or writes it.
  inline static std::string Country;

  static bool Exist() { return static_cast<bool>(s_instance); }
  // The facade; when missing, logs an error and makes a scene object "AdsManager" with one.
  static AdsManager* Instance();
  static void Destroy(bool a_immediate = false);
  // The facade exists and has initialised the mediation after the consent flow.
  static bool Ready();
  // The facade exists and the consent flow has reported its result.
  static bool ConsentSettled();

  static bool ShowRewardedWithSubstitution(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback,
                                           const std::string& a_placement);
  static bool ShowInterWithSubstitution(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback,
                                        const std::string& a_placement);
  static EResultCode ShowRewarded(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onFinishAds,
                                  const std::string& a_placement);
  static EResultCode ShowInter(const std::string& a_placement);
  static EResultCode ShowInter(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                               const std::string& a_placement);
  static EResultCode ShowInterForced(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                                     const std::string& a_placement);
  static bool HasLoadedAd(EAdType a_adType, bool a_checkConditionsMet);
  static void CancelAllAds(bool a_disableInters, bool a_disableBanners);
  static void ToggleBanner(bool a_show);
  static bool CanShowBanner();
  // Seconds until an interstitial may show; -1 without the facade.
  static float CooldownLeft();
  static std::int32_t GetCooldownBetweenInters();
  static std::int32_t GetSessionCooldown();
  static void RestartInterstitialCooldown();
  static void SetTutorialComplete(bool a_flag);
  static void UpdateInstallDate(const engine::DateTime& a_installTime);
  static void UpdateICDData(const std::optional<ICDData>& a_data);
  static void ShowCMPFlow();
  // Whether the consent service requires privacy options; an unknown requirement counts as
  // required, so that nothing is granted on a guess.
  static bool IsGDPR();
  static const KorvidCustomSettings& LoadKorvidCustomSettings();

  void RestartInterCooldown();
  void SetCallback(Callback a_callback, const engine::Ref<engine::SceneObject>& a_requester);

  // Editor settings.
  void SetInitializeOnStart(bool a_on) { m_initializeOnStart = a_on; }
  void SetDebugLogs(bool a_on) { m_debugLogsOn = a_on; }
  void SetLocalICD(const ICDData& a_icd) { m_icd = a_icd; }

  const std::optional<ICDData>& ICD() const { return m_icd; }
  bool HasInternet() const { return m_hasInternet; }
  const AdInfo* CurrentAdInfo() const { return m_currentAdInfo.get(); }
  double LastVideoAdShown() const { return m_lastVideoAdShown; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnTermsFlowAcceptedEvent(bool a_hasConsent);
  void InitInternal();
  void ShowAdInner(EAdType a_adType, const std::string& a_placement);
  // The common end of both interstitial shows: one ad at a time, and only a loaded one.
  EResultCode ShowLoadedInter(const engine::Ref<engine::SceneObject>& a_requester, Callback a_onAdDismissed,
                              const std::string& a_placement);
  void Remember(const engine::Ref<engine::SceneObject>& a_requester, Callback a_callback);
  bool RefuseWhileRunning(const std::string& a_placement) const;
  // Calls the pending caller once, or warns that it has gone.
  void CallBack(bool a_result);
  bool ShowConditionsMet() const;
  double PlayClock() const;

  void OnFinishAds(bool a_isFinished);
  void OnInterDismissed();
  void OnDisplayAdError(const services::MediationAdInfo& a_ad, const services::MediationError& a_error, EAdType a_type);
  void OnAdLoaded(EAdType a_type);
  void OnBannerAdLoaded(const services::MediationAdInfo& a_ad);

  engine::Routine Ping();
  void OnPingComplete(bool a_hasInternet);

  inline static engine::Ref<AdsManager> s_instance;

  bool m_initializeOnStart = true;
  bool m_debugLogsOn = false;
  bool m_canShowBanner = true;
  bool m_intersOn = true;
  bool m_hasInternet = true;
  bool m_ready = false;
  bool m_consentSettled = false;
  bool m_isInstance = false;
  engine::Ref<TermsAndPrivacyPolicyFlow> m_termsFlow;
  KorvidCustomSettings m_settings;
  engine::Ref<MediationComp> m_mediationComp;
  engine::Ref<PlaytimeDataSaver> m_playtimeDataSaver;
  std::shared_ptr<AdInfo> m_currentAdInfo;
  double m_lastVideoAdShown = 0.0;  // play-clock seconds; 0: no ad finished in this run
  engine::Ref<engine::SceneObject> m_adsInstigatorObj;
  Callback m_callbackPending;
  std::optional<ICDData> m_icd = ICDData{0, 30, 30, false, ICDSource::LOCAL};
};

}  // namespace publisher
