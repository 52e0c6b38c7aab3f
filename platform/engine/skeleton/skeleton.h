#pragma once
// Skeleton: one posed instance of a SkeletonData: the current values of its bones, the
// colours and attachments of its slots, and the skin in use. Bone world transforms are in
// the skeleton's own space (the owning object's transform maps them into the world).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/math.h"
#include "platform/engine/skeleton/skeleton_data.h"

namespace engine {

struct Bone {
  const BoneData* data = nullptr;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  Affine2 world;  // skeleton space, valid after UpdateWorldTransform
};

struct Slot {
  const SlotData* data = nullptr;
  Color color = Color::White();
  std::string attachment;  // empty: shows nothing
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> a_data);

  const SkeletonData& Data() const { return *m_data; }
  std::vector<Bone>& Bones() { return m_bones; }
  const std::vector<Bone>& Bones() const { return m_bones; }
  std::vector<Slot>& Slots() { return m_slots; }
  const std::vector<Slot>& Slots() const { return m_slots; }
  Bone* FindBone(std::string_view a_name);
  const Bone* FindBone(std::string_view a_name) const;
  Slot* FindSlot(std::string_view a_name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Colours and attachments back to the setup values (clears tints and blinks).
  void SetSlotsToSetupPose();

  // Attachments are looked up in the skin, then in the "default" skin. An unknown name is
  // refused (false, skin unchanged); an empty name leaves only the default skin.
  bool SetSkin(std::string_view a_name);
  const std::string& SkinName() const { return m_skin; }
  // The attachment a slot shows now, or null.
  const AttachmentData* AttachmentOf(const Slot& a_slot) const;
  const AttachmentData* FindAttachment(int a_slot, const std::string& a_name) const;

  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> m_data;
  std::vector<Bone> m_bones;
  std::vector<Slot> m_slots;
  std::string m_skin;
  const SkinData* m_skinData = nullptr;
};

}  // namespace engine
