/*
 * Keeps the live pose of a skeleton beside its shared, constant data. The bone and slot vectors
 * run parallel to the data's, so an index found there by name serves both. Changing a pose takes
 * two steps: write the local bone values, then call UpdateWorldTransform. Going back to the setup
 * pose does only the first.
 */
#include "platform/engine/skeleton/skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> a_data) : m_data(std::move(a_data)) {
  m_bones.resize(m_data->bones.size());
  // These pointers lead into vectors owned by m_data, which this object holds for its whole life.
  for (std::size_t i = 0; i < m_bones.size(); ++i) m_bones[i].data = &m_data->bones[i];
  m_slots.resize(m_data->slots.size());
  for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i].data = &m_data->slots[i];
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view a_name) {
  const int index = m_data->FindBone(a_name);
  return index < 0 ? nullptr : &m_bones[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::FindBone(std::string_view a_name) const {
  const int index = m_data->FindBone(a_name);
  return index < 0 ? nullptr : &m_bones[static_cast<std::size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view a_name) {
  const int index = m_data->FindSlot(a_name);
  return index < 0 ? nullptr : &m_slots[static_cast<std::size_t>(index)];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : m_bones) {
    bone.x = bone.data->x;
    bone.y = bone.data->y;
    bone.rotation = bone.data->rotation;
    bone.scaleX = bone.data->scaleX;
    bone.scaleY = bone.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : m_slots) {
    slot.color = slot.data->color;
    slot.attachment = slot.data->attachment;
  }
}

bool Skeleton::SetSkin(std::string_view a_name) {
  if (a_name.empty()) {
    m_skin.clear();
    m_skinData = nullptr;
    return true;
  }
  const SkinData* skin = m_data->FindSkin(a_name);
  if (!skin) return false;
  m_skin = std::string(a_name);
  m_skinData = skin;
  return true;
}

const AttachmentData* Skeleton::FindAttachment(int a_slot, const std::string& a_name) const {
  if (a_name.empty()) return nullptr;
  if (m_skinData) {
    // A skin needs to hold only the attachments it changes; the others fall through to the default
    // skin.
    if (const AttachmentData* found = m_skinData->Find(a_slot, a_name)) return found;
  }
  const SkinData* fallback = m_data->DefaultSkin();
  return fallback ? fallback->Find(a_slot, a_name) : nullptr;
}

const AttachmentData* Skeleton::AttachmentOf(const Slot& a_slot) const {
  // The index is worked out from the slot's address, so a_slot must be an element of this
  // skeleton's own vector, not a copy.
  const auto index = static_cast<int>(&a_slot - m_slots.data());
  if (index < 0 || index >= static_cast<int>(m_slots.size())) return nullptr;
  return FindAttachment(index, a_slot.attachment);
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before their children in the data, so one pass is enough.
  for (Bone& bone : m_bones) {
    const Affine2 local = Affine2::FromTRS({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
    // A root at (1, 0) turned 90 degrees puts a child with local position (2, 0) at (1, 2).
    bone.world = bone.data->parent < 0 ? local : m_bones[static_cast<std::size_t>(bone.data->parent)].world * local;
  }
}

}  // namespace engine
