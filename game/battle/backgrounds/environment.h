#pragma once
// Environment: the background switcher of the stage sequence. It shows the scrolling
// background of the current stage's environment: a stage of the same environment scrolls
// the background on by one stage while it slides in; another environment (or the first
// switch after a restart) fades a black curtain in, replaces the background behind it and
// fades the curtain out.
//
// Rules callers rely on:
// - Times scale with the squad move coefficient k: the curtain darkens over 0.25k s, stays
//   black for k s and clears over k s; a scroll waits 0.5k s and lasts 2.5500002k s.
// - e_onSwitchBackground is raised when the curtain is fully black, as the new background
//   starts loading.
// - The current id changes only when a new background is in place: a template without a
//   scroller is dropped and the old background and id stay.
// - Loads are cancelled with the switcher; each that arrives replaces whatever is current.

#include <string>

#include "game/battle/interfaces/environment_interface.h"
#include "game/battle/interfaces/scroll_background_interface.h"
#include "game/core/interfaces/interface_ref.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/task.h"

namespace engine {
class WorldSprite;
}

namespace game {

class Environment : public engine::Component, public IEnvironment {
 public:
  static constexpr float kScrollSeconds = 2.5500002f;  // kept as the single-precision constant
  // The template address of an environment's background.
  static std::string BackgroundAddress(const std::string& a_envId);

  // Template data: the curtain, a sprite covering the view.
  engine::Ref<engine::WorldSprite> m_backgroundLoader;

  // IEnvironment.
  void OnStageSwitchRoutine(const std::string& a_envId) override;
  void ResetStageRoutine() override { m_currentBgId.clear(); }

  // True when no environment is shown or a_newEnvId is another one.
  bool AreSwitchBackgroundConditionsMet(const std::string& a_newEnvId) const;
  // Loads the background a_prefabId and installs it when it carries a scroller.
  engine::Task<> SwitchBackground(std::string a_prefabId);

  const std::string& CurrentBgId() const { return m_currentBgId; }
  IScrollBackground* CurrentBackground() const { return m_currentBackground.Get(); }

 private:
  void FadeToBackground(const std::string& a_envId, float a_k);

  InterfaceRef<IScrollBackground> m_currentBackground;
  std::string m_currentBgId;
};

}  // namespace game
