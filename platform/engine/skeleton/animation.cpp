/*
 * Reads an animation's keys at one moment into bone poses and slot values, and lists the event
 * keys passed between two moments. SampleBones and ApplySlots expect a time already folded into
 * one round. CollectEvents takes unfolded track times, since it has to see where a loop wraps.
 */
#include "platform/engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Plain linear mixing, also for rotations: from 350 to 10 degrees it passes 180 and does not take
// the short way round.
float Mix(float a_a, float a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }
Vec2 Mix(Vec2 a_a, Vec2 a_b, float a_t) { return Vec2::Lerp(a_a, a_b, a_t); }
Color Mix(const Color& a_a, const Color& a_b, float a_t) { return Color::Lerp(a_a, a_b, a_t); }

// The keyed value at a_time: held before the first key and after the last.
template <class V>
V Sample(const std::vector<Keyframe<V>>& a_keys, float a_time) {
  // Needs at least one key, so callers check for an empty timeline first. These two exits also
  // keep next and next - 1 inside the vector below.
  if (a_time <= a_keys.front().time) return a_keys.front().value;
  if (a_time >= a_keys.back().time) return a_keys.back().value;
  const auto next = std::upper_bound(a_keys.begin(), a_keys.end(), a_time,
                                     [](float a_t, const Keyframe<V>& a_key) { return a_t < a_key.time; });
  const auto prev = next - 1;
  // A key exactly at a_time is already prev, so a stepped value changes at its own key's time.
  if (prev->stepped) return prev->value;
  const float span = next->time - prev->time;
  return span > 0.0f ? Mix(prev->value, next->value, (a_time - prev->time) / span) : next->value;
}

}  // namespace

void SampleBones(const SkeletonData& a_data, const AnimationData& a_animation, float a_time, std::vector<BonePose>& o_pose) {
  // Resets the flags too, because callers reuse the vector from track to track.
  o_pose.assign(a_data.bones.size(), BonePose{});
  for (const BoneTimeline& timeline : a_animation.bones) {
    const BoneData& setup = a_data.bones[static_cast<std::size_t>(timeline.bone)];
    BonePose& pose = o_pose[static_cast<std::size_t>(timeline.bone)];
    if (!timeline.rotate.empty()) {
      pose.hasRotation = true;
      pose.rotation = setup.rotation + Sample(timeline.rotate, a_time);
    }
    if (!timeline.translate.empty()) {
      pose.hasTranslation = true;
      pose.translation = Vec2{setup.x, setup.y} + Sample(timeline.translate, a_time);
    }
    if (!timeline.scale.empty()) {
      pose.hasScale = true;
      const Vec2 factor = Sample(timeline.scale, a_time);
      pose.scale = {setup.scaleX * factor.x, setup.scaleY * factor.y};
    }
  }
}

void ApplySlots(const AnimationData& a_animation, float a_time, Skeleton& o_skeleton) {
  for (const SlotTimeline& timeline : a_animation.slots) {
    Slot& slot = o_skeleton.Slots()[static_cast<std::size_t>(timeline.slot)];
    // Before the first key the slot keeps its attachment, whereas Sample holds the first colour
    // even before its time.
    if (!timeline.attachment.empty() && a_time >= timeline.attachment.front().time) {
      // The last key at or before the moment decides.
      const auto next = std::upper_bound(timeline.attachment.begin(), timeline.attachment.end(), a_time,
                                         [](float a_t, const Keyframe<std::string>& a_key) { return a_t < a_key.time; });
      slot.attachment = (next - 1)->value;
    }
    if (!timeline.color.empty()) slot.color = Sample(timeline.color, a_time);
  }
}

void CollectEvents(const AnimationData& a_animation, double a_from, double a_to, bool a_loop, std::vector<int>& o_events) {
  if (a_animation.events.empty() || !(a_to > a_from)) return;
  const double duration = a_animation.duration;
  if (!a_loop || duration <= 0.0) {
    for (const EventKey& key : a_animation.events) {
      // The start is left out because the call before already delivered a key lying exactly there.
      if (key.time > a_from && key.time <= a_to && key.time <= std::max(duration, 0.0)) o_events.push_back(key.event);
    }
    return;
  }
  // Go through every round the interval touches (at most a few per frame).
  const double firstRound = std::floor(std::max(a_from, 0.0) / duration);
  const double lastRound = std::floor(a_to / duration);
  for (double round = firstRound; round <= lastRound && round - firstRound < 1000.0; round += 1.0) {
    for (const EventKey& key : a_animation.events) {
      // With a duration of 1 and keys at 0 and 0.5, going from 0.9 to 1.6 finds 1.0 and 1.5, both
      // in round 1.
      const double at = round * duration + std::min<double>(key.time, duration);
      if (at > a_from && at <= a_to) o_events.push_back(key.event);
    }
  }
}

}  // namespace engine
