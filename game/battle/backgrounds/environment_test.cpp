/*
 * Drives an Environment through stage switches in fixed frames and checks the curtain, the current
 * background and the switch events at chosen times. The fixture registers two backgrounds that can
 * scroll and one that cannot, and records every switch event. The checkpoints are worked out for a
 * move coefficient of 1: black at 0.25 s, clearing from 1.25 s to 2.25 s, and a scroll from 0.5 s
 * to about 3.05 s.
 */
#include "game/battle/backgrounds/environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/testing/test_scroll_background.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing::TestScrollBackground;

// Holds a switcher with its curtain, and a clock, m_time, that only RunTo advances.
class EnvironmentTest : public engine::testing::RuntimeTest {
 protected:
  EnvironmentTest() {
    // The count is static and would carry over from the test before.
    TestScrollBackground::s_alive = 0;
    for (const char* id : {"Forest", "Beach"}) {
      engine::Templates::Register(Environment::BackgroundAddress(id),
                                  [](engine::SceneObject& a_root) { a_root.AddComponent<TestScrollBackground>(); });
    }
    // A background without a scroller.
    engine::Templates::Register(Environment::BackgroundAddress("Broken"), [](engine::SceneObject&) {});
    engine::SceneObject* object = engine::SceneObject::Create("Environment");
    m_environment = object->AddComponent<Environment>();
    m_curtain = engine::SceneObject::Create("Curtain", object)->AddComponent<engine::WorldSprite>();
    m_curtain->SetColor(engine::Color::Clear());
    m_environment->m_backgroundLoader = m_curtain;
    m_environment->e_onSwitchBackground.Add(object, 1, [this](const std::string& a_id) {
      m_switches.push_back(a_id + "@" + std::to_string(m_time) + (m_curtain->Alpha() == 1.0f ? " black" : " not black"));
    });
  }

  // Frames of 0.05 s up to a_seconds after the start of the test.
  void RunTo(double a_seconds) {
    // The small tolerance absorbs the rounding of summed 0.05 steps, which could otherwise add a
    // frame.
    while (m_time + 1e-9 < a_seconds) {
      Frame(0.05);
      m_time += 0.05;
    }
  }

  float Alpha() const { return m_curtain->Alpha(); }
  IScrollBackground* Current() const { return m_environment->CurrentBackground(); }

  engine::AsyncLoadsAtOnce m_atOnce;
  Environment* m_environment = nullptr;
  engine::WorldSprite* m_curtain = nullptr;
  std::vector<std::string> m_switches;
  double m_time = 0.0;
};

TEST_F(EnvironmentTest, ANewEnvironmentSwitchesBehindTheCurtain) {
  m_environment->OnStageSwitchRoutine("Forest");
  // Less than half of the 0.25 s darkening, so the curtain is partly transparent and nothing is
  // loaded yet.
  RunTo(0.1);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_EQ(Current(), nullptr);
  RunTo(0.3);
  EXPECT_EQ(Alpha(), 1.0f);
  ASSERT_EQ(m_switches.size(), 1u);
  // Only the id is compared, as the recorded text goes on with the time.
  EXPECT_EQ(m_switches[0].substr(0, 6), "Forest");
  EXPECT_NE(m_switches[0].find(" black"), std::string::npos) << "raised when fully black: " << m_switches[0];
  EXPECT_NE(Current(), nullptr);
  EXPECT_EQ(m_environment->CurrentBgId(), "Forest");
  RunTo(1.2);
  EXPECT_EQ(Alpha(), 1.0f) << "black until 1.25 s";
  // Just past the middle of the clearing, which runs from 1.25 s to 2.25 s.
  RunTo(1.8);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  RunTo(2.35);
  EXPECT_EQ(Alpha(), 0.0f) << "clear again at 2.25 s";
  EXPECT_EQ(m_switches.size(), 1u);
}

