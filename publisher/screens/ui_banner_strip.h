#pragma once
// UIBannerStrip: the banner of the ad-mediation stand-in as the player sees it: a strip
// across the whole width at the bottom or the top of the screen, as high as the banner's
// size in screen pixels. It sits on its own canvas above the game's, kept across scene
// loads, and takes the presses that land on it.

#include "platform/engine/core/component.h"
#include "platform/services/ads/ad_mediation_types.h"

namespace publisher {

class UIBannerStrip : public engine::Component {
 public:
  // Builds the strip, hidden, at the top level of the scene.
  static UIBannerStrip* Create();

  // Shows the strip with a_config's size and position, or hides it.
  void SetVisible(bool a_visible, const services::BannerConfiguration& a_config);
  bool IsVisible() const;
  const services::BannerConfiguration& Configuration() const { return m_config; }

 protected:
  void LateUpdate() override { Place(); }

 private:
  // Keeps the strip's height in screen pixels whatever the canvas scale.
  void Place();

  services::BannerConfiguration m_config;
};

}  // namespace publisher
