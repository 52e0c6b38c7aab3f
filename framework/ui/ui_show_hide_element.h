#pragma once
// UIShowHideElement: the slide-or-scale show and hide of one interface element, on real
// time. With bMove it slides between two anchored positions, else with bScale it scales
// between two scales, else it only switches the object on when shown.
//
// Rules: Show cancels whatever runs on the element (a running hide will not deactivate it)
// and activates the object; Hide leaves running tweens alone and, with DisableAfterHide,
// deactivates the object once its tween completes.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/ui_rect.h"

namespace Ferrule {

class UIShowHideElement : public engine::Component {
 public:
  engine::Ref<engine::UiRect> RectTransform;
  bool bMove = false;
  engine::Vec2 HiddenPosition;
  engine::Vec2 ShownPosition;
  bool bScale = false;
  engine::Vec3 HiddenScale;
  engine::Vec3 ShownScale = engine::Vec3::One();
  float Duration = 0.3f;
  float Delay = 0.0f;
  engine::Ease Ease = engine::kDefaultEase;
  bool DisableAfterHide = true;

  // The tween started, or an inactive handle.
  engine::Tween Show(bool a_fromHidden);
  engine::Tween Hide(bool a_fromShown);
  virtual engine::Tween MoveShowTween();
  virtual engine::Tween MoveHideTween();

 protected:
  void OnCreate() override { FindRect(); }
  void OnDestroy() override;

 private:
  engine::UiRect* FindRect();
  engine::Tween MoveTo(engine::Vec2 a_position);
  std::function<void()> DeactivateWhenDone();
};

}  // namespace Ferrule
