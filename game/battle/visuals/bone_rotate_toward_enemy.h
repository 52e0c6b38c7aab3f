#pragma once
// BoneRotateTowardEnemy: keeps its object (the gun holder or the head) on a bone of the
// unit's skeleton and turns it, each frame and at most m_rotateSpeed degrees a second along
// the shorter way, toward m_adjustAngle + m_rotationAngleCoef × the direction from the bone
// to the unit's current enemy; without an enemy toward m_adjustAngle alone.
//
// Rules: Refresh with a bone name moves the follower to that bone; an empty name keeps the
// bone. The object's local rotation is all it changes.

#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class BoneFollower;
class SkeletonComponent;
}  // namespace engine

namespace game {

class Unit;

class BoneRotateTowardEnemy : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::SkeletonComponent> m_skeleton;  // whose bone is aimed from
  engine::Ref<engine::BoneFollower> m_boneFollower;
  float m_rotateSpeed = 10.0f;  // degrees a second
  float m_adjustAngle = 90.0f;
  float m_rotationAngleCoef = 1.0f;

  void Refresh(const std::string& a_boneName, Unit* a_unit);
  const std::string& BoneName() const { return m_boneName; }

  // a_current moved toward a_target by at most a_maxStep degrees the shorter way round, in
  // [0, 360).
  static float MoveTowardsAngle(float a_current, float a_target, float a_maxStep);

 protected:
  void Update() override;

 private:
  std::string m_boneName;
  engine::Ref<Unit> m_unit;
};

}  // namespace game
