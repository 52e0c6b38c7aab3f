#pragma once
// UIButtonAnimation: the press-and-release scale animation of any element: it shrinks while
// pressed, overshoots and settles at its rest scale when released (both on real time, so a
// paused game still animates its buttons), and springs back on game time when the pointer
// leaves it without a drag in progress. It keeps at most one tween of its own at a time.
//
// With isScaleUp off the release skips the overshoot and goes straight back to rest.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/input/pointer_receivers.h"
#include "platform/engine/tween/tween.h"

namespace Ferrule {

class UIButtonAnimation : public engine::Component,
                          public engine::PointerDownReceiver,
                          public engine::PointerUpReceiver,
                          public engine::PointerExitReceiver {
 public:
  float pressScalePerc = 0.95f;
  float pressDurationSec = 0.2f;
  float releaseScalePerc = 1.03f;
  float releaseDurationSec = 0.3f;
  bool bSetStartScale = false;
  engine::Vec3 startScale = engine::Vec3::One();
  engine::Ref<engine::SceneObject> transformToScale;  // its own object when left empty
  bool isScaleUp = true;

  void SetStartScale(const engine::Vec3& a_newStartScale) { _startScale = a_newStartScale; }
  const engine::Vec3& RestScale() const { return _startScale; }
  bool IsDown() const { return _isDown; }
  bool IsTweeningInProgress() const { return _isTweeningInProgress; }

  virtual void PointerDown();
  virtual void PointerUp();
  void RunDownAnimation(const engine::Vec3& a_scale);
  void RunUpAnimation(bool a_isScaleUpParam, const engine::Vec3& a_scale);
  void KillTween();
  void OnTweenerComplete(bool a_isUp, bool a_isDown);

  void OnPointerDown(engine::PointerEvent& a_event) override;
  void OnPointerUp(engine::PointerEvent& a_event) override;
  void OnPointerExit(engine::PointerEvent& a_event) final;

 protected:
  void OnCreate() override;
  void OnDestroy() override { KillTween(); }

 private:
  engine::Transform* Target() const;
  void Finished();

  engine::Vec3 _startScale = engine::Vec3::One();
  engine::Tween _currentTween;
  bool _isDown = false;
  bool _isTweeningInProgress = false;
};

}  // namespace Ferrule
