/*
 * Advances the effect's own clock by scaled frame time until it reaches the duration, then stops
 * and reports the end of the play.
 */
#include "platform/engine/effects/timed_effect.h"

#include "platform/engine/time/time.h"

namespace engine {

float TimedEffect::PlayLength() const {
  if (m_speed <= 0.0f) return std::numeric_limits<float>::infinity();
  return m_duration / m_speed;
}

void TimedEffect::Play() {
  m_time = 0.0f;
  m_playing = true;
}

void TimedEffect::OnEnable() {
  if (m_playOnEnable) Play();
}

void TimedEffect::Update() {
  if (!m_playing) return;
  m_time += Time::DeltaTime() * m_speed;
  // A sum of float steps can land just short of the duration; the slack avoids spending one more
  // frame on it.
  if (m_time + 1e-6f < m_duration) return;
  m_time = m_duration;
  // Cleared before the raise, so a handler may call Play() and the new play stands.
  m_playing = false;
  e_onFinished.Raise(*this);
}

}  // namespace engine
