/*
 * Copies a bone's world position, and on request its rotation, onto the owning object's transform,
 * both when a bone is bound and in each late update.
 */
#include "platform/engine/skeleton/bone_follower.h"

#include <fmt/format.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/skeleton/skeleton_component.h"

namespace engine {

bool BoneFollower::SetBone(std::string_view a_bone) {
  SkeletonComponent* skeleton = m_skeleton.Get();
  Vec2 unused;
  // Without a valid skeleton the name is stored unchecked, and Follow leaves the object alone
  // until the bone can be found.
  if (skeleton && skeleton->IsValid() && !skeleton->BoneWorldPosition(a_bone, unused)) {
    Log::Error(fmt::format("Bone not found: {}", a_bone), this);
    return false;
  }
  m_bone = std::string(a_bone);
  Follow();
  return true;
}

void BoneFollower::Follow() {
  SkeletonComponent* skeleton = m_skeleton.Get();
  if (!skeleton || m_bone.empty()) return;
  Vec2 position;
  if (!skeleton->BoneWorldPosition(m_bone, position)) return;
  Transform& transform = GetTransform();
  // A bone gives only x and y, so the object keeps its own z.
  transform.SetPosition({position, transform.Position().z});
  float rotation = 0.0f;
  if (m_followRotation && skeleton->BoneWorldRotation(m_bone, rotation)) transform.SetRotation(rotation);
}

}  // namespace engine
