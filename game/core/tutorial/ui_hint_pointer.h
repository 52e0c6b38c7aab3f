#pragma once
// UIHintPointer: the tutorial's pointing hand. In its drag form it loops press, drag and
// release between two world points; in its click form it follows a control every frame.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIHintPointer : public engine::Component {
 public:
  // One loop of the drag animation: pause, press, drag, release.
  static constexpr float kPause = 0.25f;
  static constexpr float kPress = 0.25f;
  static constexpr float kDrag = 1.0f;
  static constexpr float kRelease = 0.25f;
  static constexpr float kPressedScale = 0.75f;

  void Toggle(bool a_on, const engine::Vec3& a_from, const engine::Vec3& a_to);
  void Toggle(bool a_on, const engine::Ref<engine::SceneObject>& a_aim);
  void PlayAnimation(const engine::Vec3& a_from, const engine::Vec3& a_to);
  const engine::Ref<engine::SceneObject>& CurrentAim() const { return m_currentAim; }

 protected:
  void Update() override;
  void OnDestroy() override { StopTweens(); }

 private:
  void StopTweens();

  engine::Sequence m_currentSequence;
  engine::Ref<engine::SceneObject> m_currentAim;
};

}  // namespace game
