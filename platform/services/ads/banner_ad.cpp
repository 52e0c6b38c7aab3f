/*
 * Loads one banner strip and turns it on and off. Load answers later through a delayed callback,
 * and Show, Hide, Destroy and a successful load all go through SetShowing, which updates the
 * presenter and the screen's covered edges together. The callback holds the banner weakly, so a
 * shared_ptr must own the object for a load to be answered.
 */
#include "platform/services/ads/banner_ad.h"

#include <utility>

#include "platform/services/ads/ad_mediation.h"
#include "platform/engine/render/screen.h"
#include "platform/services/common/later.h"

namespace services {

BannerAd::BannerAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId, BannerConfiguration a_config)
    : m_mediation(std::move(a_mediation)), m_adUnitId(std::move(a_adUnitId)), m_config(a_config) {}

BannerAd::~BannerAd() {
  if (m_showing) engine::Screen::SetCoveredEdges(0.0f, 0.0f);
}

void BannerAd::Load() {
  auto mediation = m_mediation.lock();
  if (!mediation || m_destroyed) return;
  // If two loads overlap they hold 1 and 2; the answer to the first finds 2 in m_loadGeneration
  // and is dropped.
  const int generation = ++m_loadGeneration;
  const AdMediationSettings& settings = mediation->Settings();
  MediationError error;
  bool fails = false;
  if (!mediation->IsInitialized()) {
    fails = true;
    error = {-5001, "The mediation is not initialised."};
  } else if (settings.banner.Fails(mediation->NextLoadAttempt("BANNER"))) {
    fails = true;
    error = {settings.loadErrorCode, "No fill."};
  }
  if (!settings.banner.answers) return;
  std::weak_ptr<BannerAd> weak = weak_from_this();
  Later(settings.banner.delaySeconds, [weak, generation, fails, error] {
    auto self = weak.lock();
    if (!self || self->m_destroyed || generation != self->m_loadGeneration) return;
    if (fails) {
      self->e_onAdLoadFailed.Raise(error);
      return;
    }
    // This must come before SetShowing, which refuses to show while m_loaded is false.
    self->m_loaded = true;
    if (self->m_config.displayOnLoad) self->SetShowing(true);
    MediationAdInfo info;
    info.adUnitId = self->m_adUnitId;
    info.adFormat = "BANNER";
    if (auto owner = self->m_mediation.lock()) info.networkName = owner->Settings().impressionNetwork;
    self->e_onAdLoaded.Raise(info);
  }, weak);
}

void BannerAd::Show() {
  if (!m_destroyed) SetShowing(true);
}

void BannerAd::Hide() {
  if (!m_destroyed) SetShowing(false);
}

void BannerAd::Destroy() {
  if (m_destroyed) return;
  SetShowing(false);
  m_destroyed = true;
  m_loaded = false;
}

void BannerAd::SetShowing(bool a_showing) {
  // A banner that has not loaded has nothing to show; it shows once it loads.
  const bool showing = a_showing && m_loaded;
  // The wish to show outlives the call: Show before loading sets displayOnLoad and changes nothing
  // else, while Hide during a load clears it, so the banner then loads without appearing.
  if (!a_showing) m_config.displayOnLoad = false;
  if (a_showing && !m_loaded) m_config.displayOnLoad = true;
  if (showing == m_showing) return;
  m_showing = showing;
  // The game's screens keep clear of the strip, so that nothing of theirs lies under it.
  const float covered = m_showing ? BannerPixelHeight(m_config) : 0.0f;
  const bool top = m_config.position == BannerPosition::TopCenter;
  // A strip 50 pixels high gives (0, 50) at TopCenter and (50, 0) elsewhere; hiding gives (0, 0).
  engine::Screen::SetCoveredEdges(top ? 0.0f : covered, top ? covered : 0.0f);
  if (auto mediation = m_mediation.lock()) mediation->Presenter().SetBannerVisible(m_showing, m_config);
}

}  // namespace services
