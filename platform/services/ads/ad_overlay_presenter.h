#pragma once
// AdOverlayPresenter: what shows the ad-mediation stand-in's ads to the player: a full-screen
// overlay with a short countdown and a close button, and the banner strip. The on-screen
// presenter belongs to the game's interface; until it is installed, and in headless runs
// and tests, AutomaticAdOverlay answers on its own as its settings say.

#include <functional>
#include <memory>

#include "platform/services/ads/ad_mediation_types.h"
#include "platform/services/common/services_settings.h"

namespace services {

class AdOverlayPresenter {
 public:
  virtual ~AdOverlayPresenter() = default;
  // Shows a full-screen ad. a_done must be called exactly once, on the main thread and not
  // inside this call, when the player closes the overlay: WatchedToEnd when the countdown
  // had run out, ClosedEarly when it had not.
  virtual void Present(const AdOverlayRequest& a_request, std::function<void(AdOverlayOutcome)> a_done) = 0;
  // Shows or hides the banner strip.
  virtual void SetBannerVisible(bool /*a_visible*/, const BannerConfiguration& /*a_config*/) {}
};

// Answers every overlay after its configured seconds of real time: WatchedToEnd after the
// countdown, or ClosedEarly after closeEarlyAfterSeconds.
class AutomaticAdOverlay final : public AdOverlayPresenter {
 public:
  explicit AutomaticAdOverlay(AdOverlaySettings a_settings) : m_settings(a_settings) {}
  void Present(const AdOverlayRequest& a_request, std::function<void(AdOverlayOutcome)> a_done) override;
  void SetBannerVisible(bool a_visible, const BannerConfiguration&) override { m_bannerVisible = a_visible; }

  AdOverlaySettings& Settings() { return m_settings; }
  bool BannerVisible() const { return m_bannerVisible; }
  int Presented() const { return m_presented; }

 private:
  AdOverlaySettings m_settings;
  bool m_bannerVisible = false;
  int m_presented = 0;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
