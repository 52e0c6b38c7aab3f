/*
 * The offset is added along world axes, so turning the target has no effect.
 */
#include "game/battle/units/follow_the_target.h"

namespace game {

void FollowTheTarget::LateUpdate() {
  if (const engine::SceneObject* target = m_target.Get()) {
    GetTransform().SetPosition(target->GetTransform().Position() + m_offset);
  }
}

}  // namespace game
