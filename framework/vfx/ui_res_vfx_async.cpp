/*
 * Runs the icon as a chain of tweens in which the end of one stage starts the next: SetDistort
 * leads to SetStarPath, and that to OnStarLanded. The callbacks hold engine references instead of
 * raw pointers, so an icon destroyed on the way ends the chain quietly. A destination that is
 * already gone skips the flight and goes straight to landing, so the completion action and the
 * clean-up still happen.
 */
#include "framework/vfx/ui_res_vfx_async.h"

#include "framework/core/random_source.h"
#include "framework/extensions/extension_methods.h"
#include "framework/ui/ui_sounds.h"
#include "platform/engine/tween/tweens.h"

namespace Ferrule {

void UIResVFXAsync::SetDistort(int a_index, const engine::Ref<engine::SceneObject>& a_dest,
                               const engine::Ref<engine::SceneObject>& a_bunch,
                               std::function<void()> a_onCompleteAction) {
  m_idx = a_index;
  m_bunch = a_bunch;
  m_onCompleteAction = std::move(a_onCompleteAction);
  engine::SceneObject& icon = Owner();
  icon.SetActive(false);

  RandomSource& random = Random ? *Random : RandomSource::Default();
  engine::Transform& transform = icon.GetTransform();
  const engine::Vec3 local = transform.LocalPosition();
  // x is drawn before y; a scripted source depends on this order.
  const float r1 = random.RangeFloat(-DistortRange.x, DistortRange.x);
  const float r2 = random.RangeFloat(-DistortRange.y, DistortRange.y);
  // Icon 2 waits 2 × 0.08 = 0.16 s with the default delay.
  const float delay = SmallDelay * static_cast<float>(a_index);
  const engine::Ref<engine::SceneObject> object(&icon);

  engine::Tweens::LocalMove(transform, {local.x + r1, local.y + r2, 0.0f}, 0.35f)
      .SetEase(engine::Ease::OutSine)
      .SetDelay(delay)
      .SetUnscaled(m_ignoreTimeScale)
      .OnStart([object] {
        if (engine::SceneObject* live = object.Get()) live->SetActive(true);
      });
  // Reads the scale at the time of the call, so the caller must set it before SetDistort. Only x
  // is read, which expects a uniform scale.
  const float swell = 1.5f * transform.LocalScale().x;
  engine::Tweens::Scale(transform, swell, DistortDuration)
      .SetEase(engine::Ease::OutCirc)
      .SetDelay(delay)
      .SetUnscaled(m_ignoreTimeScale)
      .OnComplete([self = engine::Ref<UIResVFXAsync>(this), a_dest] {
        // The end of the swell, not of the move, starts the flight.
        if (UIResVFXAsync* live = self.Get()) live->SetStarPath(a_dest);
      });
}

void UIResVFXAsync::SetStarPath(const engine::Ref<engine::SceneObject>& a_destination) {
  const engine::SceneObject* destination = a_destination.Get();
  if (!destination) {
    // Nowhere to fly: the icon ends where it is.
    OnStarLanded(a_destination);
    return;
  }
  engine::Transform& transform = GetTransform();
  const engine::Vec3 start = transform.Position();
  const engine::Vec3 end = destination->GetTransform().Position();
  // A start of (0, 0) and an end of (10, 20) give (5, 10), moved by the default offset to (4, 12).
  const engine::Vec3 middle = (start + end) * 0.5f + MiddlePointOffset;
  engine::Tweens::MovePath(transform, {start, middle, end}, PathDuration, engine::PathType::CatmullRom, 10)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled(m_ignoreTimeScale);
  engine::Tweens::Scale(transform, EndScale, PathDuration)
      .SetUnscaled(m_ignoreTimeScale)
      .OnComplete([self = engine::Ref<UIResVFXAsync>(this), a_destination] {
        if (UIResVFXAsync* live = self.Get()) live->OnStarLanded(a_destination);
      });
}

void UIResVFXAsync::DoPunchScale(const engine::Ref<engine::SceneObject>& a_destination) {
  engine::SceneObject* destination = a_destination.Get();
  if (!destination) return;
  engine::Transform& transform = destination->GetTransform();
  // Icons can land 0.08 s apart while a punch lasts 0.1 s. Without the kill and the reset to 1, a
  // new punch would start from a half-punched scale.
  engine::Tweens::Kill(transform);
  transform.SetLocalScale(engine::Vec3::One());
  engine::Tweens::PunchScale(transform, {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1.0f);
}

void UIResVFXAsync::OnStarLanded(const engine::Ref<engine::SceneObject>& a_destination) {
  const engine::Ref<UIResVFXAsync> self(this);
  DoPunchScale(a_destination);
  if (m_onCompleteAction) m_onCompleteAction();
  // The completion action may have destroyed this icon, after which no member may be touched.
  if (!self) return;
  UiSounds::Play(AudioSound);
  // Copied out first, because the next line disposes of the object that owns this component.
  const engine::Ref<engine::SceneObject> bunch = m_bunch;
  ExtensionMethods::CustomDestroy(&Owner());
  ExtensionMethods::CustomDestroy(bunch);
}

}  // namespace Ferrule
