#pragma once
// TimedEffect: a pooled visual effect that plays for a configured time rather than
// simulating particles. It starts when its object is enabled (a pooled effect taken from
// its pool plays anew), runs on game time at its simulation speed and raises e_onFinished
// once it has played through; disabling it stops it.

#include <limits>

#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"

namespace engine {

class TimedEffect : public Component {
 public:
  // The effect's own length, in seconds at speed 1.
  float Duration() const { return m_duration; }
  void SetDuration(float a_seconds) { m_duration = a_seconds > 0.0f ? a_seconds : 0.0f; }
  // How fast the effect runs: 2 plays it in half the time, 0 holds it still.
  float SimulationSpeed() const { return m_speed; }
  void SetSimulationSpeed(float a_speed) { m_speed = a_speed > 0.0f ? a_speed : 0.0f; }
  // Seconds of game time one play takes: duration over speed; infinite at speed 0.
  float PlayLength() const;

  bool PlaysOnEnable() const { return m_playOnEnable; }
  void SetPlayOnEnable(bool a_play) { m_playOnEnable = a_play; }

  // Plays from the start (also while playing).
  void Play();
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  // The effect's own time in the current play (speed applied).
  float Time() const { return m_time; }

  Event<TimedEffect&> e_onFinished;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  float m_duration = 1.0f;
  float m_speed = 1.0f;
  bool m_playOnEnable = true;
  bool m_playing = false;
  float m_time = 0.0f;
};

}  // namespace engine
