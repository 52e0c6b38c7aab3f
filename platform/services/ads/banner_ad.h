#pragma once
// BannerAd: the banner strip of the ad-mediation stand-in (ad_mediation.h): load, show,
// hide, destroy, and its two load callbacks. A banner configured to display on load shows
// as soon as it has loaded. A destroyed banner raises nothing more and cannot load again.

#include <memory>
#include <string>

#include "platform/engine/events/event.h"
#include "platform/services/ads/ad_mediation_types.h"

namespace services {

class AdMediation;

class BannerAd : public std::enable_shared_from_this<BannerAd> {
 public:
  BannerAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId, BannerConfiguration a_config);
  // A banner that goes while showing leaves the screen's edges uncovered.
  ~BannerAd();
  BannerAd(const BannerAd&) = delete;
  BannerAd& operator=(const BannerAd&) = delete;

  void Load();
  void Show();
  void Hide();
  void Destroy();

  bool IsLoaded() const { return m_loaded; }
  bool IsShowing() const { return m_showing; }
  bool IsDestroyed() const { return m_destroyed; }
  const BannerConfiguration& Configuration() const { return m_config; }
  const std::string& AdUnitId() const { return m_adUnitId; }

  engine::Event<const MediationAdInfo&> e_onAdLoaded;
  engine::Event<const MediationError&> e_onAdLoadFailed;

 private:
  void SetShowing(bool a_showing);

  std::weak_ptr<AdMediation> m_mediation;
  std::string m_adUnitId;
  BannerConfiguration m_config;
  bool m_loaded = false;
  bool m_showing = false;
  bool m_destroyed = false;
  int m_loadGeneration = 0;
};

}  // namespace services
