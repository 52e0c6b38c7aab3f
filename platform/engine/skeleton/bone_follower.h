#pragma once
// BoneFollower: keeps its object on a named bone of a skeleton, each frame after the
// skeletons have been posed (LateUpdate). The bone can be changed at run time; while the
// skeleton or the bone is missing the object stays where it is.

#include <string>
#include <string_view>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {

class SkeletonComponent;

class BoneFollower : public Component {
 public:
  void SetSkeleton(SkeletonComponent* a_skeleton) { m_skeleton = a_skeleton; }
  SkeletonComponent* GetSkeleton() const { return m_skeleton.Get(); }
  // Binds to another bone; false (and a logged error) when the skeleton has no such bone,
  // in which case the follower keeps its old bone.
  bool SetBone(std::string_view a_bone);
  const std::string& BoneName() const { return m_bone; }
  // Also takes the bone's world rotation (off by default).
  void SetFollowRotation(bool a_follow) { m_followRotation = a_follow; }

  // Places the object on the bone now.
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }

 private:
  Ref<SkeletonComponent> m_skeleton;
  std::string m_bone;
  bool m_followRotation = false;
};

}  // namespace engine
