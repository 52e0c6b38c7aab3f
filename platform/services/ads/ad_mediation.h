#pragma once
// AdMediation: the stand-in of the ad-mediation service. It is initialised with an app key
// (exactly one success or failure event follows each attempt), makes rewarded, interstitial
// and banner ad objects that load after a delay, shows full-screen ads through its overlay
// presenter, reports impressions, and keeps the per-network consent flags. It sends no
// network traffic: delays, failures and answers come from AdMediationSettings.
//
// Rules: every event is raised on the main thread in a later frame than the call that
// caused it (services/common/later.h). Ad objects are owned by whoever made them; an ad
// object that is dropped raises nothing more. Only one full-screen ad shows at a time: a
// show while another runs fails to display.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/events/event.h"
#include "platform/services/ads/ad_mediation_types.h"
#include "platform/services/ads/ad_overlay_presenter.h"
#include "platform/services/ads/banner_ad.h"
#include "platform/services/ads/full_screen_ad.h"
#include "platform/services/common/services_settings.h"

namespace services {

class AdMediation : public std::enable_shared_from_this<AdMediation> {
 public:
  // The service's own name, as analytics reports it.
  static constexpr std::string_view kName = "StandInMediation";

  AdMediation(AdMediationSettings a_settings, std::shared_ptr<AdOverlayPresenter> a_presenter);

  // Starts an initialisation attempt; an empty app key fails.
  void Initialize(std::string_view a_appKey, std::string_view a_userId = {});
  bool IsInitialized() const { return m_initialized; }
  engine::Event<const MediationSdkConfiguration&> e_onSdkInitializationCompleted;
  engine::Event<const MediationError&> e_onSdkInitializationFailed;
  // Raised for every displayed ad with its revenue.
  engine::Event<const ImpressionData&> e_onImpressionDataReady;

  void SetMetaData(std::string_view a_key, std::string_view a_value) { m_metaData[std::string(a_key)] = a_value; }
  void SetAdaptersDebugging(bool a_on) { m_adaptersDebugging = a_on; }
  void ValidateIntegration() { ++m_integrationChecks; }
  void LaunchTestSuite() { ++m_testSuiteLaunches; }
  // Replaces the consent flag of every network named in the map.
  void SetNetworkConsent(const std::map<std::string, bool>& a_consent);

  std::shared_ptr<RewardedAd> CreateRewardedAd(std::string a_adUnitId);
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(std::string a_adUnitId);
  // The adaptive banner size for a given width (the full screen width).
  BannerSize CreateAdaptiveBannerSize(int a_width) const;
  std::shared_ptr<BannerAd> CreateBannerAd(std::string a_adUnitId, const BannerConfiguration& a_config);

  void SetPresenter(std::shared_ptr<AdOverlayPresenter> a_presenter);
  AdOverlayPresenter& Presenter() { return *m_presenter; }
  AdMediationSettings& Settings() { return m_settings; }

  // Inspection (tests, the debug overlay).
  int InitAttempts() const { return m_initAttempts; }
  const std::map<std::string, bool>& NetworkConsent() const { return m_networkConsent; }
  const std::map<std::string, std::string>& MetaData() const { return m_metaData; }
  bool AdaptersDebugging() const { return m_adaptersDebugging; }
  int IntegrationChecks() const { return m_integrationChecks; }
  int TestSuiteLaunches() const { return m_testSuiteLaunches; }
  bool FullScreenAdShowing() const { return m_fullScreenShowing; }

 private:
  friend class FullScreenAd;
  friend class BannerAd;
  // The attempt number (from 0) of the next load of a format, across all its ad objects.
  int NextLoadAttempt(const std::string& a_format) { return m_loadAttempts[a_format]++; }
  void ReportImpression(const MediationAdInfo& a_ad);

  AdMediationSettings m_settings;
  std::shared_ptr<AdOverlayPresenter> m_presenter;
  bool m_initialized = false;
  int m_initAttempts = 0;
  std::map<std::string, int> m_loadAttempts;
  std::map<std::string, bool> m_networkConsent;
  std::map<std::string, std::string> m_metaData;
  bool m_adaptersDebugging = false;
  int m_integrationChecks = 0;
  int m_testSuiteLaunches = 0;
  bool m_fullScreenShowing = false;
};

}  // namespace services
