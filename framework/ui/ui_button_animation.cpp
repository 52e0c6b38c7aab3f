/*
 * Pointer events set _isDown and start a scale tween on the target, measured from the rest scale
 * in _startScale. Each start goes through KillTween first, so press, release and exit replace one
 * another instead of competing for the scale. The tween handle and the progress flag change
 * together, and are cleared by KillTween or, on completion, by Finished.
 */
#include "framework/ui/ui_button_animation.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_dispatcher.h"

namespace Ferrule {

void UIButtonAnimation::OnCreate() {
  if (!transformToScale) transformToScale = &Owner();
  const engine::Transform* target = Target();
  // The rest scale is startScale when bSetStartScale is on or no target exists; otherwise it is
  // the scale the target has now, so this must run before any press changes it.
  _startScale = bSetStartScale || !target ? startScale : target->LocalScale();
}

engine::Transform* UIButtonAnimation::Target() const {
  engine::SceneObject* object = transformToScale.Get();
  return object ? &object->GetTransform() : nullptr;
}

void UIButtonAnimation::Finished() {
  _currentTween = {};
  _isTweeningInProgress = false;
}

void UIButtonAnimation::OnPointerDown(engine::PointerEvent& /*a_event*/) {
  _isDown = true;
  PointerDown();
}

void UIButtonAnimation::OnPointerUp(engine::PointerEvent& /*a_event*/) {
  // An exit that sprang back has already cleared _isDown, so the release that follows it must not
  // animate again.
  if (!_isDown) return;
  _isDown = false;
  PointerUp();
}

void UIButtonAnimation::OnPointerExit(engine::PointerEvent& a_event) {
  const engine::UiDispatcher* events = engine::UiDispatcher::Current();
  if (a_event.dragging || (events && events->IsDragging()) || !_isDown) return;
  engine::Transform* target = Target();
  if (!target) return;
  const engine::Vec2 offset = target->LocalScale().XY() - _startScale.XY();
  // The limit applies to the squared length, so offsets under 0.00001 count as being at rest. A
  // full press from 1 to 0.95 gives 0.05² + 0.05² = 0.005. When this returns, _isDown stays set
  // and the later release still animates.
  if (offset.SqrLength() < 1e-10f) return;
  _isDown = false;
  KillTween();
  _isTweeningInProgress = true;
  _currentTween = engine::Tweens::Scale(*target, _startScale, 0.1f).OnComplete([this] { Finished(); });
}

void UIButtonAnimation::PointerDown() { RunDownAnimation(_startScale * pressScalePerc); }

void UIButtonAnimation::PointerUp() { RunUpAnimation(isScaleUp, _startScale); }

void UIButtonAnimation::RunDownAnimation(const engine::Vec3& a_scale) {
  KillTween();
  engine::Transform* target = Target();
  if (!target) return;
  _isTweeningInProgress = true;
  // The callback holds a bare this, so the tween must not outlive the component; OnDestroy kills
  // it for that reason.
  _currentTween = engine::Tweens::Scale(*target, a_scale, pressDurationSec).SetUnscaled().OnComplete([this] { Finished(); });
}

void UIButtonAnimation::RunUpAnimation(bool a_isScaleUpParam, const engine::Vec3& a_scale) {
  KillTween();
  engine::Transform* target = Target();
  if (!target) return;
  _isTweeningInProgress = true;
  if (a_isScaleUpParam) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The two steps share releaseDurationSec. With the defaults and a rest scale of 1, the element
    // grows to 1.03 in 0.18 s and settles at 1 in 0.12 s.
    sequence.Append(engine::Tweens::Scale(*target, a_scale * releaseScalePerc, releaseDurationSec * 0.6f))
        .Append(engine::Tweens::Scale(*target, a_scale, releaseDurationSec * 0.4f));
    // Completion is set on the sequence, so Finished runs after the second step, not between the
    // two.
    sequence.SetTarget(&target->Owner()).SetUnscaled().OnComplete([this] { Finished(); });
    _currentTween = sequence;
  } else {
    // Without the overshoot the element still has to leave its pressed scale.
    _currentTween = engine::Tweens::Scale(*target, a_scale, releaseDurationSec).SetUnscaled().OnComplete([this] { Finished(); });
  }
}

void UIButtonAnimation::KillTween() {
  if (_currentTween.IsActive()) _currentTween.Kill(false);
  _currentTween = {};
  _isTweeningInProgress = false;
}

void UIButtonAnimation::OnTweenerComplete(bool /*a_isUp*/, bool /*a_isDown*/) { Finished(); }

}  // namespace Ferrule
