/*
 * Plays entries on several tracks and poses a skeleton from them. Requests build an entry and
 * either make it current or queue it; Update moves the times on and promotes queued entries; Apply
 * reads the resulting times and changes only the skeleton. Whatever happens to an entry on the way
 * is pushed to m_pending, and Notify raises it once the tracks are settled. Code that changes a
 * track therefore has to end in Notify.
 */
#include "platform/engine/skeleton/animation_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log/log.h"
#include "platform/engine/skeleton/animation.h"

namespace engine {
namespace {

float Mix(float a_a, float a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }

// One channel of one bone: what the entry mixed from and the entry mixed to give it, at
// a mix progress of a_t. A channel keyed by one side only blends with what lies below.
void Blend(float& o_value, bool a_hasFrom, float a_from, bool a_hasTo, float a_to, float a_t) {
  // When only the outgoing side keys the channel, its weight falls as a_t grows. With 45 below, 24
  // from the outgoing entry and a_t 0.5, the result is 34.5.
  if (a_hasTo && a_hasFrom) {
    o_value = Mix(a_from, a_to, a_t);
  } else if (a_hasTo) {
    o_value = Mix(o_value, a_to, a_t);
  } else if (a_hasFrom) {
    o_value = Mix(o_value, a_from, 1.0f - a_t);
  }
}

}  // namespace

void TrackEntry::SetTrackTime(float a_seconds) {
  m_trackTime = a_seconds;
  // Makes the next update count from just before a_seconds, so an event key exactly there is
  // raised. The mix time and the queue stay as they are.
  m_advanced = false;
  m_completedOnce = false;
}

float TrackEntry::AnimationDuration() const { return m_animation ? m_animation->duration : 0.0f; }

float TrackEntry::AnimationTime() const {
  const double duration = AnimationDuration();
  if (!m_animation || duration <= 0.0) return 0.0f;
  // A negative time means the entry still waits its delay; it shows its first moment until then.
  // With a duration of 1, a track time of 1.25 gives 0.25 when looping and 1 otherwise.
  const double time = std::max(m_trackTime, 0.0);
  return static_cast<float>(m_loop ? std::fmod(time, duration) : std::min(time, duration));
}

bool TrackEntry::IsComplete() const { return m_animation && !m_loop && m_trackTime >= m_animation->duration; }

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> a_data) : m_data(std::move(a_data)) {}

AnimationState::~AnimationState() { *m_alive = false; }

bool AnimationState::CheckTrack(int a_track) const {
  if (a_track >= 0 && a_track < kMaxTracks) return true;
  Log::Error(fmt::format("Animation track {} does not exist.", a_track));
  return false;
}

