#pragma once
// ScreenAdOverlay: the ad-mediation stand-in's ads drawn on screen: each full-screen ad as
// a UIAdOverlay the player closes, the banner as a UIBannerStrip. The windowed program puts
// it in place of the automatic overlay; tests may too.

#include "platform/engine/core/ref.h"
#include "platform/services/ads/ad_overlay_presenter.h"
#include "publisher/screens/ui_ad_overlay.h"
#include "publisher/screens/ui_banner_strip.h"

namespace publisher {

class ScreenAdOverlay final : public services::AdOverlayPresenter {
 public:
  void Present(const services::AdOverlayRequest& a_request, std::function<void(services::AdOverlayOutcome)> a_done) override;
  // Makes the strip on first use, in the runtime of that moment.
  void SetBannerVisible(bool a_visible, const services::BannerConfiguration& a_config) override;

  // The overlay shown last while it is on screen, and the banner strip once made.
  UIAdOverlay* Overlay() const { return m_overlay.Get(); }
  UIBannerStrip* Banner() const { return m_banner.Get(); }

 private:
  engine::Ref<UIAdOverlay> m_overlay;
  engine::Ref<UIBannerStrip> m_banner;
};

}  // namespace publisher
