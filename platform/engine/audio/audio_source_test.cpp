/*
 * Drives two sources against the silent backend and reads its records: which clips were played,
 * when, at what volume and whether they still count as sounding. The tests step the runtime's time
 * themselves, so the ends of clips and the course of a fade can be checked without waiting. The
 * last test swaps in the real mixer and puts a silent backend back at its end.
 */
#include "platform/engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/sdl_mixer_backend.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/time/time.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::RuntimeTest {
 protected:
  AudioSourceTest() {
    // A fresh recorder, so Plays() starts empty for each test; m_silent does not own it and holds
    // until the next Install.
    AudioDevice::Install(nullptr);
    m_silent = AudioDevice::Silent();
    m_effects = SceneObject::Create("effects")->AddComponent<AudioSource>();
    m_music = SceneObject::Create("music")->AddComponent<AudioSource>();
  }

  SilentAudioBackend* m_silent;
  AudioSource* m_effects;
  AudioSource* m_music;
  std::shared_ptr<const AudioClip> m_merge = AudioClips::Load("Assets/sounds/S_Merge.wav");
  std::shared_ptr<const AudioClip> m_shot = AudioClips::Load("Assets/sounds/S_Shot.wav");
  std::shared_ptr<const AudioClip> m_song = AudioClips::Load("Assets/sounds/Music_Main.wav");
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecorded) {
  ASSERT_TRUE(m_merge && m_shot);
  m_effects->SetVolume(0.5f);
  m_effects->PlayOneShot(m_merge);
  Frames(3, 0.05);
  // Three frames of 0.05 s have passed, hence the time of 0.15, and 0.5 * 0.5 gives the volume of
  // 0.25 checked below.
  m_effects->PlayOneShot(m_merge, 0.5f);
  m_effects->PlayOneShot(m_shot);
  EXPECT_EQ(m_effects->PlayingOneShots(), 3u);
  ASSERT_EQ(m_silent->Plays().size(), 3u);
  EXPECT_EQ(m_silent->Plays()[0].clip, "S_Merge");
  EXPECT_FLOAT_EQ(m_silent->Plays()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(m_silent->Plays()[1].volume, 0.25f);
  EXPECT_NEAR(m_silent->Plays()[1].time, 0.15, 1e-9);
  EXPECT_EQ(m_silent->Plays()[2].clip, "S_Shot");

  m_effects->SetVolume(1.0f);  // reaches what already sounds
  EXPECT_FLOAT_EQ(m_silent->VolumeOf(m_silent->Plays()[1].voice), 0.5f);
  runtime().RunFor(m_merge->Length(), 0.05);
  EXPECT_EQ(m_effects->PlayingOneShots(), 0u) << "each plays for its clip's length";
}

TEST_F(AudioSourceTest, MusicLoopsUntilStoppedAndFades) {
  ASSERT_TRUE(m_song);
  m_music->SetClip(m_song);
  m_music->SetLoop(true);
  m_music->Play();
  // One second past the end, where a clip that did not loop would have gone quiet.
  runtime().RunFor(m_song->Length() + 1.0, 0.25);
  EXPECT_TRUE(m_music->IsPlaying());
  // Game time stands still, so the fade moves on unscaled time alone: half of a one-second linear
  // fade from 1 to 0 leaves 0.5.
  Time::SetTimeScale(0.0f);
  m_music->FadeVolume(0.0f, 1.0f);
  runtime().RunFor(0.5, 0.05);
  EXPECT_NEAR(m_music->Volume(), 0.5f, 1e-3f) << "fades run on real time";
  EXPECT_NEAR(m_silent->VolumeOf(m_silent->Plays().back().voice), 0.5f, 1e-3f);
  m_music->Stop();
  EXPECT_FALSE(m_music->IsPlaying());
  m_music->Play();
  m_music->Play();
  EXPECT_EQ(m_silent->PlayingCount(), 1u) << "playing again restarts rather than doubles";
}

TEST_F(AudioSourceTest, SilentWhileDisabled) {
  m_effects->SetEnabled(false);
  m_effects->PlayOneShot(m_merge);
  m_music->SetClip(m_song);
  m_music->Play();
  m_music->Owner().SetActive(false);
  EXPECT_FALSE(m_music->IsPlaying()) << "deactivating the object stops it";
  // The one-shot on the disabled source never reached the backend; the music's record stays after
  // its voice stopped.
  ASSERT_EQ(m_silent->Plays().size(), 1u);
  EXPECT_EQ(m_silent->Plays()[0].clip, "Music_Main");
}

TEST_F(AudioSourceTest, MixerPlaysOnARealDevice) {
  // The dummy driver mixes without a sound card, so this runs on any machine.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<SdlMixerBackend> mixer = SdlMixerBackend::Open(error);
  if (!mixer) GTEST_SKIP() << "no audio device: " << error;
  // Destroys the silent backend the fixture installed, so m_silent must not be used from here on.
  AudioDevice::Install(std::move(mixer));
  const auto clip = AudioClips::Load("Assets/sounds/S_ForgeHit.wav");
  ASSERT_NE(clip, nullptr);
  m_effects->PlayOneShot(clip);
  m_effects->PlayOneShot(clip);
  EXPECT_EQ(m_effects->PlayingOneShots(), 2u);
  m_effects->Stop();
  EXPECT_EQ(m_effects->PlayingOneShots(), 0u);
  // The returned mixer is destroyed at once, which closes the device before the next test.
  AudioDevice::Install(nullptr);
  EXPECT_EQ(m_effects->PlayingOneShots(), 0u) << "voices of a replaced backend are gone";
}

}  // namespace
}  // namespace engine