// Builds an entry without touching any track, so a failed lookup leaves everything as it was. The
// entry keeps a plain pointer to its animation and no share in m_data.
TrackEntryRef AnimationState::MakeEntry(int a_track, std::string_view a_name, bool a_loop, bool a_empty) {
  const AnimationData* animation = nullptr;
  if (!a_empty) {
    animation = m_data->FindAnimation(a_name);
    if (!animation) {
      Log::Error(fmt::format("Animation not found: {}", a_name));
      return nullptr;
    }
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->m_name = a_empty ? std::string(kEmptyName) : std::string(a_name);
  entry->m_animation = animation;
  entry->m_track = a_track;
  entry->m_loop = a_loop;
  return entry;
}

TrackEntryRef AnimationState::SetAnimation(int a_track, std::string_view a_name, bool a_loop) {
  if (!CheckTrack(a_track)) return nullptr;
  TrackEntryRef entry = MakeEntry(a_track, a_name, a_loop, false);
  if (!entry) return nullptr;
  Track& track = m_tracks[static_cast<std::size_t>(a_track)];
  track.queue.clear();
  SetCurrent(track, entry);
  // Outside a handler this raises start before the caller has the entry, so a handler added to the
  // returned entry comes too late for it. The state's own e_onStart does hear it.
  Notify();
  return entry;
}

TrackEntryRef AnimationState::SetEmptyAnimation(int a_track, float a_mixDuration) {
  if (!CheckTrack(a_track)) return nullptr;
  TrackEntryRef entry = MakeEntry(a_track, {}, false, true);
  // Has to be set before SetCurrent, which reads it to decide whether the old entry is kept for
  // mixing.
  entry->m_mixDuration = std::max(a_mixDuration, 0.0f);
  Track& track = m_tracks[static_cast<std::size_t>(a_track)];
  track.queue.clear();
  SetCurrent(track, entry);
  Notify();
  return entry;
}

TrackEntryRef AnimationState::AddAnimation(int a_track, std::string_view a_name, bool a_loop, float a_delay) {
  if (!CheckTrack(a_track)) return nullptr;
  TrackEntryRef entry = MakeEntry(a_track, a_name, a_loop, false);
  return entry ? Queue(a_track, entry, a_delay) : nullptr;
}

TrackEntryRef AnimationState::AddEmptyAnimation(int a_track, float a_mixDuration, float a_delay) {
  if (!CheckTrack(a_track)) return nullptr;
  TrackEntryRef entry = MakeEntry(a_track, {}, false, true);
  entry->m_mixDuration = std::max(a_mixDuration, 0.0f);
  return Queue(a_track, entry, a_delay);
}

TrackEntryRef AnimationState::Queue(int a_track, TrackEntryRef a_entry, float a_delay) {
  Track& track = m_tracks[static_cast<std::size_t>(a_track)];
  const TrackEntryRef last = track.queue.empty() ? track.current : track.queue.back();
  if (!last) {
    // A delay of 0.5 puts the entry at -0.5: it is current at once and reaches its first key half
    // a second later.
    if (a_delay > 0.0f) a_entry->m_trackTime = -a_delay;
    SetCurrent(track, a_entry);
    Notify();
    return a_entry;
  }
  double after = 0.0;
  if (a_delay > 0.0f) {
    after = a_delay;
  } else {
    const double duration = last->AnimationDuration();
    if (!last->m_animation || duration <= 0.0) {
      // These have no round to wait for, so the end of their mix counts, or the present time if
      // that is later.
      after = std::max<double>(last->m_trackTime, last->m_mixDuration);
    } else if (last->m_loop) {
      // The end of the round in progress: with a duration of 0.5 and a track time of 0.6 this is
      // 0.5 * (1 + 1) = 1.0. An entry still queued itself is at 0, which gives the end of its
      // first round.
      after = duration * (1.0 + std::floor(std::max(last->m_trackTime, 0.0) / duration));
    } else {
      after = std::max(duration, last->m_trackTime);
    }
    // The delay is 0 or negative here. Behind a single play of 0.5 s, a mix of 0.2 and no delay
    // give a start at 0.3.
    after += a_delay - a_entry->m_mixDuration;
  }
  // Worked out once, from the state of the entry before at this moment; changing that entry's loop
  // flag or time later does not move it.
  a_entry->m_startAfter = std::max(after, 0.0);
  track.queue.push_back(a_entry);
  return a_entry;
}

TrackEntryRef AnimationState::GetCurrent(int a_track) const {
  if (a_track < 0 || a_track >= kMaxTracks) return nullptr;
  return m_tracks[static_cast<std::size_t>(a_track)].current;
}

void AnimationState::ClearTrack(int a_track) {
  if (!CheckTrack(a_track)) return;
  Track& track = m_tracks[static_cast<std::size_t>(a_track)];
  // Queued entries never started, so they go without an end notice.
  track.queue.clear();
  track.mixingFrom.reset();
  if (track.current) m_pending.push_back({Notice::End, track.current});
  track.current.reset();
  Notify();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < kMaxTracks; ++i) {
    Track& track = m_tracks[static_cast<std::size_t>(i)];
    track.queue.clear();
    track.mixingFrom.reset();
    if (track.current) m_pending.push_back({Notice::End, track.current});
    track.current.reset();
  }
  // Called once after the loop, so that an end handler finds the other tracks emptied as well.
  Notify();
}

