/*
 * Plays sound effects and background music through three audio sources, the music one looping. A
 * scene's clips are sorted into a table by the id cut from their names; a play request by id then
 * passes a volume check, the lookup and a per-id time gate before the clip starts. The volumes in
 * Prefs are the lasting state, from which the effect and music sources are set, or silenced while
 * sounds are temporarily disabled. A music switch fades out, swaps the clip and fades in, tracked
 * by m_musicSwitch and m_musicSwitchFadingIn.
 */
#include "framework/audio/audio.h"

#include <cmath>
#include <utility>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/time/time.h"
#include "framework/audio/scene_audio.h"
#include "framework/core/random_source.h"

namespace Ferrule {

Audio* Audio::Build(engine::SceneObject* a_parent) {
  Audio* built = nullptr;
  engine::BuildObject(
      "Audio",
      [&built](engine::SceneObject& a_root) {
        auto source = [&a_root](const char* a_name) {
          return engine::SceneObject::Create(a_name, &a_root)->AddComponent<engine::AudioSource>();
        };
        engine::AudioSource* sfx = source("SFX");
        engine::AudioSource* ui = source("UI");
        engine::AudioSource* music = source("Music");
        music->SetLoop(true);
        built = a_root.AddComponent<Audio>();
        built->SetSources(sfx, ui, music);
      },
      a_parent);
  // Null unless the component just built is the one that I() yields, so a caller does not get a
  // second instance.
  return built && Exist() && I() == built ? built : nullptr;
}

void Audio::SetSources(engine::AudioSource* a_sfx, engine::AudioSource* a_ui, engine::AudioSource* a_music) {
  m_sfxSource = a_sfx;
  m_uiSource = a_ui;
  m_musicSource = a_music;
}

// The UI source's volume is not set here; the stored SFX volume reaches UI sounds through the zero
// check in ProcessPlayRequest.
void Audio::Init() {
  m_soundDelayTable.emplace();
  if (engine::AudioSource* sfx = m_sfxSource.Get()) sfx->SetVolume(SFXVolume());
  if (engine::AudioSource* music = m_musicSource.Get()) music->SetVolume(BGMusicVolume());
}

float Audio::SFXVolume() { return engine::Prefs::GetFloat(kSfxVolumeKey, 1.0f); }
float Audio::BGMusicVolume() { return engine::Prefs::GetFloat(kMusicVolumeKey, 1.0f); }
float Audio::LastActiveSFXVolume() { return engine::Prefs::GetFloat(kLastSfxVolumeKey, 1.0f); }
float Audio::LastActiveBGVolume() { return engine::Prefs::GetFloat(kLastMusicVolumeKey, 1.0f); }

engine::AudioSource* Audio::SourceOf(ESFXType a_type) const {
  switch (a_type) {
    case ESFXType::UI:
      return m_uiSource.Get();
    case ESFXType::IN_GAME:
      return m_sfxSource.Get();
  }
  return nullptr;
}

// ---- Playing ----

bool Audio::PlaySound(std::string_view a_sound, int a_index, ESFXType a_type) {
  Audio* audio = Instance();
  return audio && audio->ProcessPlayRequest(a_sound, a_index, a_type);
}

bool Audio::ProcessPlayRequest(std::string_view a_sound, int a_index, ESFXType a_type) {
  if (SFXVolume() == 0.0f || !m_typeClipTable) return false;
  engine::AudioSource* source = SourceOf(a_type);
  if (!source) return false;
  const Clips* clips = ClipsOf(a_sound);
  if (!clips) return false;
  // A negative index asks for a random clip of the id. With an empty list it stays negative and
  // GetSoundByIndex turns it into null.
  if (a_index < 0 && !clips->empty()) {
    const int count = clips->size() > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(clips->size());
    a_index = RandomSource::Default().RangeInt(0, count);
  }
  const Clip clip = GetSoundByIndex(clips, a_index);
  if (!clip || !IsSoundDelayPassed(a_sound, *clip)) return false;
  // Recorded after the last check, so refused requests do not push the gate further out.
  UpdateSoundDelayTable(a_sound);
  source->PlayOneShot(clip);
  return true;
}

// Skips the id table, the time gate and the check for a stored volume of 0; loudness rests on the
// source's volume.
void Audio::PlaySound(const Clip& a_clip) {
  Audio* audio = Instance();
  if (!audio || !a_clip) return;
  if (engine::AudioSource* sfx = audio->m_sfxSource.Get()) sfx->PlayOneShot(a_clip);
}

void Audio::PlaySoundWithDelay(std::string a_soundId, int a_index, float a_delayInSeconds) {
  if (Audio* audio = Instance()) audio->StartRoutine(audio->DelayedPlayRoutine(std::move(a_soundId), a_index, a_delayInSeconds));
}

// The id is taken by value because the routine outlives the call that started it, and a view could
// dangle during the wait. PlaySound then applies its checks as things stand after the wait.
engine::Routine Audio::DelayedPlayRoutine(std::string a_soundId, int a_index, float a_delayInSeconds) {
  co_await engine::WaitForSeconds(a_delayInSeconds);
  PlaySound(a_soundId, a_index, ESFXType::IN_GAME);
}

bool Audio::IsSoundDelayPassed(std::string_view a_sound, const engine::AudioClip& a_clip) const {
  if (!m_soundDelayTable) return true;
  const auto last = m_soundDelayTable->find(a_sound);
  if (last == m_soundDelayTable->end()) return true;
  const double gate = m_globalSoundDelay > 0.0f ? static_cast<double>(m_globalSoundDelay) : a_clip.Length();
  // The clips of one id share the gate, and it must be passed strictly: with no global delay and a
  // 2 s clip last played at 10, a request at 12 is refused and one just after goes through.
  // Unscaled time keeps it independent of the game's time scale.
  return last->second + gate < engine::Time::UnscaledTimeD();
}

void Audio::UpdateSoundDelayTable(std::string_view a_sound) {
  if (!m_soundDelayTable) {
    engine::Log::Error("[ERROR] SoundManager Error! SoundDelayTable is nt initilized!", this);
    return;
  }
  const double now = engine::Time::UnscaledTimeD();
  // emplace does not overwrite, so an existing time has to be set through the iterator.
  if (const auto it = m_soundDelayTable->find(a_sound); it != m_soundDelayTable->end()) {
    it->second = now;
  } else {
    m_soundDelayTable->emplace(std::string(a_sound), now);
  }
}

Audio::Clip Audio::GetSoundByIndex(const Clips* a_audioClips, int a_index) {
  if (!a_audioClips || a_index < 0 || static_cast<std::size_t>(a_index) >= a_audioClips->size()) return nullptr;
  return (*a_audioClips)[static_cast<std::size_t>(a_index)];
}

const Audio::Clips* Audio::ClipsOf(std::string_view a_sound) const {
  if (!m_typeClipTable) return nullptr;
  const auto it = m_typeClipTable->find(a_sound);
  return it == m_typeClipTable->end() ? nullptr : &it->second;
}

// ---- Scene registration ----

std::optional<std::string> Audio::ParseSoundName(std::string_view a_name) {
  constexpr std::string_view kPrefix = "S_";
  if (!a_name.starts_with(kPrefix)) return std::nullopt;
  const std::string_view rest = a_name.substr(kPrefix.size());
  if (rest.empty()) return std::nullopt;
  // S_Hit_01 and S_Hit both give Hit and so land under one id. An underscore right after the
  // prefix is not a cut: S__01 gives _01 rather than an empty id.
  const std::size_t cut = rest.find('_');
  if (cut == std::string_view::npos || cut == 0) return std::string(rest);
  return std::string(rest.substr(0, cut));
}

void Audio::AddSoundToTheTable(const std::string& a_soundUid, Clip a_clipToAdd) {
  if (!m_typeClipTable) m_typeClipTable.emplace();
  (*m_typeClipTable)[a_soundUid].push_back(std::move(a_clipToAdd));
}

void Audio::InitSoundTableForScene(const SceneAudio* a_scene) {
  Audio* audio = Instance();
  if (!audio) return;
  // Both tables are replaced before a_scene is checked, so the previous scene's sounds and times
  // go even when a_scene is null.
  audio->m_typeClipTable.emplace();
  audio->m_soundDelayTable.emplace();
  if (!a_scene) {
    engine::Log::Error("Unable to load sounds for Current Scene! " + engine::Runtime::Current().Scenes().Active().Name(),
                       audio);
    return;
  }
  if (a_scene->allClips.empty()) {
    engine::Log::Error("Audio doesn't have any sounds!", a_scene);
  } else {
    for (const Clip& clip : a_scene->allClips) {
      if (!clip) continue;
      if (std::optional<std::string> id = ParseSoundName(clip->Name())) {
        audio->AddSoundToTheTable(*id, clip);
      } else {
        engine::Log::Error("SceneAudio has a null audio file!", a_scene);
      }
    }
  }
  // Done before the music is started below; a null bgMusic leaves the present clip in place.
  SetBGMusic(a_scene->bgMusic);
  if (engine::AudioSource* music = audio->m_musicSource.Get()) {
    // The music starts even at volume 0, silently, so that raising the volume brings it in.
    if (a_scene->setBGMusicOnStart) {
      music->Play();
    } else {
      music->Stop();
    }
  }
}

// ---- Volumes ----

void Audio::SetSFXVolume(float a_value) {
  Audio* audio = Instance();
  if (!audio) return;
  // Stored even while sounds are disabled; TemporaryDisableSounds(false) then brings the new value
  // to the source.
  engine::Prefs::SetFloat(kSfxVolumeKey, a_value);
  engine::AudioSource* sfx = audio->m_sfxSource.Get();
  if (sfx && !audio->m_soundsDisabled) sfx->SetVolume(a_value);
}

void Audio::SetMusicVolume(float a_value) {
  Audio* audio = Instance();
  if (!audio) return;
  engine::Prefs::SetFloat(kMusicVolumeKey, a_value);
  engine::AudioSource* music = audio->m_musicSource.Get();
  if (!music) return;
  if (!audio->m_soundsDisabled) audio->ApplyMusicVolume(a_value);
  // Covers music that was held back earlier: PlayBGMusic does not start it at volume 0, so raising
  // the volume has to.
  if (a_value > 0.0f && !music->IsPlaying()) music->Play();
}

void Audio::ToggleSFXMute(bool a_mute) {
  if (!Exist()) return;
  if (a_mute) {
    // Muting what is already silent must not make silence the volume to come back to.
    if (const float current = SFXVolume(); current != 0.0f) engine::Prefs::SetFloat(kLastSfxVolumeKey, current);
    SetSFXVolume(0.0f);
  } else {
    // With 0.6 stored, muting twice saves 0.6 once, since the second call sees 0, and unmuting
    // returns to 0.6.
    SetSFXVolume(LastActiveSFXVolume());
  }
}

void Audio::ToggleMusicMute(bool a_mute) {
  if (!Exist()) return;
  if (a_mute) {
    if (const float current = BGMusicVolume(); current != 0.0f) engine::Prefs::SetFloat(kLastMusicVolumeKey, current);
    SetMusicVolume(0.0f);
  } else {
    SetMusicVolume(LastActiveBGVolume());
  }
}

void Audio::TemporaryDisableSounds(bool a_disable) {
  Audio* audio = Instance();
  if (!audio) return;
  // MusicTarget reads this later: a switch whose fade-out is under way then fades in to 0 instead
  // of the stored volume.
  audio->m_soundsDisabled = a_disable;
  // Enabling brings back the stored volumes, not full volume.
  if (engine::AudioSource* sfx = audio->m_sfxSource.Get(); sfx && SFXVolume() != 0.0f) {
    sfx->SetVolume(a_disable ? 0.0f : SFXVolume());
  }
  if (audio->m_musicSource && BGMusicVolume() != 0.0f) audio->ApplyMusicVolume(a_disable ? 0.0f : BGMusicVolume());
}

float Audio::MusicTarget() const { return m_soundsDisabled ? 0.0f : BGMusicVolume(); }

void Audio::ApplyMusicVolume(float a_volume) {
  // A running fade-in would overwrite the volume set here, so it is ended. A fade-out is left
  // alone: its completion swaps the clip and reads the target volume afresh.
  if (m_musicSwitchFadingIn) {
    m_musicSwitch.Kill();
    m_musicSwitchFadingIn = false;
  }
  if (engine::AudioSource* music = m_musicSource.Get()) music->SetVolume(a_volume);
}

// ---- Music ----

void Audio::SetBGMusic(const Clip& a_music) {
  Audio* audio = Instance();
  if (!audio || !a_music) return;
  if (engine::AudioSource* music = audio->m_musicSource.Get()) music->SetClip(a_music);
}

void Audio::PlayBGMusic(bool a_play) {
  Audio* audio = Instance();
  engine::AudioSource* music = audio ? audio->m_musicSource.Get() : nullptr;
  if (!music || !music->Clip()) return;
  if (!a_play) {
    music->Stop();
  } else if (BGMusicVolume() != 0.0f) {
    music->Play();
  }
}

void Audio::SwitchBGMusic(const Clip& a_music, float a_fadeOutTime) {
  // Written as a negation so that NaN is refused too. For such a time nothing changes, not even
  // the clip.
  if (!(a_fadeOutTime > 0.0f)) return;
  Audio* audio = Instance();
  if (!audio) return;
  engine::AudioSource* music = audio->m_musicSource.Get();
  if (music && a_music && a_music != music->Clip()) {
    audio->StartMusicSwitch(a_music, a_fadeOutTime);
  } else {
    SetBGMusic(a_music);
  }
}

void Audio::StartMusicSwitch(const Clip& a_music, float a_fadeOutTime) {
  engine::AudioSource* music = m_musicSource.Get();
  // Ends an earlier switch in either phase, so that two fades do not drive one volume.
  m_musicSwitch.Kill();
  m_musicSwitchFadingIn = false;
  const float half = a_fadeOutTime / 2.0f;
  // The callbacks run later, when either object may be gone, so they hold Refs and check what Get
  // returns.
  const engine::Ref<Audio> self(this);
  const engine::Ref<engine::AudioSource> source(music);
  // The volume to come back to is read when the fade-in begins, so that a switch that
  // interrupts another, or a volume set meanwhile, never leaves the music half faded.
  m_musicSwitch = music->FadeVolume(0.0f, half).OnComplete([self, source, a_music, half] {
    Audio* audio = self.Get();
    engine::AudioSource* target = source.Get();
    if (!audio || !target) return;
    target->SetClip(a_music);
    target->Play();
    // Marks the phase that ApplyMusicVolume may cut short; from here on m_musicSwitch holds the
    // fade-in.
    audio->m_musicSwitchFadingIn = true;
    audio->m_musicSwitch = target->FadeVolume(audio->MusicTarget(), half).OnComplete([self] {
      if (Audio* done = self.Get()) done->m_musicSwitchFadingIn = false;
    });
  });
}

}  // namespace Ferrule