TEST_F(EnvironmentTest, TheSameEnvironmentScrollsOnByOneStage) {
  m_environment->OnStageSwitchRoutine("Forest");
  RunTo(2.5);
  IScrollBackground* background = Current();
  ASSERT_NE(background, nullptr);
  // Restarts the clock, so the times below count from the second switch.
  m_time = 0.0;

  m_environment->OnStageSwitchRoutine("Forest");
  RunTo(0.45);
  EXPECT_EQ(background->MoveValue(), 0.0f) << "waits 0.5 s";
  // The middle of the scroll is at 0.5 + 2.55 / 2 = 1.775 s, where the symmetric ease is near one
  // half.
  RunTo(1.8);
  EXPECT_GT(background->MoveValue(), 0.2f);
  EXPECT_LT(background->MoveValue(), 0.8f);
  RunTo(3.0);
  EXPECT_LT(background->MoveValue(), 1.0f) << "lasts 2.5500002 s";
  RunTo(3.2);
  EXPECT_FLOAT_EQ(background->MoveValue(), 1.0f);
  m_environment->OnStageSwitchRoutine("Forest");
  // This scroll starts at 3.2 s and ends at about 6.25 s.
  RunTo(6.5);
  EXPECT_FLOAT_EQ(background->MoveValue(), 2.0f) << "from where it stands";
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(m_switches.size(), 1u) << "no curtain, no switch event";
  EXPECT_EQ(Current(), background);
}

TEST_F(EnvironmentTest, ARestartFadesAndReloadsEvenTheSameEnvironment) {
  m_environment->OnStageSwitchRoutine("Forest");
  RunTo(2.5);
  const IScrollBackground* first = Current();
  // Clears only the id; the background stays up until its replacement arrives.
  m_environment->ResetStageRoutine();
  EXPECT_TRUE(m_environment->AreSwitchBackgroundConditionsMet("Forest"));
  m_environment->OnStageSwitchRoutine("Forest");
  // The second switch starts at 2.5 s and its curtain is clear by 4.75 s.
  RunTo(5.0);
  EXPECT_EQ(m_switches.size(), 2u);
  // The new background is created before the old one is destroyed, so the two cannot share an
  // address. The old pointer is only compared, never followed.
  EXPECT_NE(Current(), first);
  EXPECT_EQ(TestScrollBackground::s_alive, 1) << "the old background is destroyed";

  m_environment->OnStageSwitchRoutine("Beach");
  RunTo(7.5);
  EXPECT_EQ(m_environment->CurrentBgId(), "Beach");
  EXPECT_EQ(TestScrollBackground::s_alive, 1);
}

TEST_F(EnvironmentTest, ABackgroundWithoutAScrollerLeavesTheOldOneInPlace) {
  m_environment->OnStageSwitchRoutine("Forest");
  RunTo(2.5);
  const IScrollBackground* forest = Current();
  // The curtain runs its full course, because the lack of a scroller shows only after the load.
  m_environment->OnStageSwitchRoutine("Broken");
  RunTo(5.0);
  EXPECT_EQ(Current(), forest);
  EXPECT_EQ(m_environment->CurrentBgId(), "Forest");
  EXPECT_EQ(Alpha(), 0.0f) << "the curtain fades out over the old background";
  EXPECT_EQ(m_environment->Owner().Children().size(), 2u) << "curtain and the forest; the broken one is gone";
  // The event comes before the load, so the dropped background counts as well.
  EXPECT_EQ(m_switches.size(), 2u);
}

TEST_F(EnvironmentTest, SwitchConditionsCompareIdsExactly) {
  EXPECT_TRUE(m_environment->AreSwitchBackgroundConditionsMet("Forest")) << "nothing shown yet";
  m_environment->OnStageSwitchRoutine("Forest");
  RunTo(2.5);
  EXPECT_FALSE(m_environment->AreSwitchBackgroundConditionsMet("Forest"));
  // Case matters: another spelling is another environment.
  EXPECT_TRUE(m_environment->AreSwitchBackgroundConditionsMet("forest"));
  // An empty new id is simply different from "Forest"; only an empty current id has a special
  // meaning.
  EXPECT_TRUE(m_environment->AreSwitchBackgroundConditionsMet(""));
}

}  // namespace
}  // namespace game
