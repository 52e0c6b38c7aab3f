/*
 * Slides a panel in and out. Show and Hide each run their start hook and then share SlideTo, whose
 * tween calls the matching finish hook on completion.
 */
#include "game/core/ui/menu/ui_menu_panel.h"

#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace game {

void UIMenuPanel::Show(engine::Vec2 a_shownPos) {
  OnShowStart();
  SlideTo(a_shownPos, true);
}

void UIMenuPanel::Hide(engine::Vec2 a_hiddenPos) {
  OnHideStart();
  SlideTo(a_hiddenPos, false);
}

void UIMenuPanel::SlideTo(engine::Vec2 a_position, bool a_show) {
  engine::Transform& transform = GetTransform();
  // A killed tween does not run its completion, so a show that interrupts a hide is not followed
  // by the hide's deactivation.
  engine::Tweens::Kill(transform);
  engine::Tweens::LocalMove(transform, {a_position.x, a_position.y, 0.0f}, kSlideDuration)
      .OnComplete([self = engine::Ref<UIMenuPanel>(this), a_show] {
        UIMenuPanel* panel = self.Get();
        if (!panel) return;
        if (a_show) {
          panel->OnShowFinish();
        } else {
          panel->OnHideFinish();
        }
      });
}

void UIMenuPanel::OnShowStart() {
  // Comes before the event, so its listeners find the panel active.
  Owner().SetActive(true);
  e_onShowStart.Raise(panelType);
}

void UIMenuPanel::OnShowFinish() { e_onShowFinish.Raise(panelType); }

void UIMenuPanel::OnHideFinish() { Owner().SetActive(false); }

}  // namespace game
