#pragma once
// ScreenTermsPanel: the consent flow's terms panel drawn on screen: a UITermsPanel made from
// the template at kTermsPanelTemplate, under the parent the flow gives or, without one, on a
// canvas of its own. The windowed program gives it to the flow; tests may too.
//
// Rules: when no template is registered under the address in the running program, the
// default look (RegisterTermsPanelTemplate) is registered first, so a game may put its own
// template in its place. A template that makes no UITermsPanel is logged as an error.

#include "platform/engine/core/ref.h"
#include "publisher/consent/terms_panel_presenter.h"
#include "publisher/consent/ui_terms_panel.h"

namespace publisher {

inline constexpr const char* kTermsPanelTemplate = "Assets/_Korvid/Prefabs/UITermsPanel.prefab";

// Registers the default terms panel: a full-screen ground with a window that asks the player
// to accept the terms of service and the privacy policy, the page being the settings'
// privacyLink.
void RegisterTermsPanelTemplate();

class ScreenTermsPanel final : public TermsPanelPresenter {
 public:
  void Show(engine::SceneObject* a_parent, std::function<void()> a_onAccepted) override;

  // The panel shown last while it is on screen.
  UITermsPanel* Panel() const { return m_panel.Get(); }

 private:
  engine::Ref<UITermsPanel> m_panel;
};

}  // namespace publisher
