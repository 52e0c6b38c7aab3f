#pragma once
// PublisherScreenTest: PublisherTest with a screen: an off-screen target of a chosen size,
// the UI event system and a frame renderer for every run, and the on-screen presenters of
// the stand-ins' ads and forms and of the terms panel, installed on request. The pointer is
// driven through the event system as the player's mouse would be.

#include <memory>
#include <string>

#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "publisher/consent/screen_terms_panel.h"
#include "publisher/screens/screen_ad_overlay.h"
#include "publisher/screens/screen_consent_form.h"
#include "publisher/testing/publisher_fixture.h"

namespace publisher::testing {

class PublisherScreenTest : public PublisherTest {
 protected:
  explicit PublisherScreenTest(int a_width = 540, int a_height = 960);
  ~PublisherScreenTest() override;

  // From now on (this run and the next ones) the stand-in's ads or forms are drawn on screen.
  void UseScreenAdOverlay();
  void UseScreenConsentForm();
  // Builds the publisher's objects with the terms panel drawn on screen.
  PublisherObjects BuildWithScreenTermsPanel();

  // A press and release at a_position (screen pixels, y up), each followed by a frame.
  void Click(engine::Vec2 a_position);
  // The same at the centre of an element.
  void Click(const engine::UiRect& a_rect);
  template <class C>
  void Click(const C* a_component) {
    ASSERT_NE(a_component, nullptr);
    ASSERT_NE(a_component->Owner().template GetComponent<engine::UiRect>(), nullptr);
    Click(*a_component->Owner().template GetComponent<engine::UiRect>());
  }

  // Draws a frame; the pixel at a screen point (y up), or at the centre of an element.
  void Draw();
  engine::Color PixelAt(engine::Vec2 a_position) const;
  engine::Color PixelAt(const engine::UiRect& a_rect) const;
  // The share of pixels inside an element's rectangle within a tolerance of a_color.
  float ShareOf(const engine::UiRect& a_rect, engine::Color a_color, float a_tolerance = 0.06f) const;
  // Writes the frame drawn last as a PNG; false when it could not be written.
  bool SaveFrame(const std::string& a_path) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  std::shared_ptr<ScreenAdOverlay> m_adOverlay = std::make_shared<ScreenAdOverlay>();
  std::shared_ptr<ScreenConsentForm> m_consentForm = std::make_shared<ScreenConsentForm>();
  std::shared_ptr<ScreenTermsPanel> m_termsPanel = std::make_shared<ScreenTermsPanel>();

 private:
  void OnRunStarted() override;
  void OnRunEnding() override;
  void InstallPresenters();

  int m_width;
  int m_height;
  int m_savedWidth;
  int m_savedHeight;
  bool m_screenAds = false;
  bool m_screenForms = false;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

}  // namespace publisher::testing
