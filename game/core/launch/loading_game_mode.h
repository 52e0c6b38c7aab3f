#pragma once
// LoadingGameMode: the controller of the loading scene. Load configures the screen (60
// frames a second, never sleeping), makes the locale ready, registers the reminder texts
// and walks the progress bar through three waits: the configuration root, the ads facade
// (ready once the consent flow is done; no time limit) and a last quarter second. Then it
// calls back, and the game instance loads the main scene.
//
// Rules: the scene provides a Locale and, for reminders, a GameNotificationsManager; without
// them loading still goes on (the loading label then stays hidden, reminders are not set).

#include <functional>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class LoadingGameMode : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Slider> m_slider;      // the progress bar, 0 to 1
  engine::Ref<engine::Label> m_loadingText;  // shows "SID_LOADING" once the locale is ready

  void Load(Callback a_callback);
  void LocaleInitCallback(bool a_result);
  void InitNotifications();
  void LoadingComplete();

 private:
  engine::Routine LoadingRoutine();

  Callback m_completeCallback;
};

}  // namespace game
