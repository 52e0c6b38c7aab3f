#pragma once
// FollowTheTarget: keeps its object at a target's world position plus an offset, each frame
// after the movers have moved. Without a target it stays where it is.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace game {

class FollowTheTarget : public engine::Component {
 public:
  engine::Vec3 m_offset;
  engine::Ref<engine::SceneObject> m_target;

  void SetTarget(const engine::Ref<engine::SceneObject>& a_target) { m_target = a_target; }

 protected:
  void LateUpdate() override;
};

}  // namespace game
