/*
 * Joins a skeleton's pose to its animation state and turns the result into world positions and a
 * list of draws. SetData builds both from the same data; until it has run, the queries report
 * failure and updates do nothing. Update advances the state first and poses the bones second, and
 * bone queries and draws read whatever pose was applied last.
 */
#include "platform/engine/skeleton/skeleton_component.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/time/time.h"

namespace engine {

bool SkeletonComponent::Load(std::string_view a_address) {
  std::shared_ptr<const SkeletonData> data = SkeletonData::Load(a_address);
  if (!data) return false;
  SetData(std::move(data));
  return true;
}

void SkeletonComponent::SetData(std::shared_ptr<const SkeletonData> a_data) {
  // Null data is ignored and the present skeleton stays.
  if (!a_data) return;
  m_data = std::move(a_data);
  m_pictures.clear();
  // A new skeleton and state replace the old ones, so the chosen skin, the playing tracks and
  // callbacks added to the old state are lost. The tint and the texture overrides stay.
  m_skeleton = std::make_unique<Skeleton>(m_data);
  m_state = std::make_unique<AnimationState>(m_data);
}

bool SkeletonComponent::SetSkin(std::string_view a_name) {
  if (!m_skeleton) return false;
  if (m_skeleton->SetSkin(a_name)) {
    m_pictures.clear();
    return true;
  }
  Log::Error(fmt::format("Skin not found: {}", a_name), this);
  return false;
}

void SkeletonComponent::SetSlotsToSetupPose() {
  if (m_skeleton) m_skeleton->SetSlotsToSetupPose();
}

bool SkeletonComponent::RestartTrack(int a_track) {
  if (!m_state) return false;
  const TrackEntryRef entry = m_state->GetCurrent(a_track);
  if (!entry) return false;
  entry->SetTrackTime(0.0f);
  // Posing here shows time 0 at once instead of after the next Update.
  Refresh();
  return true;
}

std::string SkeletonComponent::CurrentAnimationName(int a_track) const {
  if (!m_state) return {};
  const TrackEntryRef entry = m_state->GetCurrent(a_track);
  return entry ? entry->Name() : std::string();
}

void SkeletonComponent::Update() {
  if (!m_state) return;
  // The id is copied to a local first, because after the callbacks the members of this object may
  // no longer be readable.
  const ObjectId self = Id();
  m_state->Update(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  // A callback may have destroyed this component or replaced its skeleton.
  if (!ObjectRegistry::IsAlive(self)) return;
  if (m_state && m_skeleton) m_state->Apply(*m_skeleton);
}

void SkeletonComponent::Refresh() {
  if (m_state && m_skeleton) m_state->Apply(*m_skeleton);
}

void SkeletonComponent::SetTextureOverride(const std::string& a_original, const std::string& a_replacement) {
  m_pictures.clear();
  if (a_replacement.empty()) {
    m_textureOverrides.erase(a_original);
  } else {
    m_textureOverrides[a_original] = a_replacement;
  }
}

std::string SkeletonComponent::OverriddenSprite(const std::string& a_sprite) const {
  if (m_textureOverrides.empty()) return a_sprite;
  std::string sheet;
  std::string name;
  if (AssetPaths::SplitAtlasAddress(a_sprite, sheet, name)) {
    // An atlas picture is matched by its sheet alone, so an override keyed by a full "sheet[name]"
    // address has no effect on it.
    const auto it = m_textureOverrides.find(sheet);
    return it == m_textureOverrides.end() ? a_sprite : it->second + "[" + name + "]";
  }
  const auto it = m_textureOverrides.find(a_sprite);
  return it == m_textureOverrides.end() ? a_sprite : it->second;
}

// The right-hand map applies first: skeleton units to the object's space, then the object's space
// to the world.
Affine2 SkeletonComponent::SkeletonToWorld() const { return GetTransform().LocalToWorld() * SkeletonToObject(); }

bool SkeletonComponent::BoneWorldPosition(std::string_view a_bone, Vec2& o_position) const {
  const Bone* bone = m_skeleton ? m_skeleton->FindBone(a_bone) : nullptr;
  if (!bone) return false;
  o_position = SkeletonToWorld().Apply({bone->world.tx, bone->world.ty});
  return true;
}

bool SkeletonComponent::BoneWorldRotation(std::string_view a_bone, float& o_degrees) const {
  const Bone* bone = m_skeleton ? m_skeleton->FindBone(a_bone) : nullptr;
  if (!bone) return false;
  const Affine2 world = SkeletonToWorld() * bone->world;
  // This is the direction of the bone's x axis after all parents and the object have been applied:
  // (0, 1) gives 90 degrees. A mirrored x axis, (-1, 0), reads as 180.
  o_degrees = std::atan2(world.b, world.a) * kRadToDeg;
  return true;
}

void SkeletonComponent::CollectDraws(std::vector<SkeletonSpriteDraw>& o_draws) const {
  CollectDrawsIn(SkeletonToWorld(), o_draws);
}

void SkeletonComponent::CollectDrawsIn(const Affine2& a_skeletonToSpace, std::vector<SkeletonSpriteDraw>& o_draws) const {
  if (!m_skeleton) return;
  const auto& slots = m_skeleton->Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const AttachmentData* attachment = m_skeleton->AttachmentOf(slot);
    if (!attachment || attachment->sprite.empty()) continue;
    const Bone& bone = m_skeleton->Bones()[static_cast<std::size_t>(slot.data->bone)];
    const Affine2 local = Affine2::FromTRS({attachment->x, attachment->y}, attachment->rotation,
                                           {attachment->scaleX, attachment->scaleY});
    SkeletonSpriteDraw draw;
    draw.sprite = OverriddenSprite(attachment->sprite);
    // Read from the right: the attachment within its bone, the bone within the skeleton, the
    // skeleton within the target space.
    draw.world = a_skeletonToSpace * bone.world * local;
    draw.size = {attachment->width, attachment->height};
    // Channels multiply, so a red slot (1, 0, 0, 1) under a tint of (1, 1, 1, 0.5) gives (1, 0, 0,
    // 0.5).
    draw.color = {slot.color.r * m_color.r, slot.color.g * m_color.g, slot.color.b * m_color.b, slot.color.a * m_color.a};
    draw.sortingLayer = SortingLayer();
    draw.sortingOrder = SortingOrder();
    // The index counts skipped slots too: if slot 1 shows nothing, the draws carry 0 and 2.
    draw.slot = static_cast<int>(i);
    draw.onInterface = OnInterface();
    // Draws are added to what the list already holds, so a caller that reuses a list clears it
    // first.
    o_draws.push_back(std::move(draw));
  }
}

}  // namespace engine
