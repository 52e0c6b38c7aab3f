/*
 * Takes a full-screen ad from load to close, with the rewarded and interstitial kinds differing
 * only in how they finish. Load sets m_ready after a delay; ShowAd spends it, claims the
 * mediation's shared m_fullScreenShowing flag and hands a request to the presenter, whose outcome
 * reaches the virtual Finish. Callbacks to the game are raised from deferred calls or from the
 * presenter's answer, not from inside Load or ShowAd. Those deferred calls hold the ad weakly, so
 * it must be owned by a shared_ptr.
 */
#include "platform/services/ads/full_screen_ad.h"

#include <utility>

#include "platform/services/ads/ad_mediation.h"
#include "platform/services/common/later.h"

namespace services {

FullScreenAd::FullScreenAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId, std::string a_format)
    : m_mediation(std::move(a_mediation)), m_adUnitId(std::move(a_adUnitId)), m_format(std::move(a_format)) {}

MediationAdInfo FullScreenAd::Info(std::string_view a_placement) const {
  MediationAdInfo info;
  info.adUnitId = m_adUnitId;
  info.adFormat = m_format;
  info.placement = std::string(a_placement);
  if (auto mediation = m_mediation.lock()) {
    info.networkName = mediation->Settings().impressionNetwork;
    info.revenue = mediation->Settings().impressionRevenue;
  }
  return info;
}

void FullScreenAd::Load() {
  // Requests are counted before any check, so the count includes loads that get no answer.
  ++m_loadRequests;
  auto mediation = m_mediation.lock();
  if (!mediation) return;
  const int generation = ++m_loadGeneration;
  const AdMediationSettings& settings = mediation->Settings();
  MediationError error;
  bool fails = false;
  if (!mediation->IsInitialized()) {
    fails = true;
    error = {-5001, "The mediation is not initialised."};
  } else if (settings.load.Fails(mediation->NextLoadAttempt(m_format))) {
    // Only a load on an initialised mediation takes an attempt number, so earlier calls do not
    // shift which attempts the settings make fail.
    fails = true;
    error = {settings.loadErrorCode, "No fill."};
  }
  if (!settings.load.answers) return;
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  Later(settings.load.delaySeconds, [weak, generation, fails, error] {
    auto self = weak.lock();
    if (!self || generation != self->m_loadGeneration) return;  // a newer load replaced this one
    // A failed load leaves m_ready as it was, so an ad loaded earlier can still be shown.
    if (fails) {
      self->e_onAdLoadFailed.Raise(error);
      return;
    }
    self->m_ready = true;
    self->e_onAdLoaded.Raise(self->Info({}));
  }, weak);
}

// The failure is deferred even with no delay, so ShowAd returns before the handler runs. The ad
// info and error are copied into the callback because the caller's values are gone by then.
void FullScreenAd::FailDisplay(const MediationAdInfo& a_ad, int a_code, std::string a_message) {
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  Later(0.0, [weak, a_ad, error = MediationError{a_code, std::move(a_message)}] {
    if (auto self = weak.lock()) self->e_onAdDisplayFailed.Raise(a_ad, error);
  }, weak);
}

void FullScreenAd::ShowAd(std::string_view a_placement) {
  ++m_showRequests;
  auto mediation = m_mediation.lock();
  if (!mediation) return;
  const MediationAdInfo ad = Info(a_placement);
  if (!m_ready) return FailDisplay(ad, -24, "The ad is not ready.");
  // Both refusals above the next line leave m_ready alone, so an ad turned away because another is
  // showing can be shown later without a new load.
  if (mediation->m_fullScreenShowing) return FailDisplay(ad, -23, "Another ad is showing.");
  m_ready = false;  // a shown ad is used up, whatever happens next
  // This also cancels a load still in flight: if load 3 is pending, the counter moves to 4 and its
  // answer is ignored. The next ad needs a Load made after this point.
  ++m_loadGeneration;
  if (mediation->Settings().displayFails) {
    return FailDisplay(ad, mediation->Settings().displayErrorCode, "The ad could not be displayed.");
  }
  // The flag is claimed here and not in the deferred call, so a second ShowAd in the same frame is
  // already refused.
  mediation->m_fullScreenShowing = true;
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  Later(0.0, [weak, ad] {
    auto self = weak.lock();
    auto owner = self ? self->m_mediation.lock() : nullptr;
    if (!owner) return;
    self->e_onAdDisplayed.Raise(ad);
    owner->ReportImpression(ad);
    AdOverlayRequest request{ad.adFormat, ad.adUnitId, owner->Settings().adLengthSeconds};
    owner->Presenter().Present(request, [weak, ad](AdOverlayOutcome a_outcome) {
      auto shown = weak.lock();
      // The flag is released before Finish, so a handler of the close event can show another ad at
      // once.
      if (auto mediationNow = shown ? shown->m_mediation.lock() : nullptr) mediationNow->m_fullScreenShowing = false;
      if (shown) shown->Finish(ad, a_outcome);
    });
  }, weak);
}

void FullScreenAd::RaiseClosed(const MediationAdInfo& a_ad) { e_onAdClosed.Raise(a_ad); }

RewardedAd::RewardedAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId)
    : FullScreenAd(std::move(a_mediation), std::move(a_adUnitId), "REWARDED") {}

void RewardedAd::Finish(const MediationAdInfo& a_ad, AdOverlayOutcome a_outcome) {
  // An overlay that was not watched to its end closes without a reward.
  if (a_outcome != AdOverlayOutcome::WatchedToEnd) {
    RaiseClosed(a_ad);
    return;
  }
  const MediationReward reward{"reward", 1};
  auto mediation = m_mediation.lock();
  // If the mediation is gone there are no settings to ask, and the reward comes first.
  const bool rewardFirst = !mediation || mediation->Settings().rewardBeforeClose;
  // The second of the two callbacks comes in a later frame, as it does from a real service.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  if (rewardFirst) {
    e_onAdRewarded.Raise(a_ad, reward);
    Later(0.0, [weak, a_ad] {
      // The weak pointer has the base type because shared ownership is declared there. The cast
      // holds since the pointer was taken from this RewardedAd, and protected RaiseClosed can be
      // called only through that type.
      if (auto self = weak.lock()) static_cast<RewardedAd&>(*self).RaiseClosed(a_ad);
    }, weak);
  } else {
    RaiseClosed(a_ad);
    Later(0.0, [weak, a_ad, reward] {
      if (auto self = weak.lock()) static_cast<RewardedAd&>(*self).e_onAdRewarded.Raise(a_ad, reward);
    }, weak);
  }
}

InterstitialAd::InterstitialAd(std::weak_ptr<AdMediation> a_mediation, std::string a_adUnitId)
    : FullScreenAd(std::move(a_mediation), std::move(a_adUnitId), "INTER") {}

void InterstitialAd::Finish(const MediationAdInfo& a_ad, AdOverlayOutcome) { RaiseClosed(a_ad); }

}  // namespace services
