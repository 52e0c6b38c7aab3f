/*
 * Clicks through the terms panel that the consent flow draws on screen when the consent service
 * fails. StartFlow builds the game with the screen panel and records the flow's results,
 * WaitForPanel runs until the panel is up, and the tests then check its place in the scene, its
 * buttons and the flow's answer. NewRun comes before StartFlow in each round, since it takes the
 * failing service settings.
 */
#include "publisher/consent/ui_terms_panel.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/desktop/url_opener.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/canvas.h"
#include "platform/services/services.h"
#include "publisher/ads/ads_manager.h"
#include "publisher/consent/terms_and_privacy_policy_flow.h"
#include "publisher/screens/screen_style.h"
#include "publisher/testing/screen_fixture.h"

namespace publisher {
namespace {

using ::testing::ElementsAre;

// The consent service fails, so the flow falls back to the terms panel drawn on screen.
class TermsPanelTest : public testing::PublisherScreenTest {
 protected:
  static services::ServicesSettings FailingConsent() {
    services::ServicesSettings services = QuickServices();
    services.consent.infoUpdate.failures = 1;
    return services;
  }
  void StartFlow() {
    // An accept stored by an earlier round would settle the fallback without showing the panel.
    engine::Prefs::DeleteAll();
    PublisherObjects objects = BuildWithScreenTermsPanel();
    objects.ads->GetComponent<TermsAndPrivacyPolicyFlow>()->e_onTermsAccepted.Add(this, 1, [this](bool a_result) {
      m_results.push_back(a_result);
    });
  }
  UITermsPanel* WaitForPanel() {
    // The check is non-fatal because ASSERT needs a void function; callers assert the returned
    // pointer before they use it.
    EXPECT_TRUE(RunUntil([this] { return m_termsPanel->Panel() != nullptr; }, 10.0)) << "the terms panel should come up";
    return m_termsPanel->Panel();
  }
  static engine::SceneObject* GameCanvas(const std::string& a_name) {
    engine::SceneObject* canvas = engine::SceneObject::Create(a_name);
    MakeCanvasRoot(*canvas, 0);
    return canvas;
  }

  std::vector<bool> m_results;
};

TEST_F(TermsPanelTest, ThePanelGoesAboveTheGameAndItsAcceptEndsTheFlow) {
  enum class Parent { None, GameCanvas, ServiceScreenOnly };
  struct Case {
    const char* name;
    Parent parent;
  };
  const Case cases[] = {
      {"no canvas: the panel has its own", Parent::None},
      {"under the game's canvas, above what came after it", Parent::GameCanvas},
      {"a service's screen is no parent: its own canvas", Parent::ServiceScreenOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun(FailingConsent());
    m_results.clear();
    engine::SceneObject* game = nullptr;
    if (c.parent == Parent::GameCanvas) game = GameCanvas("Game");
    if (c.parent == Parent::ServiceScreenOnly) MakeServiceCanvas("SomeServiceScreen", 0);
    StartFlow();
    UITermsPanel* panel = WaitForPanel();
    ASSERT_NE(panel, nullptr);
    // The panel destroys its object on accept, so the test keeps a reference that turns false
    // then, where a raw pointer would dangle.
    const engine::Ref<engine::SceneObject> root(&panel->Owner());
    engine::Image* hud = nullptr;
    if (game) {
      EXPECT_EQ(root->Parent(), game);
      // Made in the same frame, before the panel starts: the panel still ends up on top.
      hud = MakeBox(game, "Hud", engine::Color{1.0f, 0.0f, 1.0f, 1.0f});
    } else {
      EXPECT_EQ(root->Parent(), nullptr);
      EXPECT_NE(root->GetComponent<engine::Canvas>(), nullptr);
    }
    // OnStart moves the panel to the last place: with the panel at index 0 and the HUD at 1, the
    // panel ends at 1, which is ChildCount() - 1.
    Frame();
    if (hud) {
      EXPECT_EQ(root->SiblingIndex(), game->ChildCount() - 1);
      // Sibling order alone does not prove what is drawn; a magenta pixel here would mean that the
      // HUD lies on top.
      Draw();
      EXPECT_TRUE(engine::testing::ColorNear(PixelAt(*hud->Rect()), ScreenStyle::kSurface)) << "the panel's window covers the HUD";
    }
    EXPECT_FALSE(AdsManager::Ready());
    Click(panel->AcceptButton.Get());
    Run(0.5);
    EXPECT_THAT(m_results, ElementsAre(true));
    EXPECT_TRUE(TermsAndPrivacyPolicyFlow::KorvidTermsAcceptedFlag());
    EXPECT_FALSE(root) << "the panel is gone";
    EXPECT_TRUE(RunUntil([] { return AdsManager::Ready(); }, 5.0));
  }
}

TEST_F(TermsPanelTest, ThePrivacyAndTermsButtonsOpenOnlyAWebPage) {
  std::vector<std::string> opened;
  engine::ScopedUrlLauncher launcher([&](const std::vector<std::string>& a_argv) {
    opened.push_back(a_argv.back());
    return true;
  });
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.example.com/orvane/privacy", true},
      {"", false},
      {"file:///etc/passwd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    KorvidCustomSettings settings = TestSettings();
    settings.privacyLink = c.link;
    // BuildTermsPanel copies privacyLink when it makes the panel, so the settings go in before the
    // flow starts.
    KorvidCustomSettings::Use(settings);
    NewRun(FailingConsent());
    opened.clear();
    StartFlow();
    UITermsPanel* panel = WaitForPanel();
    ASSERT_NE(panel, nullptr);
    Frame();
    Click(panel->PrivacyButton.Get());
    Click(panel->TermsButton.Get());
    // Both buttons run OnPrivacyClick, so a web link is opened twice, once for each click, and a
    // refused one leaves the list empty.
    const std::vector<std::string> expected = c.opens ? std::vector<std::string>{c.link, c.link} : std::vector<std::string>{};
    EXPECT_EQ(opened, expected);
    EXPECT_NE(m_termsPanel->Panel(), nullptr) << "reading the page does not accept the terms";
    EXPECT_TRUE(m_results.empty());
  }
}

}  // namespace
}  // namespace publisher
