#pragma once
// SdlMixerBackend: plays clips on the sound card through SDL_mixer, each voice on a mixer
// channel of its own (more channels are opened when all are busy).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_backend.h"

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the sound device; null with the reason in o_error when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& o_error);
  ~SdlMixerBackend() override;

  bool Prepare(const AudioClip& a_clip, std::string& o_error) override;
  VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) override;
  void Stop(VoiceId a_voice) override;
  bool IsPlaying(VoiceId a_voice) const override;
  void SetVolume(VoiceId a_voice, float a_volume) override;

 private:
  SdlMixerBackend() = default;
  int ChannelOf(VoiceId a_voice) const;
  int FreeChannel();

  std::vector<VoiceId> m_owners;  // the voice each channel plays, by channel
  VoiceId m_next = 0;
};

}  // namespace engine
