/*
 * Builds the default look of the terms panel as an engine template and puts an instance of it on
 * screen. Show instantiates whatever template is registered under kTermsPanelTemplate, finds its
 * UITermsPanel and ties the caller's callback to that panel's e_onAcceptResult. The clicks are
 * handled by UITermsPanel, so a template has to supply that component with its buttons set. The
 * callback runs before the panel removes itself.
 */
#include "publisher/consent/screen_terms_panel.h"

#include <memory>
#include <utility>

#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "publisher/screens/screen_style.h"
#include "publisher/settings/korvid_custom_settings.h"

namespace publisher {
namespace {

constexpr std::uintptr_t kAcceptHandler = 1;

void BuildTermsPanel(engine::SceneObject& a_root) {
  FillParent(a_root);
  UITermsPanel* panel = a_root.AddComponent<UITermsPanel>();
  // The link is copied when the panel is built, so a later change of the settings does not reach a
  // panel already on screen.
  panel->PrivacyLink = KorvidCustomSettings::Current().privacyLink;
  MakeBox(&a_root, "Backdrop", ScreenStyle::kBackdrop);

  engine::Image* window = MakeBox(&a_root, "Window", ScreenStyle::kSurface);
  engine::SceneObject* windowObject = &window->Owner();
  AnchorIn(*windowObject, {0.5f, 0.5f}, {920.0f, 900.0f});

  engine::Label* title = MakeText(windowObject, "Title", "Before you play", ScreenStyle::kTitleSize, ScreenStyle::kText);
  title->SetBold(true);
  AnchorIn(title->Owner(), {0.5f, 1.0f}, {840.0f, 110.0f}, {0.0f, -50.0f});
  engine::Label* body = MakeText(windowObject, "Body",
                                 "Welcome to Orvane! Please read and accept our Terms of Service and our Privacy Policy to "
                                 "play. They say how the game works and what it does with your data.",
                                 ScreenStyle::kBodySize, ScreenStyle::kText, engine::HorizontalAlign::Left);
  body->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
  AnchorIn(body->Owner(), {0.5f, 1.0f}, {840.0f, 340.0f}, {0.0f, -190.0f});

  // The two link buttons share the window's 920 units: 40 margin + 410 + 20 gap + 410 + 40 margin.
  engine::Button* terms = MakeButton(windowObject, "TermsButton", "Terms of Service", ScreenStyle::kRaised, ScreenStyle::kLink);
  AnchorIn(terms->Owner(), {0.0f, 0.0f}, {410.0f, 110.0f}, {40.0f, 230.0f});
  engine::Button* privacy = MakeButton(windowObject, "PrivacyButton", "Privacy Policy", ScreenStyle::kRaised, ScreenStyle::kLink);
  AnchorIn(privacy->Owner(), {1.0f, 0.0f}, {410.0f, 110.0f}, {-40.0f, 230.0f});
  engine::Button* accept = MakeButton(windowObject, "AcceptButton", "Accept and play", ScreenStyle::kAccent);
  AnchorIn(accept->Owner(), {0.5f, 0.0f}, {840.0f, 140.0f}, {0.0f, 50.0f});
  for (engine::Button* link : {terms, privacy}) {
    link->Owner().FindChild("Caption")->GetComponent<engine::Label>()->SetFontSize(ScreenStyle::kSmallSize + 4.0f);
  }

  // OnCreate subscribes just to the buttons it finds set, so these have to be in place before it
  // runs; a button left null would not respond to clicks.
  panel->AcceptButton = accept;
  panel->PrivacyButton = privacy;
  panel->TermsButton = terms;
}

}  // namespace

void RegisterTermsPanelTemplate() { engine::Templates::Register(kTermsPanelTemplate, BuildTermsPanel); }

void ScreenTermsPanel::Show(engine::SceneObject* a_parent, std::function<void()> a_onAccepted) {
  if (!engine::Templates::IsRegistered(kTermsPanelTemplate)) RegisterTermsPanelTemplate();
  engine::SceneObject* root = engine::Templates::Instantiate(kTermsPanelTemplate, a_parent);
  if (!root) return;  // the template's failure is logged where it happened
  UITermsPanel* panel = root->GetComponent<UITermsPanel>();
  if (!panel) {
    engine::Log::Error("[Korvid] The terms panel template makes no UITermsPanel; the player cannot accept the terms.");
    engine::Destroy(root);
    return;
  }
  if (!a_parent) MakeCanvasRoot(*root, ScreenStyle::kTermsPanelOrder);
  m_panel = panel;
  // The holder is shared so that the handler can empty it. It is emptied before the call: if
  // e_onAcceptResult is raised twice, the first raise runs the callback and the second finds
  // nothing. A null callback is skipped the same way.
  auto accepted = std::make_shared<std::function<void()>>(std::move(a_onAccepted));
  panel->e_onAcceptResult.Add(panel, kAcceptHandler, [accepted] {
    if (std::function<void()> call = std::exchange(*accepted, nullptr)) call();
  });
}

}  // namespace publisher