// Only queues the notices; the caller must call Notify. A track holds one outgoing entry at most,
// so a replacement in the middle of a mix drops the one that was still fading out.
void AnimationState::SetCurrent(Track& a_track, const TrackEntryRef& a_entry) {
  const TrackEntryRef old = a_track.current;
  a_track.mixingFrom = old && a_entry->m_mixDuration > 0.0f ? old : nullptr;
  if (old) m_pending.push_back({Notice::End, old});
  a_entry->m_mixTime = 0.0f;
  a_track.current = a_entry;
  m_pending.push_back({Notice::Start, a_entry});
}

// Sets the interval NoteProgress reads next. A first step of 0.05 covers (-0.000001, 0.05], which
// takes in a key at 0.
void AnimationState::Advance(TrackEntry& a_entry, double a_delta) {
  // Before its first update an entry counts as just before its start, so keys at its very
  // beginning belong to that update.
  a_entry.m_lastTrackTime = a_entry.m_advanced ? a_entry.m_trackTime : a_entry.m_trackTime - 1e-6;
  a_entry.m_advanced = true;
  a_entry.m_trackTime += a_delta;
}

// Must follow Advance, and for an empty entry also the update of its mix time. Events are queued
// before complete, so a key on the very end of a round is heard first.
void AnimationState::NoteProgress(const TrackEntryRef& a_entry) {
  TrackEntry& entry = *a_entry;
  if (!entry.m_animation) {
    if (!entry.m_completedOnce && entry.m_mixTime >= entry.m_mixDuration) {
      entry.m_completedOnce = true;
      m_pending.push_back({Notice::Complete, a_entry});
    }
    return;
  }
  std::vector<int> events;
  CollectEvents(*entry.m_animation, entry.m_lastTrackTime, entry.m_trackTime, entry.m_loop, events);
  for (const int event : events) m_pending.push_back({Notice::Event, a_entry, event});

  const double duration = entry.m_animation->duration;
  const double last = entry.m_lastTrackTime;
  const double now = entry.m_trackTime;
  bool complete = false;
  if (duration <= 0.0) {
    complete = !entry.m_completedOnce && now >= 0.0;
    if (complete) entry.m_completedOnce = true;
  } else if (entry.m_loop) {
    // With a duration of 0.5, moving from 0.95 to 1.0 goes from round 1 to round 2 and completes.
    complete = now >= 0.0 && std::floor(std::max(last, 0.0) / duration) < std::floor(now / duration);
  } else {
    // Both conditions hold only in the update that crosses the end, so an entry holding its last
    // pose does not complete again.
    complete = last < duration && now >= duration;
  }
  if (complete) m_pending.push_back({Notice::Complete, a_entry});
}

void AnimationState::Update(float a_delta) {
  const double delta = std::max(0.0, static_cast<double>(a_delta) * m_timeScale);
  for (Track& track : m_tracks) {
    if (!track.current) continue;
    const TrackEntryRef current = track.current;
    // The outgoing entry keeps moving while it fades, but skips Advance and NoteProgress: it
    // raises no events after its end.
    if (track.mixingFrom) track.mixingFrom->m_trackTime += delta * track.mixingFrom->m_timeScale;
    // The mix follows the state's time scale and not the entry's, so even an entry with a time
    // scale of 0 fades in.
    current->m_mixTime += static_cast<float>(delta);
    if (track.mixingFrom && current->m_mixTime >= current->m_mixDuration) track.mixingFrom.reset();
    Advance(*current, delta * current->m_timeScale);
    NoteProgress(current);

    // A loop, because one long step can run through several short entries.
    while (!track.queue.empty() && track.current->m_trackTime >= track.queue.front()->m_startAfter) {
      const TrackEntryRef next = track.queue.front();
      track.queue.pop_front();
      // Time past the planned start goes to the next entry. If it was due at 0.5 and the track
      // stands at 0.55, it begins 0.05 in.
      const double overshoot = track.current->m_trackTime - next->m_startAfter;
      SetCurrent(track, next);
      next->m_trackTime = 0.0;
      next->m_advanced = false;
      // Set after SetCurrent, which puts the mix time back to 0.
      next->m_mixTime = static_cast<float>(overshoot);
      Advance(*next, overshoot * next->m_timeScale);
      NoteProgress(next);
      if (track.mixingFrom && next->m_mixTime >= next->m_mixDuration) track.mixingFrom.reset();
    }
  }
  Notify();
}

