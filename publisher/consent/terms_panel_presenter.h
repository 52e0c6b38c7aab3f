#pragma once
// TermsPanelPresenter: what shows the game's own terms panel, the consent flow's fallback
// when the consent service gives no answer: the player accepts the terms and privacy policy
// (there is no decline). The on-screen panel belongs to the game's interface; until it is
// installed, and in headless runs and tests, AutomaticTermsPanel answers on its own.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/core/scene_object.h"
#include "platform/services/common/services_settings.h"

namespace publisher {

class TermsPanelPresenter {
 public:
  virtual ~TermsPanelPresenter() = default;
  // Shows the panel under a_parent (null: the top level of the scene). a_onAccepted is
  // called at most once, on the main thread and not inside this call, when the player
  // accepts; the panel closes itself then.
  virtual void Show(engine::SceneObject* a_parent, std::function<void()> a_onAccepted) = 0;
};

// Accepts after its configured seconds of real time, or never when it is told not to.
class AutomaticTermsPanel final : public TermsPanelPresenter {
 public:
  explicit AutomaticTermsPanel(services::TermsPanelSettings a_settings) : m_settings(a_settings) {}
  void Show(engine::SceneObject* a_parent, std::function<void()> a_onAccepted) override;
  int Shown() const { return m_shown; }

 private:
  services::TermsPanelSettings m_settings;
  int m_shown = 0;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Opens the terms and privacy page of the panel's privacy and terms buttons through the
// engine's URL opener. Only http and https addresses open; an empty link does nothing.
bool OpenPrivacyLink(std::string_view a_link);

}  // namespace publisher
