/*
 * Drives the sound manager through its static calls and reads the results from a silent backend's
 * play record, the volumes of the sources and an in-memory preference store. The fixture builds a
 * manager before each test; most tests then register clips through a SceneAudio, which needs one
 * frame to start. Gates, delays and fades are crossed by advancing frames, so the steps between
 * two requests are part of what is tested.
 */
#include "framework/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"
#include "framework/audio/scene_audio.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The 0.2 s default is longer than the manager's 0.1 s gate, so a clip may be asked for again
// before it has run its length. The length itself gates only in the test that sets the delay to 0.
Audio::Clip MakeClip(const std::string& a_name, double a_length = 0.2) {
  return std::make_shared<engine::AudioClip>(a_name, "", a_length);
}

class AudioTest : public engine::testing::RuntimeTest {
 protected:
  AudioTest() {
    engine::AudioDevice::Install(nullptr);
    m_silent = engine::AudioDevice::Silent();
    m_audio = Audio::Build();
  }

  // The fields are filled before the frame because OnStart hands them over then. A second call
  // adds another SceneAudio, whose clips and music replace those of the first.
  SceneAudio* Register(Audio::Clips a_clips, Audio::Clip a_music = nullptr, bool a_playMusic = true) {
    SceneAudio* scene = engine::SceneObject::Create("SceneAudio")->AddComponent<SceneAudio>();
    scene->allClips = std::move(a_clips);
    scene->bgMusic = std::move(a_music);
    scene->setBGMusicOnStart = a_playMusic;
    Frame();  // it registers when it starts
    return scene;
  }

  // Lists clip names in play order. Nothing here clears the record, so a later expectation must
  // repeat the earlier plays.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const engine::PlayRecord& play : m_silent->Plays()) names.push_back(play.clip);
    return names;
  }

  // Constructed before the constructor body runs, so the manager built there already reads its
  // volumes from this store.
  engine::testing::MemoryPrefsScope m_prefs;
  engine::SilentAudioBackend* m_silent = nullptr;
  Audio* m_audio = nullptr;
};

TEST_F(AudioTest, OneIdPlaysOncePerGateOfUnscaledTime) {
  Register({MakeClip("S_Merge"), MakeClip("S_Click")});
  EXPECT_TRUE(Audio::PlaySound("Merge"));
  Frame(0.05);
  EXPECT_FALSE(Audio::PlaySound("Merge")) << "0.05 s later";
  EXPECT_FALSE(Audio::PlaySound("Merge", 0, Audio::ESFXType::UI)) << "the gate is shared by both sources";
  EXPECT_TRUE(Audio::PlaySound("Click")) << "another id has its own gate";
  engine::Time::SetTimeScale(0.0f);
  // Merge played at 0 s and was refused at 0.05 s; it is now 0.11 s, past the 0.1 s gate. It plays
  // only because the refusals did not restart the gate: counted from them, just 0.06 s have
  // passed.
  Frame(0.06);
  EXPECT_TRUE(Audio::PlaySound("Merge")) << "the gate counts real time while the game is paused";
  EXPECT_THAT(Played(), ElementsAre("S_Merge", "S_Click", "S_Merge"));
}

TEST_F(AudioTest, WithoutGateTheClipLengthGates) {
  // A delay of 0 does not switch gating off but hands it to the clip's 1.2 s: refused at 1.2 s,
  // allowed at 1.21 s.
  m_audio->SetGlobalSoundDelay(0.0f);
  Register({MakeClip("S_Long", 1.2)});
  EXPECT_TRUE(Audio::PlaySound("Long"));
  Frame(1.2);
  EXPECT_FALSE(Audio::PlaySound("Long")) << "exactly the clip's length is not more than it";
  Frame(0.01);
  EXPECT_TRUE(Audio::PlaySound("Long"));
}