void AnimationState::Apply(Skeleton& a_skeleton) const {
  // Starting from the setup pose each time keeps blends from building up over frames.
  a_skeleton.SetBonesToSetupPose();
  std::vector<BonePose> to;
  std::vector<BonePose> from;
  const std::size_t boneCount = a_skeleton.Bones().size();
  for (const Track& track : m_tracks) {
    const TrackEntry* current = track.current.get();
    if (!current) continue;
    const TrackEntry* previous = track.mixingFrom.get();
    float mix = 1.0f;
    // With nothing to mix from, the entry shows in full at once, whatever its mix duration.
    if (previous && current->m_mixDuration > 0.0f) mix = std::clamp(current->m_mixTime / current->m_mixDuration, 0.0f, 1.0f);
    if (current->m_animation) {
      SampleBones(a_skeleton.Data(), *current->m_animation, current->AnimationTime(), to);
    } else {
      to.assign(boneCount, BonePose{});
    }
    if (previous && previous->m_animation && mix < 1.0f) {
      SampleBones(a_skeleton.Data(), *previous->m_animation, previous->AnimationTime(), from);
    } else {
      from.assign(boneCount, BonePose{});
    }
    for (std::size_t i = 0; i < boneCount; ++i) {
      Bone& bone = a_skeleton.Bones()[i];
      const BonePose& f = from[i];
      const BonePose& t = to[i];
      Blend(bone.rotation, f.hasRotation, f.rotation, t.hasRotation, t.rotation, mix);
      Blend(bone.x, f.hasTranslation, f.translation.x, t.hasTranslation, t.translation.x, mix);
      Blend(bone.y, f.hasTranslation, f.translation.y, t.hasTranslation, t.translation.y, mix);
      Blend(bone.scaleX, f.hasScale, f.scale.x, t.hasScale, t.scale.x, mix);
      Blend(bone.scaleY, f.hasScale, f.scale.y, t.hasScale, t.scale.y, mix);
    }
    // Slots are not blended: the current entry's keys count in full from the start of its mix.
    if (current->m_animation) ApplySlots(*current->m_animation, current->AnimationTime(), a_skeleton);
  }
  a_skeleton.UpdateWorldTransform();
}

void AnimationState::Notify() {
  if (m_notifying) return;  // the outer call delivers what handlers queue meanwhile
  m_notifying = true;
  // A copy of the pointer, so the flag can still be read after a handler has destroyed the state.
  const std::shared_ptr<bool> alive = m_alive;
  // Handlers may append while this runs, so the size is read anew each round and the notice is
  // copied, which also keeps its entry alive.
  for (std::size_t i = 0; i < m_pending.size(); ++i) {
    const Pending pending = m_pending[i];
    TrackEntry& entry = *pending.entry;
    switch (pending.notice) {
      case Notice::Start:
        entry.e_onStart.Raise(entry);
        if (*alive) e_onStart.Raise(entry);
        break;
      case Notice::Complete:
        entry.e_onComplete.Raise(entry);
        if (*alive) e_onComplete.Raise(entry);
        break;
      case Notice::End:
        entry.e_onEnd.Raise(entry);
        if (*alive) e_onEnd.Raise(entry);
        break;
      case Notice::Event: {
        const EventData& event = m_data->events[static_cast<std::size_t>(pending.event)];
        entry.e_onEvent.Raise(entry, event);
        if (*alive) e_onEvent.Raise(entry, event);
        break;
      }
    }
    // The members are gone by now, so not even m_notifying may be reset.
    if (!*alive) return;
  }
  m_pending.clear();
  m_notifying = false;
}

}  // namespace engine
