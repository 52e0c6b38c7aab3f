#pragma once
// EnableColliderAfterDelay: switches a collider on m_delay seconds of game time after each
// enabling of its object (at once for 0 or less), and off again when the object is disabled,
// so that a pooled hit area never touches anything before its time.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"

namespace engine {
class Collider2D;
}

namespace game {

class EnableColliderAfterDelay : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::Collider2D> m_collider;
  float m_delay = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine EnableRoutine(float a_seconds);
};

}  // namespace game
