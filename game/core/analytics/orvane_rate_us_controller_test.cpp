#include "game/core/analytics/orvane_rate_us_controller.h"

#include <gmock/gmock.h>

#include "game/core/analytics/rate_us_prompt.h"
#include "game/core/constants/constants.h"
#include "game/core/testing/game_core_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ferrule::Item;

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The prompt beside the trigger: notes each ask it gets.
class FakePrompt : public engine::Component, public RateUsPrompt {
 public:
  bool m_open = false;
  bool IsPromptOpen() const override { return m_open; }
  void ShowRateUs(std::int32_t a_intParam, bool a_boolParam, float a_floatParam) override {
    testing::Note("ask " + std::to_string(a_intParam) + (a_boolParam ? " true " : " false ") + std::to_string(a_floatParam).substr(0, 3));
  }
};

class RateUsTriggerTest : public testing::GameCoreTest {
 protected:
  RateUsTriggerTest() {
    engine::SceneObject* object = engine::SceneObject::Create("RateUs");
    m_trigger = object->AddComponent<OrvaneRateUsController>();
    m_prompt = object->AddComponent<FakePrompt>();
    StartPlaying();
    testing::Journal().clear();
  }
  void SetStage(const char* a_id, std::int32_t a_stage) {
    const std::int32_t now = MainGameMode::GetItemAmount(Type::STAGE, a_id);
    if (a_stage >= now) {
      MainGameMode::Add(Item(Type::STAGE, a_id, a_stage - now));
    } else {
      MainGameMode::Remove(Item(Type::STAGE, a_id, now - a_stage));
    }
  }

  engine::Ref<OrvaneRateUsController> m_trigger;
  engine::Ref<FakePrompt> m_prompt;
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
  EXPECT_THAT(testing::Journal(), ElementsAre("ask 10 false 0.0", "ask 12 false 0.0", "ask 11 false 0.0", "ask 15 false 0.0"));
}

TEST_F(RateUsTriggerTest, NothingIsAskedWhileAPromptIsOpenOrTheTriggerIsDisabled) {
  m_prompt->m_open = true;
  SetStage(Id::COMMON, 20);
  EXPECT_FALSE(m_trigger->ShowRateUsCondition(20, false, 0.0f));
  m_prompt->m_open = false;
  EXPECT_TRUE(m_trigger->ShowRateUsCondition(20, true, 5.0f)) << "the other two values are not looked at";
  m_trigger->SetEnabled(false);
  SetStage(Id::COMMON, 21);
  EXPECT_THAT(testing::Journal(), IsEmpty());
  m_trigger->SetEnabled(true);
  SetStage(Id::COMMON, 22);
  EXPECT_THAT(testing::Journal(), ElementsAre("ask 22 false 0.0"));
}

TEST_F(RateUsTriggerTest, WithoutAPromptNothingIsAsked) {
  engine::Destroy(m_prompt.Get(), true);
  SetStage(Id::COMMON, 30);
  EXPECT_THAT(testing::Journal(), IsEmpty());
  EXPECT_TRUE(m_trigger->ShowRateUsCondition(30, false, 0.0f));
}

}  // namespace
}  // namespace game
