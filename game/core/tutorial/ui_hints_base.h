#pragma once
// UIHintsBase: a hint's overlay under the safe area. Its blockers are named after the step
// they belong to and shown while that step is under way; its two pointers show a drag or
// the control to click. Every completion clears the whole overlay.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIHintPointer;

class UIHintsBase : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_raycastBlockersParent;  // optional: its children join the blockers
  std::vector<engine::Ref<engine::SceneObject>> m_raycastBlockers;
  engine::Ref<UIHintPointer> m_dragAndDropPointer;
  engine::Ref<UIHintPointer> m_clickPointer;

  void OnBeginStep(const std::string& a_step);
  void OnStepComplete(const std::string& a_step);
  void DragAndDropPointer(const engine::Vec3& a_from, const engine::Vec3& a_to);
  void ClickPointer(const engine::Ref<engine::SceneObject>& a_aim);

 protected:
  void OnCreate() override;
};

}  // namespace game
