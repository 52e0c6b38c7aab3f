/*
 * Plays a clip voice and a list of one-shot voices on whichever backend is current. The source
 * keeps voice ids, not voices, and they have a meaning just for the backend whose serial is in
 * m_backend. Methods that change the sound call Prune first, which drops ids of a replaced backend
 * and one-shots that ended; the const queries compare serials instead.
 */
#include "platform/engine/audio/audio_source.h"

#include <algorithm>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/tween/tweens.h"

namespace engine {

bool AudioSource::SameBackend() const { return m_backend == AudioDevice::Backend().Serial(); }

void AudioSource::Prune() {
  // A new backend may hand out the same ids again, so a stale one could name someone else's voice.
  if (!SameBackend()) {
    // Voices of a backend that was replaced are gone with it.
    m_voice = 0;
    m_shots.clear();
    m_backend = AudioDevice::Backend().Serial();
    return;
  }
  AudioBackend& backend = AudioDevice::Backend();
  std::erase_if(m_shots, [&](const Shot& a_shot) { return !backend.IsPlaying(a_shot.voice); });
}

void AudioSource::SetVolume(float a_volume) {
  m_volume = std::clamp(a_volume, 0.0f, 1.0f);
  Prune();
  AudioBackend& backend = AudioDevice::Backend();
  if (m_voice) backend.SetVolume(m_voice, m_volume);
  // The scale is kept per shot so the product can be redone: a 0.5 shot goes from 0.25 to 0.5 when
  // the volume rises from 0.5 to 1.
  for (const Shot& shot : m_shots) backend.SetVolume(shot.voice, m_volume * shot.scale);
}

void AudioSource::Play() {
  if (!m_clip || !IsActiveAndEnabled()) return;
  Prune();
  AudioBackend& backend = AudioDevice::Backend();
  if (m_voice) backend.Stop(m_voice);
  m_voice = backend.Play(*m_clip, m_volume, m_loop);
}

void AudioSource::Stop() {
  Prune();
  AudioBackend& backend = AudioDevice::Backend();
  if (m_voice) backend.Stop(m_voice);
  m_voice = 0;
  for (const Shot& shot : m_shots) backend.Stop(shot.voice);
  m_shots.clear();
}

bool AudioSource::IsPlaying() const { return m_voice != 0 && SameBackend() && AudioDevice::Backend().IsPlaying(m_voice); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip, float a_volumeScale) {
  if (!a_clip || !IsActiveAndEnabled()) return;
  Prune();
  const float scale = std::clamp(a_volumeScale, 0.0f, 1.0f);
  const VoiceId voice = AudioDevice::Backend().Play(*a_clip, m_volume * scale, false);
  // A voice of 0 means the backend could not start it, so there is nothing to track.
  if (voice) m_shots.push_back({voice, scale});
}

std::size_t AudioSource::PlayingOneShots() const {
  if (!SameBackend()) return 0;
  const AudioBackend& backend = AudioDevice::Backend();
  return static_cast<std::size_t>(std::count_if(m_shots.begin(), m_shots.end(), [&](const Shot& a_shot) { return backend.IsPlaying(a_shot.voice); }));
}

Tween AudioSource::FadeVolume(float a_to, float a_duration) {
  // Each step goes through SetVolume, not straight to m_volume, so voices already sounding follow
  // the fade.
  return Tweens::To(this, [this] { return m_volume; }, [this](float a_v) { SetVolume(a_v); }, a_to, a_duration)
      .SetEase(Ease::Linear)
      .SetUnscaled();
}

}  // namespace engine
