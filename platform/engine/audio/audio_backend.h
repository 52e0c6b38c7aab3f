#pragma once
// AudioBackend: what plays sound: the mixer of the sound card, or the silent recorder for
// headless runs and tests. Voices are single plays of a clip; a voice id is never reused
// by the same backend, so stale ids are harmless.

#include <cstdint>
#include <string>

namespace engine {

class AudioClip;
using VoiceId = std::uint64_t;  // 0: no voice

class AudioBackend {
 public:
  AudioBackend();
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  // Tells clips made for one backend from another's.
  std::uint64_t Serial() const { return m_serial; }

  // Decodes a clip for playing (kept with the clip); false with the reason in o_error.
  virtual bool Prepare(const AudioClip& a_clip, std::string& o_error) = 0;
  // Starts a voice at a volume in [0, 1]; 0 when it cannot play.
  virtual VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) = 0;
  virtual void Stop(VoiceId a_voice) = 0;
  virtual bool IsPlaying(VoiceId a_voice) const = 0;
  virtual void SetVolume(VoiceId a_voice, float a_volume) = 0;

 private:
  std::uint64_t m_serial;
};

}  // namespace engine
