#pragma once
// Sampling of an animation: the bone values it keys at a moment, its slot changes, and the
// events it passes between two moments.

#include <vector>

#include "platform/engine/skeleton/skeleton.h"

namespace engine {

// The values an animation gives one bone at a moment (absolute: setup pose plus keys).
struct BonePose {
  bool hasRotation = false;
  bool hasTranslation = false;
  bool hasScale = false;
  float rotation = 0.0f;
  Vec2 translation;
  Vec2 scale{1.0f, 1.0f};
};

// Fills o_pose (one entry per bone) with what a_animation keys at a_time.
void SampleBones(const SkeletonData& a_data, const AnimationData& a_animation, float a_time, std::vector<BonePose>& o_pose);
// Sets the attachments and colours the animation keys at a_time.
void ApplySlots(const AnimationData& a_animation, float a_time, Skeleton& o_skeleton);
// Appends the events whose time lies in (a_from, a_to] of the animation's own time, going
// round the animation when a_loop (a_from may be below 0 for the first moment).
void CollectEvents(const AnimationData& a_animation, double a_from, double a_to, bool a_loop, std::vector<int>& o_events);

}  // namespace engine
