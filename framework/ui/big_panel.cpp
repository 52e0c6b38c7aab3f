/*
 * Runs a panel's show and close as alpha fades of one group, with raycast blocking off while a
 * fade runs. Each fade's completion ends the animation in Panel, which then calls the finish hook.
 */
#include "framework/ui/big_panel.h"

#include "platform/engine/tween/tweens.h"

namespace Ferrule {

void BigPanel::OnStart() {
  if (engine::Button* button = CloseButton.Get()) button->e_onClick.Add(this, &BigPanel::CloseFromButton);
}

void BigPanel::OnDestroy() {
  // Fade starts its tween on the group, so killing by group stops a fade that is still running.
  if (engine::UiGroup* group = CGroup.Get()) engine::Tweens::Kill(group);
}

engine::Tween BigPanel::Fade(float a_to) {
  engine::UiGroup* group = CGroup.Get();
  const engine::Ref<engine::UiGroup> live(group);
  return engine::Tweens::To(
      group, [live] { return live->Alpha(); }, [live](float a_alpha) { live->SetAlpha(a_alpha); }, a_to, 0.4f);
}

void BigPanel::OnShowStart() {
  Owner().SetActive(true);
  engine::UiGroup* group = CGroup.Get();
  if (!group) {
    EndShowAnimation();
    return;
  }
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.0f);
  Fade(1.0f).OnComplete([self = engine::Ref<BigPanel>(this)] {
    if (BigPanel* panel = self.Get()) panel->EndShowAnimation();
  });
}

void BigPanel::OnShowFinish() {
  if (engine::UiGroup* group = CGroup.Get()) group->SetBlocksRaycasts(true);
  Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
  engine::UiGroup* group = CGroup.Get();
  if (group) {
    group->SetBlocksRaycasts(false);
    Fade(0.0f).OnComplete([self = engine::Ref<BigPanel>(this)] {
      if (BigPanel* panel = self.Get()) panel->EndCloseAnimation();
    });
  }
  Panel::OnCloseStart();
  // Without a fade the close ends here, after the base hook, so the start callback still comes
  // before the finish callback.
  if (!group) EndCloseAnimation();
}

}  // namespace Ferrule
