// The publisher's three screens as the player sees them (the ad overlay, the consent form
// and the terms panel), drawn headless at the smallest and the largest supported screen,
// checked pixel by pixel and written as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/ui_fixture.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/screens/screen_style.h"
#include "publisher/testing/screen_fixture.h"

namespace publisher {
namespace {

struct ScreenSize {
  int width;
  int height;
};

// Inside namespace publisher, plain testing:: means publisher::testing, which holds the screen
// fixture. GoogleTest's own names therefore need the leading colons.
class PublisherScreensTest : public testing::PublisherScreenTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already supply
  // the size to the base class here.
  PublisherScreensTest() : PublisherScreenTest(GetParam().width, GetParam().height) {}

  // The size is part of the file name, so the runs at different sizes don't overwrite each other's
  // picture: "ad_overlay" at 540 by 960 becomes ad_overlay_540x960.png.
  std::string Shot(const char* a_name) const {
    return fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, Width(), Height());
  }
  // The component's owner must carry a UiRect, because the result of the lookup is dereferenced
  // without a check. The overload below has the same precondition.
  static const engine::UiRect& RectOf(const engine::Component* a_component) {
    return *a_component->Owner().GetComponent<engine::UiRect>();
  }
  static const engine::UiRect& RectOf(const engine::SceneObject& a_object) { return *a_object.GetComponent<engine::UiRect>(); }
  // Text is drawn when enough pixels near its colour show up in its box.
  void ExpectText(const engine::Component* a_label, engine::Color a_color) const {
    EXPECT_GT(ShareOf(RectOf(a_label), a_color, 0.1f), 0.01f) << a_label->Owner().Name() << " shows no text";
  }
  // The screen point at fractions of an element's rectangle.
  static engine::Vec2 Within(const engine::UiRect& a_rect, float a_x, float a_y) {
    // Fractions run from 0 to 1 across the rectangle. With x 100 and width 200, a fraction of 0.02
    // gives 104, just inside the edge and clear of centred content.
    const engine::Rect r = ScreenRect(a_rect);
    return {r.x + r.width * a_x, r.y + r.height * a_y};
  }
  bool Near(engine::Vec2 a_at, engine::Color a_color) const { return engine::testing::ColorNear(PixelAt(a_at), a_color, 0.03f); }
};

TEST_P(PublisherScreensTest, TheAdOverlay) {
  services::ServicesSettings services = QuickServices();
  // The ad's length is fixed so that the 2.5 seconds run below end halfway through it. It has to
  // be set before NewRun takes the settings.
  services.adMediation.adLengthSeconds = 5.0;
  NewRun(services);
  UseScreenAdOverlay();
  BuildReady();
  const engine::Ref<engine::SceneObject> feature(engine::SceneObject::Create("Feature"));
  ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(feature, [](bool) {}, "boost"));
  ASSERT_TRUE(RunUntil([this] { return m_adOverlay->Overlay() != nullptr; }, 2.0));
  // Counted from the moment the overlay exists. At 2.5 of 5 seconds the bar is about half full, so
  // the samples at 0.2 and 0.8 of the track, which stand for 1 and 4 seconds, leave room for a few
  // frames either way.
  Run(2.5);
  Draw();
  EXPECT_TRUE(SaveFrame(Shot("ad_overlay")));

  const UIAdOverlay& overlay = *m_adOverlay->Overlay();
  EXPECT_TRUE(Near({2.0f, Height() * 0.5f}, ScreenStyle::kBackdrop)) << "the backdrop covers the screen, banner and all";
  EXPECT_TRUE(Near({2.0f, 2.0f}, ScreenStyle::kBackdrop));
  EXPECT_GT(ShareOf(RectOf(overlay.CloseButton()), ScreenStyle::kAccent), 0.6f);
  // The samples are placed on the parent of the progress element, which spans the whole track, so
  // one can fall on the filled part and the other on the empty part.
  const engine::UiRect& track = RectOf(overlay.Progress()->Owner().Parent()->GetComponent<engine::UiRect>());
  EXPECT_TRUE(Near(Within(track, 0.2f, 0.5f), ScreenStyle::kAccent)) << "half of the ad has run";
  EXPECT_TRUE(Near(Within(track, 0.8f, 0.5f), ScreenStyle::kRaised));
  ExpectText(overlay.CountdownLabel(), ScreenStyle::kText);
  ExpectText(overlay.StatusLabel(), ScreenStyle::kText);
  const engine::SceneObject& card = *overlay.Owner().FindChild("Card");
  EXPECT_TRUE(Near(Within(RectOf(card), 0.02f, 0.02f), ScreenStyle::kSurface));
  ExpectText(card.FindChild("Picture/Headline")->GetComponent<engine::Label>(), ScreenStyle::kText);
}

