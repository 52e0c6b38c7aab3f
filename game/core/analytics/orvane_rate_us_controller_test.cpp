/*
 * Tests when a stage change asks for the rate-us prompt. Most tests use a trigger that writes each
 * passed condition to the journal and opens nothing, so the asks can be compared as a list. The
 * last test uses the real controller, to see that an open or coming prompt blocks another.
 */
#include "game/core/analytics/orvane_rate_us_controller.h"

#include <gmock/gmock.h>

#include "framework/rateus/rate_us_prompt.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ferrule::Item;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The trigger with its prompt held back: each ask that passes the game's condition is noted.
class RecordingTrigger : public OrvaneRateUsController {
 public:
  bool ShowRateUsCondition(int a_intParam, bool a_boolParam, float a_floatParam) override {
    const bool ask = OrvaneRateUsController::ShowRateUsCondition(a_intParam, a_boolParam, a_floatParam);
    if (ask) testing::Note("ask " + std::to_string(a_intParam));
    return ask;
  }

 protected:
  // Opens nothing; a real prompt would make the condition refuse the asks that follow.
  void ShowRateUsPanel() override {}
};

class RateUsTriggerTest : public testing::GameCoreTest {
 protected:
  RateUsTriggerTest() {
    Ferrule::RegisterRateUsPromptTemplate();
    m_trigger = engine::SceneObject::Create("RateUs")->AddComponent<RecordingTrigger>();
    StartPlaying();
    // Drops whatever was noted while play started, so a test sees its own asks only.
    testing::Journal().clear();
  }
  void SetStage(const char* a_id, std::int32_t a_stage) {
    const std::int32_t now = MainGameMode::GetItemAmount(Type::STAGE, a_id);
    // Add and Remove both get a positive amount here: going from 12 to 11 removes 1.
    if (a_stage >= now) {
      MainGameMode::Add(Item(Type::STAGE, a_id, a_stage - now));
    } else {
      MainGameMode::Remove(Item(Type::STAGE, a_id, now - a_stage));
    }
  }

  engine::Ref<RecordingTrigger> m_trigger;
};

TEST_F(RateUsTriggerTest, EveryStageChangeFromTenOnAsksThePromptUpOrDown) {
  SetStage(Id::COMMON, 9);
  EXPECT_THAT(testing::Journal(), IsEmpty());
  SetStage(Id::COMMON, 10);
  SetStage(Id::COMMON, 12);
  SetStage(Id::COMMON, 11);
  SetStage("RAID_1", 15);
  SetStage("RAID_1", 3);
  MainGameMode::Add(Item(Type::PLAYER, Id::LEVEL, 20));
  // Missing are the common stage at 9 and the raid stage at 3, both below 10, and the player level
  // of 20, which is not a STAGE item.
  EXPECT_THAT(testing::Journal(), ElementsAre("ask 10", "ask 12", "ask 11", "ask 15"));
}

TEST_F(RateUsTriggerTest, NothingIsAskedWhileTheTriggerIsDisabled) {
  m_trigger->SetEnabled(false);
  SetStage(Id::COMMON, 21);
  EXPECT_THAT(testing::Journal(), IsEmpty());
  m_trigger->SetEnabled(true);
  // The change to 21 is not made up for later: after enabling, the next change alone asks.
  SetStage(Id::COMMON, 22);
  EXPECT_THAT(testing::Journal(), ElementsAre("ask 22"));
  EXPECT_TRUE(m_trigger->ShowRateUsCondition(20, true, 5.0f)) << "the other two values are not looked at";
}

// The real prompt: once one is on its way or shown, stage changes ask no other.
TEST_F(RateUsTriggerTest, OnePromptAtATime) {
  engine::Ref<OrvaneRateUsController> trigger = engine::SceneObject::Create("Live")->AddComponent<OrvaneRateUsController>();
  trigger->ShowRateUs(10, false, 0.0f);
  EXPECT_FALSE(trigger->ShowRateUsCondition(11, false, 0.0f)) << "a prompt is on its way";
  Frames(8);
  ASSERT_TRUE(trigger->UIRateUsInstance);
  EXPECT_TRUE(trigger->UIRateUsInstance->IsShown());
  EXPECT_FALSE(trigger->ShowRateUsCondition(12, false, 0.0f)) << "a prompt is shown";
  // Inactive objects are searched too, so a second prompt created but hidden would be counted.
  EXPECT_EQ(trigger->Owner().GetComponentsInChildren<Ferrule::UIRateUs>(true).size(), 1u);
}

}  // namespace
}  // namespace game
