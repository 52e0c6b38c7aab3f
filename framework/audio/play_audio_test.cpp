/*
 * Checks which sounds a PlayAudio asks for as its object is built, clicked, disabled and enabled
 * again, and how the screen test filters them. The fixture fixes the screen size, places the
 * camera and registers three clips before a player exists; the silent backend's record then shows
 * what got through. Ids have separate gates, so different sounds may follow each other at once,
 * while repeating one takes a frame of more than 0.1 s.
 */
#include "framework/audio/play_audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/ui/selectable.h"
#include "framework/audio/scene_audio.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 1080x1920 screen under a main camera at the origin: 100 pixels a world unit, so the
// screen shows x from -5.4 to 5.4 and y from -9.6 to 9.6.
class PlayAudioTest : public engine::testing::RuntimeTest {
 protected:
  // The size is saved in the initializer list, before the body changes it, and the destructor puts
  // it back because the screen is shared by all tests of the process.
  PlayAudioTest() : m_savedScreen{engine::Screen::Width(), engine::Screen::Height()} {
    engine::Screen::SetSize(1080, 1920);
    m_camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    m_camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::AudioDevice::Install(nullptr);
    m_silent = engine::AudioDevice::Silent();
    Audio::Build();
    SceneAudio* scene = engine::SceneObject::Create("SceneAudio")->AddComponent<SceneAudio>();
    for (const char* name : {"S_Open", "S_Close", "S_Click"}) {
      scene->allClips.push_back(std::make_shared<engine::AudioClip>(name, "", 0.1));
    }
    // Starts the SceneAudio. A player asks for "Open" as soon as it is enabled, so the clips must
    // be registered before the first MakePlayer.
    Frame();
  }
  ~PlayAudioTest() override { engine::Screen::SetSize(m_savedScreen.first, m_savedScreen.second); }

  // A player on a new object with a button, set up before it comes alive.
  PlayAudio* MakePlayer(bool a_onScreenOnly, engine::Vec3 a_position) {
    // The fields are set inside the build callback because OnEnable reads them: it plays
    // onEnableSound and listens to the button only if onClickSound is set. Each call also points
    // m_button at the new button.
    PlayAudio* player = nullptr;
    engine::BuildObject("Player", [&](engine::SceneObject& a_object) {
      a_object.GetTransform().SetPosition(a_position);
      m_button = a_object.AddComponent<engine::Button>();
      player = a_object.AddComponent<PlayAudio>();
      player->onEnableSound = "Open";
      player->onDisableSound = "Close";
      player->onClickSound = "Click";
      player->type = Audio::ESFXType::UI;
      player->onScreenOnly = a_onScreenOnly;
    });
    return player;
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const engine::PlayRecord& play : m_silent->Plays()) names.push_back(play.clip);
    return names;
  }

  engine::testing::MemoryPrefsScope m_prefs;
  std::pair<int, int> m_savedScreen;
  engine::SilentAudioBackend* m_silent = nullptr;
  engine::Camera* m_camera = nullptr;
  engine::Button* m_button = nullptr;
};

TEST_F(PlayAudioTest, PlaysOnEnableClickAndDisable) {
  // At x = 500 the object is far off the screen, which must not matter while onScreenOnly is
  // false.
  PlayAudio* player = MakePlayer(false, {500.0f, 0.0f, 0.0f});
  m_button->Click();
  player->SetEnabled(false);
  m_button->Click();
  EXPECT_THAT(Played(), ElementsAre("S_Open", "S_Click", "S_Close")) << "a disabled player stops listening";
  EXPECT_TRUE(m_button->e_onClick.Empty());

  // "Open" and "Close" have just played; 0.2 s takes both past their 0.1 s gate, so enabling can
  // be heard again.
  Frame(0.2);
  player->SetEnabled(true);
  Frame(0.2);
  m_button->Click();
  EXPECT_THAT(Played(), ElementsAre("S_Open", "S_Click", "S_Close", "S_Open", "S_Click"))
      << "enabled again, it listens once";

  engine::Button* quiet = nullptr;
  engine::BuildObject("Quiet", [&](engine::SceneObject& a_object) {
    quiet = a_object.AddComponent<engine::Button>();
    a_object.AddComponent<PlayAudio>();
  });
  EXPECT_TRUE(quiet->e_onClick.Empty()) << "no click sound, no listener";
}

TEST_F(PlayAudioTest, OnScreenOnlyTestsTheMainCamera) {
  // x = 6 lies beyond the right edge at 5.4, so both the enable sound and the click are dropped.
  MakePlayer(true, {6.0f, 0.0f, 0.0f});
  m_button->Click();
  EXPECT_THAT(Played(), IsEmpty()) << "off the screen";

  MakePlayer(true, {1.0f, 2.0f, 0.0f});
  EXPECT_THAT(Played(), ElementsAre("S_Open"));

  engine::Destroy(&m_camera->Owner());
  // Besides following the camera's destruction, the 0.2 s reopen the gate of "Open", which the
  // second player closed. Without them the last player would be refused for its timing.
  Frame(0.2);
  // The same position that was silent at the start of the test, so only the absent camera can
  // explain the sound.
  MakePlayer(true, {6.0f, 0.0f, 0.0f});
  EXPECT_THAT(Played(), ElementsAre("S_Open", "S_Open")) << "without a main camera the test is skipped";
}

}  // namespace
}  // namespace Ferrule
