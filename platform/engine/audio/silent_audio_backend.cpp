/*
 * Keeps a log of plays and a map of voices with the time each one ends. No timer runs; whether a
 * voice sounds is worked out on demand by comparing its end with the runtime's unscaled clock.
 * Stop marks a voice, and the next Play sweeps out marked and ended ones, while the log stays
 * until ClearPlays.
 */
#include "platform/engine/audio/silent_audio_backend.h"

#include <algorithm>
#include <memory>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/core/runtime.h"

namespace engine {

// Without a runtime the time stays 0, so a clip of some length does not end by itself.
double SilentAudioBackend::Now() { return Runtime::Exists() ? Runtime::Current().Clock().unscaledTotal : 0.0; }

bool SilentAudioBackend::Prepare(const AudioClip& a_clip, std::string& /*o_error*/) {
  a_clip.SetNative(Serial(), std::make_shared<int>(0));
  return true;
}

VoiceId SilentAudioBackend::Play(const AudioClip& a_clip, float a_volume, bool a_loop) {
  const double now = Now();
  // Forget voices that ended long ago, so endless sessions keep a small table.
  std::erase_if(m_voices, [now](const auto& a_entry) { return a_entry.second.stopped || (!a_entry.second.loop && a_entry.second.end < now); });
  const VoiceId voice = ++m_next;
  const float volume = std::clamp(a_volume, 0.0f, 1.0f);
  m_voices[voice] = {now + a_clip.Length(), a_loop, false, volume};
  m_plays.push_back({a_clip.Name(), volume, a_loop, now, voice});
  return voice;
}

void SilentAudioBackend::Stop(VoiceId a_voice) {
  if (const auto it = m_voices.find(a_voice); it != m_voices.end()) it->second.stopped = true;
}

bool SilentAudioBackend::IsPlaying(VoiceId a_voice) const {
  const auto it = m_voices.find(a_voice);
  if (it == m_voices.end() || it->second.stopped) return false;
  // The end itself is excluded: a 0.5 s clip begun at 0.15 s counts as over at 0.65 s.
  return it->second.loop || Now() < it->second.end;
}

void SilentAudioBackend::SetVolume(VoiceId a_voice, float a_volume) {
  if (const auto it = m_voices.find(a_voice); it != m_voices.end()) it->second.volume = std::clamp(a_volume, 0.0f, 1.0f);
}

float SilentAudioBackend::VolumeOf(VoiceId a_voice) const {
  const auto it = m_voices.find(a_voice);
  return it == m_voices.end() ? 0.0f : it->second.volume;
}

std::size_t SilentAudioBackend::PlayingCount() const {
  std::size_t count = 0;
  // The size of the map would count too many, as ended and stopped voices wait there for the next
  // Play.
  for (const auto& [voice, state] : m_voices) count += IsPlaying(voice) ? 1 : 0;
  return count;
}

}  // namespace engine
