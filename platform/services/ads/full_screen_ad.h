#pragma once
// FullScreenAd: one rewarded or interstitial ad object of the ad-mediation stand-in
// (ad_mediation.h): load, readiness, show, and its callbacks.
//
// Rules: a load answers loaded or load failed after the configured delay (or never); each
// new load replaces the answer of the one before. A shown ad is used up: the object must
// load again. Showing an ad that is not ready, while another full-screen ad shows, or when
// the settings say so, raises display failed instead of displayed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/events/event.h"
#include "platform/services/ads/ad_mediation_types.h"

namespace services {

class AdMediation;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  void Load();
  bool IsAdReady() const { return m_ready; }
  void ShowAd(std::string_view a_placement = {});

  const std::string& AdUnitId() const { return m_adUnitId; }
  const std::string& Format() const { return m_format; }
  int LoadRequests() const { return m_loadRequests; }
  int ShowRequests() const { return m_showRequests; }

  engine::Event<const MediationAdInfo&> e_onAdLoaded;
  engine::Event<const MediationError&> e_onAdLoadFailed;
  engine::Event<const MediationAdInfo&> e_onAdDisplayed;
  engine::Event<const MediationAdInfo&, const MediationError&> e_onAdDisplayFailed;
  engine::Event<const MediationAdInfo&> e_onAdClosed;

 protected:
  FullScreenAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId, std::string a_format);
  // How a watched or closed overlay ends for this kind of ad.
  virtual void Finish(const MediationAdInfo& a_ad, AdOverlayOutcome a_outcome) = 0;
  void RaiseClosed(const MediationAdInfo& a_ad);

  std::weak_ptr<AdMediation> m_mediation;

 private:
  MediationAdInfo Info(std::string_view a_placement) const;
  void FailDisplay(const MediationAdInfo& a_ad, int a_code, std::string a_message);

  std::string m_adUnitId;
  std::string m_format;
  bool m_ready = false;
  int m_loadRequests = 0;
  int m_showRequests = 0;
  int m_loadGeneration = 0;
};

class RewardedAd final : public FullScreenAd {
 public:
  RewardedAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId);
  // Raised when the player watched the ad to its end, before or after the close (settings).
  engine::Event<const MediationAdInfo&, const MediationReward&> e_onAdRewarded;

 private:
  void Finish(const MediationAdInfo& a_ad, AdOverlayOutcome a_outcome) override;
};

class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId);

 private:
  void Finish(const MediationAdInfo& a_ad, AdOverlayOutcome a_outcome) override;
};

}  // namespace services
