/*
 * Turns settings into scheduled answers: an initialisation attempt is counted and its outcome
 * decided at the call, then raised later if the mediation still exists. Ad objects receive a weak
 * reference to the mediation, so it must be owned by a shared_ptr for them and for the delayed
 * answer to reach it.
 */
#include "platform/services/ads/ad_mediation.h"

#include <utility>

#include "platform/services/common/later.h"

namespace services {

AdMediation::AdMediation(AdMediationSettings a_settings, std::shared_ptr<AdOverlayPresenter> a_presenter)
    : m_settings(std::move(a_settings)), m_presenter(std::move(a_presenter)) {}

void AdMediation::Initialize(std::string_view a_appKey, std::string_view /*a_userId*/) {
  // Unanswered attempts and those without a key advance the count too. With two configured
  // failures, attempts 0 and 1 fail and attempt 2 succeeds.
  const int attempt = m_initAttempts++;
  if (!m_settings.init.answers) return;
  const bool fails = a_appKey.empty() || m_settings.init.Fails(attempt);
  MediationError error;
  if (a_appKey.empty()) {
    error = {-1, "No app key was given."};
  } else if (fails) {
    error = {-1009, "The service could not be reached."};
  }
  std::weak_ptr<AdMediation> weak = weak_from_this();
  Later(m_settings.init.delaySeconds, [weak, fails, error] {
    auto self = weak.lock();
    if (!self) return;
    if (fails) {
      self->e_onSdkInitializationFailed.Raise(error);
      return;
    }
    // Set before the event so that handlers already see IsInitialized() as true; a failed attempt
    // leaves the flag as it was.
    self->m_initialized = true;
    self->e_onSdkInitializationCompleted.Raise(MediationSdkConfiguration{true, self->m_settings.impressionCountry});
  }, weak);
}

void AdMediation::SetNetworkConsent(const std::map<std::string, bool>& a_consent) {
  for (const auto& [network, consent] : a_consent) m_networkConsent[network] = consent;
}

std::shared_ptr<RewardedAd> AdMediation::CreateRewardedAd(std::string a_adUnitId) {
  return std::make_shared<RewardedAd>(weak_from_this(), std::move(a_adUnitId));
}

std::shared_ptr<InterstitialAd> AdMediation::CreateInterstitialAd(std::string a_adUnitId) {
  return std::make_shared<InterstitialAd>(weak_from_this(), std::move(a_adUnitId));
}

BannerSize AdMediation::CreateAdaptiveBannerSize(int a_width) const {
  // The usual adaptive height: about an eighth of the width, between 50 and 90.
  const int width = a_width > 0 ? a_width : 0;
  // Width 320 gives 40, raised to 50; 600 gives 75; 1080 gives 135, lowered to 90.
  int height = width / 8;
  if (height < 50) height = 50;
  if (height > 90) height = 90;
  return {width, height};
}

std::shared_ptr<BannerAd> AdMediation::CreateBannerAd(std::string a_adUnitId, const BannerConfiguration& a_config) {
  return std::make_shared<BannerAd>(weak_from_this(), std::move(a_adUnitId), a_config);
}

void AdMediation::SetPresenter(std::shared_ptr<AdOverlayPresenter> a_presenter) {
  // A null presenter is ignored and the current one kept, since Presenter() hands out a reference
  // to it.
  if (a_presenter) m_presenter = std::move(a_presenter);
}

void AdMediation::ReportImpression(const MediationAdInfo& a_ad) {
  ImpressionData impression;
  impression.revenue = m_settings.impressionRevenue;
  impression.countryCode = m_settings.impressionCountry;
  impression.adNetwork = a_ad.networkName;
  impression.adUnitId = a_ad.adUnitId;
  impression.adUnitName = a_ad.adUnitId;
  impression.adFormat = a_ad.adFormat;
  e_onImpressionDataReady.Raise(impression);
}

}  // namespace services
