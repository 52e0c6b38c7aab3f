#include "framework/audio/play_audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/silent_audio_backend.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "framework/audio/scene_audio.h"

namespace Ferrule {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A button as the UI layer would have it: click listeners it calls when clicked.
class FakeButton : public engine::Component {
 public:
  std::vector<PlayAudio*> listeners;
  void Click() {
    for (PlayAudio* listener : std::vector<PlayAudio*>(listeners)) listener->OnButtonClick();
  }
};

// A camera that puts world x at screen x, over a screen 100 wide and high.
class FakeCamera : public ScreenProjection {
 public:
  engine::Vec3 WorldToScreenPoint(const engine::Vec3& a_world) const override { return a_world; }
  engine::Vec2 ScreenSize() const override { return {100.0f, 100.0f}; }
};

class PlayAudioTest : public engine::testing::RuntimeTest {
 protected:
  PlayAudioTest() {
    engine::AudioDevice::Install(nullptr);
    m_silent = engine::AudioDevice::Silent();
    Audio::Build();
    SceneAudio* scene = engine::SceneObject::Create("SceneAudio")->AddComponent<SceneAudio>();
    for (const char* name : {"S_Open", "S_Close", "S_Click"}) {
      scene->allClips.push_back(std::make_shared<engine::AudioClip>(name, "", 0.1));
    }
    PlayAudio::SetSceneAccess({
        [](engine::SceneObject& a_object, PlayAudio& a_player, bool a_listen) {
          FakeButton* button = a_object.GetComponent<FakeButton>();
          if (!button) return false;
          if (a_listen) {
            button->listeners.push_back(&a_player);
          } else {
            std::erase(button->listeners, &a_player);
          }
          return true;
        },
        [this]() -> const ScreenProjection* { return m_hasCamera ? &m_camera : nullptr; },
    });
    Frame();
  }
  ~PlayAudioTest() override { PlayAudio::SetSceneAccess({}); }

  // A player on a new object with a button, set up before it comes alive.
  PlayAudio* MakePlayer(bool a_onScreenOnly, engine::Vec3 a_position) {
    PlayAudio* player = nullptr;
    engine::BuildObject("Player", [&](engine::SceneObject& a_object) {
      a_object.GetTransform().SetPosition(a_position);
      m_button = a_object.AddComponent<FakeButton>();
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
  engine::SilentAudioBackend* m_silent = nullptr;
  FakeButton* m_button = nullptr;
  FakeCamera m_camera;
  bool m_hasCamera = true;
};

TEST_F(PlayAudioTest, PlaysOnEnableClickAndDisable) {
  PlayAudio* player = MakePlayer(false, {500.0f, 0.0f, 0.0f});
  m_button->Click();
  player->SetEnabled(false);
  m_button->Click();
  EXPECT_THAT(Played(), ElementsAre("S_Open", "S_Click", "S_Close")) << "a disabled player stops listening";
  EXPECT_THAT(m_button->listeners, IsEmpty());
}

TEST_F(PlayAudioTest, OnScreenOnlyTestsTheMainCamera) {
  MakePlayer(true, {500.0f, 50.0f, 0.0f});
  m_button->Click();
  EXPECT_THAT(Played(), IsEmpty()) << "off the screen";

  MakePlayer(true, {50.0f, 50.0f, 0.0f});
  EXPECT_THAT(Played(), ElementsAre("S_Open"));

  m_hasCamera = false;
  Frame(0.2);
  MakePlayer(true, {500.0f, 50.0f, 0.0f});
  EXPECT_THAT(Played(), ElementsAre("S_Open", "S_Open")) << "without a main camera the test is skipped";
}

}  // namespace
}  // namespace Ferrule
