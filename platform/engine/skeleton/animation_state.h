#pragma once
// AnimationState: the tracks that play animations on a skeleton. Each track plays one
// entry at a time, with entries queued behind it; higher tracks are applied over lower
// ones, so track 1 can play an attack over the walk of track 0.
//
// Rules of a track:
// - SetAnimation replaces what the track plays now and drops what was queued.
// - AddAnimation queues an entry behind the last one. With a delay above 0 it starts that
//   many seconds after the entry before it started; with 0 or less it starts when the entry
//   before it ends its current round (a looping one) or its one play, plus the delay, and
//   earlier by its own mix time so that the mix ends as the entry before ends. On an empty
//   track it starts at once and waits its delay before its first key.
// - An empty animation keys nothing: with a mix time it fades the track's pose out over
//   that time, revealing the tracks below (or the setup pose). Its name is kEmptyName.
// - An entry with a mix time fades in over it from what the track showed before.
// - Callbacks: start when an entry becomes the track's current one; complete each time it
//   reaches the end of a round (a non-looping entry once; an empty entry when its mix is
//   done); event for each event key passed; end when it stops being the current entry
//   (replaced, cleared or followed by the next queued one). The entry's own events are
//   raised before the state's. They are raised once the state is consistent again, so a
//   handler may set or add animations on any track.
// - A non-looping entry holds its last pose until something replaces it.
// - Tracks 0 to kMaxTracks - 1 exist; an unknown track or animation name logs an error and
//   changes nothing.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/event.h"
#include "platform/engine/skeleton/skeleton.h"

namespace engine {

class AnimationState;

class TrackEntry {
 public:
  const std::string& Name() const { return m_name; }
  bool IsEmptyAnimation() const { return m_animation == nullptr; }
  int TrackIndex() const { return m_track; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool a_loop) { m_loop = a_loop; }
  // Seconds since the entry started (negative while it waits its delay on an empty track).
  float TrackTime() const { return static_cast<float>(m_trackTime); }
  // Restarts the entry at a_seconds (0: from the beginning) without start or end callbacks.
  void SetTrackTime(float a_seconds);
  // The animation's own time now (within one round for looping entries).
  float AnimationTime() const;
  float AnimationDuration() const;
  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float a_scale) { m_timeScale = a_scale > 0.0f ? a_scale : 0.0f; }
  float MixDuration() const { return m_mixDuration; }
  // A non-looping entry that has played to its end.
  bool IsComplete() const;

  Event<TrackEntry&> e_onStart;
  Event<TrackEntry&> e_onComplete;
  Event<TrackEntry&> e_onEnd;
  Event<TrackEntry&, const EventData&> e_onEvent;

 private:
  friend class AnimationState;
  std::string m_name;
  const AnimationData* m_animation = nullptr;
  int m_track = 0;
  bool m_loop = false;
  double m_trackTime = 0.0;
  double m_lastTrackTime = -1.0;  // events at time 0 belong to the first update
  double m_startAfter = 0.0;      // queued entries: track time of the entry before
  float m_timeScale = 1.0f;
  float m_mixDuration = 0.0f;
  float m_mixTime = 0.0f;
  bool m_advanced = false;      // false until the first update after a (re)start
  bool m_completedOnce = false;  // empty and zero-length entries complete once
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  static constexpr int kMaxTracks = 8;
  static constexpr std::string_view kEmptyName = "(empty)";

  explicit AnimationState(std::shared_ptr<const SkeletonData> a_data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  TrackEntryRef SetAnimation(int a_track, std::string_view a_name, bool a_loop);
  TrackEntryRef AddAnimation(int a_track, std::string_view a_name, bool a_loop, float a_delay);
  TrackEntryRef SetEmptyAnimation(int a_track, float a_mixDuration);
  TrackEntryRef AddEmptyAnimation(int a_track, float a_mixDuration, float a_delay);
  // The entry a track plays now, or null.
  TrackEntryRef GetCurrent(int a_track) const;
  // Empties a track (its entry ends); the track keeps showing nothing of its own.
  void ClearTrack(int a_track);
  void ClearTracks();

  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float a_scale) { m_timeScale = a_scale > 0.0f ? a_scale : 0.0f; }

  // Advances every track by a_delta seconds (times the time scales).
  void Update(float a_delta);
  // Poses a_skeleton: bones from the setup pose through every track, slot keys of the
  // current entries. Slot colours not keyed by an animation are left as they are.
  void Apply(Skeleton& a_skeleton) const;

  Event<TrackEntry&> e_onStart;
  Event<TrackEntry&> e_onComplete;
  Event<TrackEntry&> e_onEnd;
  Event<TrackEntry&, const EventData&> e_onEvent;

 private:
  struct Track {
    TrackEntryRef current;
    TrackEntryRef mixingFrom;
    std::deque<TrackEntryRef> queue;
  };
  enum class Notice { Start, Complete, End, Event };
  struct Pending {
    Notice notice;
    TrackEntryRef entry;
    int event = -1;
  };

  bool CheckTrack(int a_track) const;
  TrackEntryRef MakeEntry(int a_track, std::string_view a_name, bool a_loop, bool a_empty);
  TrackEntryRef Queue(int a_track, TrackEntryRef a_entry, float a_delay);
  void SetCurrent(Track& a_track, const TrackEntryRef& a_entry);
  void Advance(TrackEntry& a_entry, double a_delta);
  void NoteProgress(const TrackEntryRef& a_entry);
  void Notify();

  std::shared_ptr<const SkeletonData> m_data;
  std::array<Track, kMaxTracks> m_tracks;
  std::vector<Pending> m_pending;
  bool m_notifying = false;
  float m_timeScale = 1.0f;
  // Cleared when the state ends, so a callback that destroys the state's owner stops the
  // remaining notices instead of reading freed memory.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine
