/*
 * Aims an object at its unit's enemy by working out a target angle each frame and stepping the
 * local rotation toward it. Refresh supplies the bone and the unit, and MoveTowardsAngle limits
 * the step to the turn speed times the frame time.
 */
#include "game/battle/visuals/bone_rotate_toward_enemy.h"

#include <cmath>

#include "game/battle/units/unit.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/skeleton/bone_follower.h"
#include "platform/engine/skeleton/skeleton_component.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign, so -90 becomes 270. A tiny negative value plus 360 can round to 360 itself,
// which the last line turns into 0.
float Wrap360(float a_degrees) {
  float wrapped = std::fmod(a_degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

void BoneRotateTowardEnemy::Refresh(const std::string& a_boneName, Unit* a_unit) {
  if (!a_boneName.empty()) {
    m_boneName = a_boneName;
    if (engine::BoneFollower* follower = m_boneFollower.Get()) follower->SetBone(a_boneName);
  }
  m_unit = a_unit;
}

float BoneRotateTowardEnemy::MoveTowardsAngle(float a_current, float a_target, float a_maxStep) {
  // From 350 to 10 the difference is -340, which becomes 20, so a step of 5 gives 355. Exact
  // opposites turn the positive way.
  float difference = std::fmod(a_target - a_current, 360.0f);
  if (difference > 180.0f) difference -= 360.0f;
  if (difference <= -180.0f) difference += 360.0f;
  if (std::fabs(difference) <= a_maxStep) return Wrap360(a_target);
  return Wrap360(a_current + (difference > 0.0f ? a_maxStep : -a_maxStep));
}

void BoneRotateTowardEnemy::Update() {
  float target = m_adjustAngle;
  const Unit* unit = m_unit.Get();
  const Unit* enemy = unit ? unit->CurrentEnemyUnit() : nullptr;
  if (enemy) {
    engine::Vec2 bone = GetTransform().Position().XY();
    if (const engine::SkeletonComponent* skeleton = m_skeleton.Get(); skeleton && !m_boneName.empty()) {
      skeleton->BoneWorldPosition(m_boneName, bone);
    }
    const engine::Vec2 to = enemy->GetTransform().Position().XY();
    target = m_adjustAngle + m_rotationAngleCoef * std::atan2(to.y - bone.y, to.x - bone.x) * kRadToDeg;
  }
  engine::Transform& transform = GetTransform();
  const float current = Wrap360(transform.LocalRotation());
  transform.SetLocalRotation(MoveTowardsAngle(current, target, m_rotateSpeed * engine::Time::DeltaTime()));
}

}  // namespace game
