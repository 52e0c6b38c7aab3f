/*
 * Show and Hide choose the slide before the scale and return the tween to the caller. The slide
 * passes through the virtual MoveShowTween and MoveHideTween, so a subclass can replace it, while
 * the scale is built in place. Hiding tweens carry the callback that deactivates the object.
 */
#include "framework/ui/ui_show_hide_element.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Ferrule {

engine::UiRect* UIShowHideElement::FindRect() {
  // Show and Hide also come through here, so they do not depend on OnCreate having run first.
  if (!RectTransform) RectTransform = GetComponent<engine::UiRect>();
  return RectTransform.Get();
}

void UIShowHideElement::OnDestroy() {
  if (engine::UiRect* rect = RectTransform.Get()) engine::Tweens::Kill(rect->GetTransform());
}

std::function<void()> UIShowHideElement::DeactivateWhenDone() {
  return [self = engine::Ref<UIShowHideElement>(this)] {
    // DisableAfterHide is read when the tween completes, so a change made during the hide still
    // counts.
    if (UIShowHideElement* element = self.Get(); element && element->DisableAfterHide) element->Owner().SetActive(false);
  };
}

engine::Tween UIShowHideElement::MoveTo(engine::Vec2 a_position) {
  engine::UiRect* rect = FindRect();
  if (!rect) return {};
  const engine::Ref<engine::UiRect> live(rect);
  // Tied to the element's object, so that killing the tweens of its transform finds it too.
  return engine::Tweens::To(
             &rect->Owner(), [live] { return live->AnchoredPosition(); },
             [live](engine::Vec2 a_p) { live->SetAnchoredPosition(a_p); }, a_position, Duration)
      .SetEase(Ease)
      .SetDelay(Delay)
      .SetUnscaled();
}

engine::Tween UIShowHideElement::MoveShowTween() { return MoveTo(ShownPosition); }

engine::Tween UIShowHideElement::MoveHideTween() { return MoveTo(HiddenPosition).OnComplete(DeactivateWhenDone()); }

engine::Tween UIShowHideElement::Show(bool a_fromHidden) {
  engine::UiRect* rect = FindRect();
  if (rect) engine::Tweens::Kill(rect->GetTransform());
  // Activation comes before the check for a rect, so an element without one still appears, only
  // without a tween.
  Owner().SetActive(true);
  if (!rect) return {};
  if (bMove) {
    // Without a_fromHidden the slide starts wherever the element is now, which lets a show take
    // over from a half-finished hide without a jump.
    if (a_fromHidden) rect->SetAnchoredPosition(HiddenPosition);
    return MoveShowTween();
  }
  if (bScale) {
    return engine::Tweens::Scale(rect->GetTransform(), ShownScale, Duration).SetEase(Ease).SetDelay(Delay).SetUnscaled();
  }
  return {};
}

engine::Tween UIShowHideElement::Hide(bool a_fromShown) {
  engine::UiRect* rect = FindRect();
  if (!rect) return {};
  if (bMove) {
    if (a_fromShown) rect->SetAnchoredPosition(ShownPosition);
    return MoveHideTween();
  }
  if (bScale) {
    return engine::Tweens::Scale(rect->GetTransform(), HiddenScale, Duration)
        .SetEase(Ease)
        .SetDelay(Delay)
        .SetUnscaled()
        .OnComplete(DeactivateWhenDone());
  }
  // With neither bMove nor bScale there is no tween to complete, so the object stays active even
  // with DisableAfterHide.
  return {};
}

}  // namespace Ferrule
