#pragma once
// UnitMove: walks its unit toward a target until it is within a stop distance, each frame
// by its speed (the unit's SPEED, kept within 0.5 to 15 units a second), and tells whether it
// is moving whenever that changes (walk or idle animation).
//
// Rules: movement is in x and y; a frozen axis does not move. A target that is gone, or a
// unit that has ended play, counts as none (and is let go).

#include "framework/attributes/attribute.h"
#include "framework/attributes/attribute_modifier.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace Ferrule {
class AttributeSet;
}

namespace game {

class Unit;

class UnitMove : public engine::Component {
 public:
  static constexpr float kMinSpeed = 0.5f;
  static constexpr float kMaxSpeed = 15.0f;

  // (moving, the last step).
  engine::Event<bool, const engine::Vec3&> e_onMoveFlagChange;

  // Template data: a non-zero x or y stops movement along that axis.
  struct FreezeCoords {
    int x = 0;
    int y = 0;
    int z = 0;
  } m_freezeCoord;

  bool IsMoving() const { return m_isMoving; }
  const engine::Vec3& MoveOffset() const { return m_moveOffset; }
  float MoveSpeed() const { return m_moveSpeed; }
  float StopDistance() const { return m_stopDistance; }
  engine::SceneObject* MoveTarget() const { return m_moveTarget.Get(); }

  // Stores both, then reports the present moving flag and step.
  void SetTarget(const engine::Ref<engine::SceneObject>& a_target, float a_stopDistance);
  void SetMoveSpeed(float a_newValue);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAttributeChangeEvent(const Ferrule::Attribute& a_attrib, const Ferrule::AttributeModifier& a_mf);
  // One step toward a_position; false, changing nothing, within the stop distance.
  bool MoveRoutine(const engine::Vec3& a_position);

  bool m_isMoving = false;
  engine::Vec3 m_moveOffset;
  bool m_prevIsMoving = false;
  engine::Ref<Unit> m_unit;
  engine::Ref<Ferrule::AttributeSet> m_subscribedSet;
  engine::Ref<engine::SceneObject> m_moveTarget;
  float m_stopDistance = 0.0f;
  float m_moveSpeed = kMinSpeed;
};

}  // namespace game
