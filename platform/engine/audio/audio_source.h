#pragma once
// AudioSource: a place sound comes from. It plays its own clip (once or looping, one at a
// time: a new Play restarts it) and any number of overlapping one-shots; its volume scales
// all of them, also those already sounding. A disabled or destroyed source falls silent.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/audio/audio_backend.h"
#include "platform/engine/core/component.h"
#include "platform/engine/tween/tween.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
  // Changes the clip; what plays goes on until stopped or played again.
  void SetClip(std::shared_ptr<const AudioClip> a_clip) { m_clip = std::move(a_clip); }
  bool Loop() const { return m_loop; }
  void SetLoop(bool a_loop) { m_loop = a_loop; }
  float Volume() const { return m_volume; }
  // Clamped to [0, 1].
  void SetVolume(float a_volume);

  // Plays the clip from its start; nothing without a clip or while the source is not live.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // The clip started by Play is still sounding.
  bool IsPlaying() const;
  // Plays a clip once over whatever sounds already, at Volume() times a_volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip, float a_volumeScale = 1.0f);
  std::size_t PlayingOneShots() const;

  // Tweens the volume (on real time unless told otherwise by the returned tween).
  Tween FadeVolume(float a_to, float a_duration);

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Shot {
    VoiceId voice = 0;
    float scale = 1.0f;
  };
  bool SameBackend() const;
  void Prune();

  std::shared_ptr<const AudioClip> m_clip;
  bool m_loop = false;
  float m_volume = 1.0f;
  VoiceId m_voice = 0;
  std::vector<Shot> m_shots;
  std::uint64_t m_backend = 0;  // the backend the voices belong to
};

}  // namespace engine