TEST_P(PublisherScreensTest, TheConsentForm) {
  UseScreenConsentForm();
  // Stored preferences are cleared before Build, so no answer left by an earlier test is there
  // when the form is due.
  engine::Prefs::DeleteAll();
  // The loading screen of the game under the dialog.
  engine::SceneObject* game = engine::SceneObject::Create("Loading");
  MakeCanvasRoot(*game, 0);
  constexpr engine::Color kGame{0.50f, 0.55f, 0.60f, 1.0f};
  MakeBox(game, "Ground", kGame);
  Build();
  // The form must exist, be shown and have finished opening, since a picture taken during the
  // opening would show it unfinished. The null test comes first because the panel is reached
  // through the form.
  ASSERT_TRUE(RunUntil([this] { return m_consentForm->Form() && m_consentForm->Form()->Panel()->IsShown() &&
                                       !m_consentForm->Form()->Panel()->IsShowing(); },
                       10.0));
  Draw();
  EXPECT_TRUE(SaveFrame(Shot("consent_form")));

  const UIConsentForm& form = *m_consentForm->Form();
  // A dark cover of 0.82 opacity lets 0.18 of the colour beneath through, so the game's red of
  // 0.50 becomes 0.09 and its blue of 0.60 becomes 0.108.
  const float keep = 1.0f - 0.82f;
  EXPECT_TRUE(Near({2.0f, 2.0f}, {kGame.r * keep, kGame.g * keep, kGame.b * keep, 1.0f})) << "the game is dimmed";
  const engine::UiRect& window = *form.Panel()->ScalableRect.Get();
  EXPECT_TRUE(Near(Within(window, 0.02f, 0.5f), ScreenStyle::kSurface));
  EXPECT_GT(ShareOf(RectOf(form.AcceptButton()), ScreenStyle::kAccent), 0.6f);
  EXPECT_GT(ShareOf(RectOf(form.RefuseButton()), ScreenStyle::kSecondary), 0.6f);
  EXPECT_LT(ScreenRect(RectOf(form.RefuseButton())).x, ScreenRect(RectOf(form.AcceptButton())).x) << "refuse left, accept right";
  ExpectText(form.Title(), ScreenStyle::kText);
  ExpectText(form.Body(), ScreenStyle::kText);
}

TEST_P(PublisherScreensTest, TheTermsPanel) {
  services::ServicesSettings services = QuickServices();
  // One failure of the consent info update is put into the settings before NewRun receives them.
  services.consent.infoUpdate.failures = 1;
  NewRun(services);
  engine::Prefs::DeleteAll();
  BuildWithScreenTermsPanel();
  ASSERT_TRUE(RunUntil([this] { return m_termsPanel->Panel() != nullptr; }, 10.0));
  // The wait ends as soon as the panel exists, so one more frame runs before it is drawn.
  Frame();
  Draw();
  EXPECT_TRUE(SaveFrame(Shot("terms_panel")));

  const UITermsPanel& panel = *m_termsPanel->Panel();
  EXPECT_TRUE(Near({2.0f, 2.0f}, ScreenStyle::kBackdrop));
  const engine::SceneObject& window = *panel.Owner().FindChild("Window");
  EXPECT_TRUE(Near(Within(RectOf(window), 0.02f, 0.5f), ScreenStyle::kSurface));
  EXPECT_GT(ShareOf(RectOf(panel.AcceptButton.Get()), ScreenStyle::kAccent), 0.6f);
  // Half the area is enough for the link buttons, as their captions cover part of the raised
  // colour.
  for (const engine::Button* link : {panel.PrivacyButton.Get(), panel.TermsButton.Get()}) {
    EXPECT_GT(ShareOf(RectOf(link), ScreenStyle::kRaised), 0.5f);
    ExpectText(link->Owner().FindChild("Caption")->GetComponent<engine::Label>(), ScreenStyle::kLink);
  }
  ExpectText(window.FindChild("Title")->GetComponent<engine::Label>(), ScreenStyle::kText);
  ExpectText(window.FindChild("Body")->GetComponent<engine::Label>(), ScreenStyle::kText);
}

// The generator names each run by its size, such as 540x960. GoogleTest accepts only letters,
// digits and underscores in such names, so the separator is an x.
INSTANTIATE_TEST_SUITE_P(Sizes, PublisherScreensTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
}  // namespace publisher
