// The click sound of plain buttons: one "Click" on the interface source per click while the
// component is enabled, none while it is not.

#include <gtest/gtest.h>

#include <memory>

#include "framework/audio/audio.h"
#include "framework/audio/scene_audio.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/selectable.h"

namespace game {
namespace {

class UIClickSoundTest : public engine::testing::RuntimeTest {
 protected:
  UIClickSoundTest() {
    // Clicks are counted from the play records of the silent device, so this comes before any
    // sound is set up.
    engine::AudioDevice::Install(nullptr);
    Ferrule::Audio* audio = Ferrule::Audio::Build();
    audio->SetGlobalSoundDelay(0.0f);
    Ferrule::SceneAudio* sounds = engine::SceneObject::Create("Sounds")->AddComponent<Ferrule::SceneAudio>();
    // The clip has the same name that Clicks() looks for; a clip under another name would leave
    // the count at 0.
    sounds->allClips = {std::make_shared<engine::AudioClip>("S_Click", "", 0.01)};
    Frame();
  }
  // Clicks, then lets the gate of the sound pass.
  void Click(engine::Button* a_button) {
    a_button->Click();
    runtime().RunFor(0.2);
  }
  // Counts over the whole life of the device, so a test compares running totals (1, still 1 while
  // disabled, then 2) and not the plays since its last click.
  std::size_t Clicks() const {
    std::size_t count = 0;
    for (const engine::PlayRecord& play : engine::AudioDevice::Silent()->Plays()) count += play.clip == "S_Click" ? 1 : 0;
    return count;
  }

  // As a member it is constructed before the constructor body runs, so the memory preferences are
  // in place by the time the audio is built.
  engine::testing::MemoryPrefsScope m_prefs;
};

TEST_F(UIClickSoundTest, EachClickSoundsOnceWhileTheComponentIsEnabled) {
  engine::SceneObject* object = engine::SceneObject::Create("Button");
  engine::Button* button = object->AddComponent<engine::Button>();
  UIClickSound* sound = object->AddComponent<UIClickSound>();
  Click(button);
  EXPECT_EQ(Clicks(), 1u);
  sound->SetEnabled(false);
  Click(button);
  EXPECT_EQ(Clicks(), 1u);
  sound->SetEnabled(true);
  Click(button);
  EXPECT_EQ(Clicks(), 2u) << "enabled again, it sounds once, not twice";

  // The component stays enabled and its handler still runs here; the silence has to come from the
  // audio layer, as OnClick itself tests no volume.
  Ferrule::Audio::SetSFXVolume(0.0f);
  Click(button);
  EXPECT_EQ(Clicks(), 2u) << "silent while sound effects are off";
}

}  // namespace
}  // namespace game
