#pragma once
// UILoaderBetween: the full-screen transition screen. It fades in before a scene change and
// out, then deactivates, once the new scene is ready. The fades follow game time; the waits
// before the callbacks are real time, so the callbacks come on time even while the game is
// paused.
//
// Rules: the static operations find the screen in the loaded scenes, inactive ones included;
// without one they log "Unable to find UILoaderBetween object on the scene!" and call back at
// once, so the scene change still happens. A second call while one runs starts a second
// routine: the later fade replaces the earlier, and both callbacks run after their own waits.

#include <functional>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphic.h"

namespace Ferrule {

class UILoaderBetween : public engine::Component {
 public:
  using Callback = std::function<void()>;

  float m_timeToShowHide = 0.5f;  // 0 or less becomes 0.5 when the screen is made
  engine::Ref<engine::UiGroup> m_canvasGroup;

  static void Show(Callback a_finishCallback = {});
  static void Hide(Callback a_finishCallback = {});
  static void ShowHide(Callback a_actionBetween = {});

 protected:
  void OnCreate() override;
  void OnDestroy() override { m_fadeTween.Kill(); }

 private:
  static UILoaderBetween* Find(const Callback& a_fallback);
  void FadeTo(float a_alpha);
  engine::Routine ShowRoutine(Callback a_finishCallback);
  engine::Routine HideRoutine(Callback a_finishCallback);
  engine::Routine ShowHideRoutine(Callback a_actionBetween);

  engine::Tween m_fadeTween;
};

}  // namespace Ferrule