TEST_F(AudioTest, VariantsAreClipsNamedAfterTheId) {
  struct Case {
    const char* name;
    std::optional<std::string> id;
  };
  // The id ends at the first underscore after the prefix, so "S_Big_Boom_3" gives "Big" and not
  // "Big_Boom". An underscore right after the prefix belongs to the id, since cutting there would
  // leave it empty.
  const Case cases[] = {
      {"S_Merge", "Merge"}, {"S_Merge_2", "Merge"}, {"S_Big_Boom_3", "Big"}, {"S__x", "_x"},
      {"S_", std::nullopt}, {"Step", std::nullopt}, {"s_Step", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Audio::ParseSoundName(c.name), c.id) << c.name;

  // Of five entries the null one is reported and skipped, and "Step" lacks the prefix, which
  // leaves three variants at indexes 0 to 2 in list order.
  Register({MakeClip("S_Step"), nullptr, MakeClip("Step"), MakeClip("S_Step_1"), MakeClip("S_Step_2")});
  EXPECT_THAT(m_log.Errors(), ElementsAre("SceneAudio has a null audio file!"));
  ASSERT_NE(m_audio->ClipsOf("Step"), nullptr);
  EXPECT_EQ(m_audio->ClipsOf("Step")->size(), 3u);

  EXPECT_FALSE(Audio::PlaySound("Step", 3)) << "no fourth variant";
  // Succeeds in the same frame as the refused index 3, so a request without a clip must not close
  // the gate.
  EXPECT_TRUE(Audio::PlaySound("Step", 1));
  EXPECT_THAT(Played(), ElementsAre("S_Step_1"));
  EXPECT_FALSE(Audio::PlaySound("Unknown"));
  Frame(0.2);
  // The variant is random here, so only the common start of the name can be checked.
  EXPECT_TRUE(Audio::PlaySound("Step"));
  EXPECT_THAT(Played().back(), ::testing::StartsWith("S_Step"));
}

TEST_F(AudioTest, SilencedEffectsRefuseEveryRequest) {
  Register({MakeClip("S_Click")});
  Audio::SetSFXVolume(0.0f);
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_FALSE(Audio::PlaySound("Click", 0, Audio::ESFXType::UI)) << "interface sounds too";
  EXPECT_FALSE(Audio::PlaySound("Click", 0, Audio::ESFXType::IN_GAME));
  EXPECT_THAT(Played(), IsEmpty());

  Audio::SetSFXVolume(0.5f);
  // No frame is needed first, as requests refused for silence leave the gate open.
  EXPECT_TRUE(Audio::PlaySound("Click", 0, Audio::ESFXType::UI));
  EXPECT_FLOAT_EQ(m_silent->Plays().back().volume, 1.0f) << "the interface source keeps its own volume";
  // The interface play closed the gate of "Click" for the in-game source too; 0.2 s reopens it.
  Frame(0.2);
  EXPECT_TRUE(Audio::PlaySound("Click"));
  EXPECT_FLOAT_EQ(m_silent->Plays().back().volume, 0.5f);
}

TEST_F(AudioTest, MuteRestoresTheLastAudibleVolume) {
  Audio::SetSFXVolume(0.8f);
  Audio::SetMusicVolume(0.6f);
  // The second pass mutes at a stored volume of 0; remembering that value would make unmuting
  // return 0 instead of 0.8 and 0.6.
  for (int twice = 0; twice < 2; ++twice) {
    Audio::ToggleSFXMute(true);
    Audio::ToggleMusicMute(true);
  }
  EXPECT_FLOAT_EQ(Audio::SFXVolume(), 0.0f);
  EXPECT_FLOAT_EQ(m_audio->SfxSource()->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(m_audio->MusicSource()->Volume(), 0.0f);
  Audio::ToggleSFXMute(false);
  Audio::ToggleMusicMute(false);
  EXPECT_FLOAT_EQ(Audio::SFXVolume(), 0.8f) << "muting twice must not remember silence";
  EXPECT_FLOAT_EQ(Audio::BGMusicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(m_audio->SfxSource()->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(m_audio->MusicSource()->Volume(), 0.6f);
}

TEST_F(AudioTest, TemporaryDisableBringsBackTheStoredVolumes) {
  Audio::SetSFXVolume(0.6f);
  Audio::SetMusicVolume(0.5f);
  Audio::TemporaryDisableSounds(true);
  EXPECT_FLOAT_EQ(m_audio->SfxSource()->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(m_audio->MusicSource()->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(Audio::SFXVolume(), 0.6f) << "the settings are not touched";
  // Only the stored value changes, from 0.6 to 0.4. Enabling reads it afresh, so the source comes
  // back at 0.4 and not at the volume it had when disabled.
  Audio::SetSFXVolume(0.4f);
  EXPECT_FLOAT_EQ(m_audio->SfxSource()->Volume(), 0.0f) << "a volume set meanwhile waits";
  Audio::TemporaryDisableSounds(false);
  EXPECT_FLOAT_EQ(m_audio->SfxSource()->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(m_audio->MusicSource()->Volume(), 0.5f) << "not full volume";
}

TEST_F(AudioTest, StoredVolumesApplyWhenTheManagerStarts) {
  // The fixture's manager took its volumes when it was built, so it has to go before the
  // preferences are written. From here m_audio is stale and the pointer from Build is used.
  Audio::DestroyInstance(true);
  engine::Prefs::SetFloat(Audio::kSfxVolumeKey, 0.3f);
  engine::Prefs::SetFloat(Audio::kMusicVolumeKey, 0.2f);
  Audio* audio = Audio::Build();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->SfxSource()->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->MusicSource()->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio->UiSource()->Volume(), 1.0f);
}

TEST_F(AudioTest, MusicVolumeStartsButNeverStopsTheMusic) {
  const Audio::Clip song = MakeClip("Music_Main", 19.2);
  // With the last argument false the song becomes the source's clip but is not started, which
  // leaves the start to SetMusicVolume.
  Register({MakeClip("S_Click")}, song, false);
  engine::AudioSource* music = m_audio->MusicSource();
  EXPECT_EQ(music->Clip(), song);
  EXPECT_FALSE(music->IsPlaying());
  Audio::SetMusicVolume(0.5f);
  EXPECT_TRUE(music->IsPlaying());
  Audio::SetMusicVolume(0.0f);
  EXPECT_TRUE(music->IsPlaying()) << "silenced, not stopped";
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  // The music still runs silently at this point, so it must be stopped first; otherwise the
  // refused start could not be told from music that never stopped.
  Audio::PlayBGMusic(false);
  Audio::PlayBGMusic(true);
  EXPECT_FALSE(music->IsPlaying()) << "no play at a stored volume of 0";

  Register({MakeClip("S_Click")}, MakeClip("Music_Other", 10.0), true);
  EXPECT_TRUE(music->IsPlaying()) << "a scene's music starts even at volume 0";
  EXPECT_EQ(music->Clip()->Name(), "Music_Other");
}

TEST_F(AudioTest, MusicSwitchFadesBackToTheStoredVolume) {
  const Audio::Clip first = MakeClip("Music_A", 60.0);
  Register({MakeClip("S_Click")}, first);
  Audio::SetMusicVolume(0.8f);
  engine::AudioSource* music = m_audio->MusicSource();

  Audio::SwitchBGMusic(MakeClip("Music_B", 60.0), 0.0f);
  Audio::SwitchBGMusic(first, 1.0f);
  // One second covers the whole fade the second call asked for, so a switch wrongly begun would
  // show in the clip or the volume.
  runtime().RunFor(1.0, 0.05);
  EXPECT_EQ(music->Clip(), first) << "a switch to the clip already set, or without fade time, does nothing";
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f);

  // Two seconds mean one second of fading out from 0.8, so 0.5 s later the volume is partway down
  // and the clip has not changed yet.
  Audio::SwitchBGMusic(MakeClip("Music_B", 60.0), 2.0f);
  runtime().RunFor(0.5, 0.05);
  EXPECT_LT(music->Volume(), 0.6f) << "fading out";
  Audio::SwitchBGMusic(MakeClip("Music_C", 60.0), 1.0f);  // a switch in the middle of a fade
  // The new switch fades out for 0.5 s, so at 0.6 s its clip is set and the fade-in is under way.
  // The replaced switch would have set Music_B in this same span, 1 s after its start.
  runtime().RunFor(0.6, 0.05);
  EXPECT_EQ(music->Clip()->Name(), "Music_C");
  EXPECT_TRUE(music->IsPlaying());
  runtime().RunFor(1.0, 0.05);
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f) << "not the half-faded volume the second switch began at";
  EXPECT_EQ(music->Clip()->Name(), "Music_C") << "the interrupted switch never sets its clip";
}

TEST_F(AudioTest, DelayedPlayWaitsGameTime) {
  Register({MakeClip("S_Upgrade")});
  Audio::PlaySoundWithDelay("Upgrade", 0, 0.5f);
  // The checks fall at 0.4 s and 0.6 s, either side of the 0.5 s delay, so neither depends on what
  // happens exactly at 0.5 s.
  runtime().RunFor(0.4, 0.1);
  EXPECT_THAT(Played(), IsEmpty());
  runtime().RunFor(0.2, 0.1);
  EXPECT_THAT(Played(), ElementsAre("S_Upgrade"));
}

TEST_F(AudioTest, RegistrationErrorsAndNoManager) {
  EXPECT_FALSE(Audio::PlaySound("Click")) << "nothing is registered before the scene's sounds start";
  // An empty list and a null scene log different errors, and the expectation below fixes their
  // order.
  Register({});
  Audio::InitSoundTableForScene(nullptr);
  EXPECT_THAT(m_log.Errors(), ElementsAre("Audio doesn't have any sounds!",
                                          "Unable to load sounds for Current Scene! " +
                                              runtime().Scenes().Active().Name()));

  Audio::DestroyInstance(true);
  // Nothing earlier in this test stores an effect volume, so the key could only come from these
  // two calls.
  Audio::SetSFXVolume(0.1f);
  Audio::ToggleSFXMute(true);
  EXPECT_FALSE(Audio::PlaySound("Click"));
  EXPECT_FALSE(engine::Prefs::HasKey(Audio::kSfxVolumeKey)) << "without a manager nothing is stored";
}

}  // namespace
}  // namespace Ferrule
