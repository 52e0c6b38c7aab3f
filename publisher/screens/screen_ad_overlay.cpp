/*
 * Opens full-screen ads and the banner as scene objects and holds them through refs, so each use
 * asks the ref again.
 */
#include "publisher/screens/screen_ad_overlay.h"

#include <utility>

namespace publisher {

void ScreenAdOverlay::Present(const services::AdOverlayRequest& a_request, std::function<void(services::AdOverlayOutcome)> a_done) {
  m_overlay = UIAdOverlay::Create(a_request, std::move(a_done));
}

void ScreenAdOverlay::SetBannerVisible(bool a_visible, const services::BannerConfiguration& a_config) {
  UIBannerStrip* banner = m_banner.Get();
  if (!banner) {
    // Hiding a strip that does not exist needs no new one.
    if (!a_visible) return;
    banner = UIBannerStrip::Create();
    m_banner = banner;
  }
  banner->SetVisible(a_visible, a_config);
}

}  // namespace publisher
