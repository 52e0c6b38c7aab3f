#pragma once
// Audio: the sound manager of the main scene. Sounds are asked for by id ("Merge", "Click");
// the scene's SceneAudio registers the clips of each id (a clip named "S_" + id, optionally
// followed by "_" and a variant). The manager plays them as one-shots on two shared
// sources (in-game and interface effects), runs the scene's music on a third, and keeps the
// effect and music volumes as plain float preferences.
//
// Rules callers rely on:
// - Every static operation does nothing (or returns false) while no manager exists, and a
//   request for an id is refused while the stored effect volume is 0, for interface
//   sounds too.
// - One id plays at most once per gate (0.1 s of unscaled time unless set otherwise; 0 or
//   less: the length of the clip played), shared by both sources and all variants.
// - Muting remembers the volume to restore; muting what is already silent keeps the
//   remembered one. Volumes set while sounds are temporarily disabled take effect only
//   when they are enabled again.
// - The three sources are set before the manager comes into being (build its object with
//   engine::BuildObject, or use Build); a missing source makes its requests fail quietly.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/tween/tween.h"
#include "framework/core/manager.h"
#include "framework/events/string_hash.h"

namespace Ferrule {

class SceneAudio;

class Audio : public AManager<Audio> {
 public:
  enum class ESFXType { UI = 0, IN_GAME = 1 };
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Clips = std::vector<Clip>;

  static constexpr std::string_view kSfxVolumeKey = "SOUND_VOLUME";
  static constexpr std::string_view kMusicVolumeKey = "BG_MUSIC_VOLUME";
  static constexpr std::string_view kLastSfxVolumeKey = "LastActiveSFXVolume";
  static constexpr std::string_view kLastMusicVolumeKey = "LastActiveBGVolume";

  // A manager on a new object (under a_parent, else at the top level) with its three sources
  // as children; the music source loops.
  static Audio* Build(engine::SceneObject* a_parent = nullptr);

  // Scene settings; set them before the manager comes into being.
  void SetSources(engine::AudioSource* a_sfx, engine::AudioSource* a_ui, engine::AudioSource* a_music);
  void SetGlobalSoundDelay(float a_seconds) { m_globalSoundDelay = a_seconds; }
  engine::AudioSource* SfxSource() const { return m_sfxSource.Get(); }
  engine::AudioSource* UiSource() const { return m_uiSource.Get(); }
  engine::AudioSource* MusicSource() const { return m_musicSource.Get(); }

  // Plays one variant of a sound id (a_index below 0: a random one) on the source of a_type;
  // true when a clip was played.
  static bool PlaySound(std::string_view a_sound, int a_index = -1, ESFXType a_type = ESFXType::IN_GAME);
  // Plays a clip once on the in-game source, without gate or volume check.
  static void PlaySound(const Clip& a_clip);
  // After a_delayInSeconds of game time, PlaySound(a_soundId, a_index, IN_GAME).
  static void PlaySoundWithDelay(std::string a_soundId, int a_index, float a_delayInSeconds);

  static void SetSFXVolume(float a_value);
  // Also starts the music when the volume is above 0 and it is not playing.
  static void SetMusicVolume(float a_value);
  static void ToggleSFXMute(bool a_mute);
  static void ToggleMusicMute(bool a_mute);
  // Silences the effects and the music without touching the stored volumes (while an ad
  // plays), and brings the stored volumes back afterwards.
  static void TemporaryDisableSounds(bool a_disable);

  // A clip becomes the music source's clip (a null one is ignored); its play state stays.
  static void SetBGMusic(const Clip& a_music);
  static void PlayBGMusic(bool a_play);
  // Fades the music out over half of a_fadeOutTime, switches to a_music and fades in to the
  // stored music volume over the other half. A switch started during another replaces it.
  static void SwitchBGMusic(const Clip& a_music, float a_fadeOutTime);

  // Registers a scene's clips and music, replacing what an earlier scene registered.
  static void InitSoundTableForScene(const SceneAudio* a_scene);
  // The clip at a_index, or null for a missing list or an index outside it.
  static Clip GetSoundByIndex(const Clips* a_audioClips, int a_index);

  // The stored settings (default 1 each).
  static float SFXVolume();
  static float BGMusicVolume();
  static float LastActiveSFXVolume();
  static float LastActiveBGVolume();
  static bool IsMuted() { return SFXVolume() == 0.0f; }
  static bool IsMusicMuted() { return BGMusicVolume() == 0.0f; }

  // The sound id of a clip name: "S_Merge_2" gives "Merge", "S__x" gives "_x"; none for a
  // name without the "S_" prefix or with nothing after it.
  static std::optional<std::string> ParseSoundName(std::string_view a_name);
  void AddSoundToTheTable(const std::string& a_soundUid, Clip a_clipToAdd);
  bool ProcessPlayRequest(std::string_view a_sound, int a_index, ESFXType a_type);
  bool IsSoundDelayPassed(std::string_view a_sound, const engine::AudioClip& a_clip) const;
  void UpdateSoundDelayTable(std::string_view a_sound);

  // The clips registered for an id, or null.
  const Clips* ClipsOf(std::string_view a_sound) const;

 protected:
  void Init() override;

 private:
  using ClipTable = std::map<std::string, Clips, std::less<>>;
  using DelayTable = std::map<std::string, double, std::less<>>;

  static Audio* Instance() { return Exist() ? I() : nullptr; }
  engine::AudioSource* SourceOf(ESFXType a_type) const;
  // The music volume to come back to: the stored one, or 0 while sounds are disabled.
  float MusicTarget() const;
  // Sets the music source's volume, ending a fade-in that would overwrite it.
  void ApplyMusicVolume(float a_volume);
  void StartMusicSwitch(const Clip& a_music, float a_fadeOutTime);
  engine::Routine DelayedPlayRoutine(std::string a_soundId, int a_index, float a_delayInSeconds);

  float m_globalSoundDelay = 0.1f;
  engine::Ref<engine::AudioSource> m_sfxSource;
  engine::Ref<engine::AudioSource> m_uiSource;
  engine::Ref<engine::AudioSource> m_musicSource;
  std::optional<ClipTable> m_typeClipTable;
  std::optional<DelayTable> m_soundDelayTable;

  bool m_soundsDisabled = false;
  engine::Tween m_musicSwitch;
  bool m_musicSwitchFadingIn = false;
};

}  // namespace Ferrule
