#pragma once
// UIMenuPanel: one full-screen panel of the bottom menu. The menu slides it in and out; the
// panel is active from the start of its show to the end of its hide.
//
// Rules: Show and Hide first stop the tween running on the panel's transform, so a quick
// second click interrupts the slide under way (a hide interrupted by a show leaves the panel
// active). Overrides of the virtual hooks call the base hook.

#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/events/event.h"

namespace game {

class UIMenuPanel : public engine::Component {
 public:
  static constexpr float kSlideDuration = 0.25f;  // seconds

  // Raised with panelType when a show starts and when it has finished sliding in.
  engine::Event<EMenuPanelTypes> e_onShowStart;
  engine::Event<EMenuPanelTypes> e_onShowFinish;
  EMenuPanelTypes panelType = EMenuPanelTypes::NONE;

  // Slides the panel to a_shownPos (local, in its parent) and raises the show events.
  void Show(engine::Vec2 a_shownPos);
  // Slides it to a_hiddenPos and deactivates it there.
  void Hide(engine::Vec2 a_hiddenPos);

  virtual void BeginPlay() {}
  virtual void EndPlay() {}

 protected:
  // Activates the panel's object and raises e_onShowStart.
  virtual void OnShowStart();
  // Raises e_onShowFinish.
  virtual void OnShowFinish();
  virtual void OnHideStart() {}
  // Deactivates the panel's object.
  virtual void OnHideFinish();

 private:
  void SlideTo(engine::Vec2 a_position, bool a_show);
};

}  // namespace game
