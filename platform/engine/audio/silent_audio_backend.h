#pragma once
// SilentAudioBackend: plays nothing and records every play (clip, volume, loop, time), for
// headless runs and tests. A voice counts as playing for its clip's length of real time on
// the runtime's clock (looping voices until stopped).

#include <map>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_backend.h"

namespace engine {

struct PlayRecord {
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  double time = 0.0;  // unscaled seconds of the runtime when the play began
  VoiceId voice = 0;
};

class SilentAudioBackend final : public AudioBackend {
 public:
  bool Prepare(const AudioClip& a_clip, std::string& o_error) override;
  VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) override;
  void Stop(VoiceId a_voice) override;
  bool IsPlaying(VoiceId a_voice) const override;
  void SetVolume(VoiceId a_voice, float a_volume) override;

  const std::vector<PlayRecord>& Plays() const { return m_plays; }
  void ClearPlays() { m_plays.clear(); }
  // The volume a voice plays at now; 0 for unknown voices.
  float VolumeOf(VoiceId a_voice) const;
  std::size_t PlayingCount() const;

 private:
  struct Voice {
    double end = 0.0;
    bool loop = false;
    bool stopped = false;
    float volume = 1.0f;
  };
  static double Now();

  std::vector<PlayRecord> m_plays;
  std::map<VoiceId, Voice> m_voices;
  VoiceId m_next = 0;
};

}  // namespace engine
