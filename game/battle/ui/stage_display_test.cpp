/*
 * Checks the built stage displays against the state they show: label texts, slider values and lock
 * objects. The health bar test needs only a unit with an attribute set; the others run a battle
 * through the fixture and change the stored stage or hit enemies. Most expectations follow
 * directly after a change, because the displays update inside the change events; waits are used
 * where a stage has to load or begin.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/attribute_set.h"
#include "framework/bignum/big_num_statics.h"
#include "framework/locale/locale.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/battle/ui/stage_display_builders.h"
#include "game/battle/ui/ui_stage_counter.h"
#include "game/battle/ui/ui_stage_reset.h"
#include "game/battle/ui/ui_stage_reset_button.h"
#include "game/battle/ui/ui_unit_health.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

class StageDisplayTest : public testing::BattleTest {
 protected:
  // Made on first use and then shared, so that everything a test builds sits under one canvas.
  engine::SceneObject& Screen() {
    if (!m_screen) {
      m_screen = engine::SceneObject::Create("Screen");
      m_screen->AddComponent<engine::UiRect>();
      m_screen->AddComponent<engine::Canvas>();
    }
    return *m_screen.Get();
  }
  // Sets the stored common stage to a_stage.
  static void SetStage(std::int32_t a_stage) {
    // Applies only the difference, through the same store calls as the game, so that listeners
    // hear of the change: from 49 to 120 it adds 71. An equal stage changes nothing and raises no
    // event.
    const std::int32_t now = MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
    if (a_stage > now) MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, a_stage - now), true);
    if (a_stage < now) MainGameMode::Remove(Ferrule::Item(Type::STAGE, Id::COMMON, now - a_stage));
  }

  engine::Ref<engine::SceneObject> m_screen;
};

TEST_F(StageDisplayTest, TheHealthBarShowsOnlyWhileHurtAndAlive) {
  engine::SceneObject* unit = engine::SceneObject::Create("Unit");
  auto* set = unit->AddComponent<Ferrule::AttributeSet>();
  // Health exists before the bar is built, so the bar takes 1000 as its first maximum.
  set->AddBigAttribute(Ferrule::BigAttribute{kHealth, 1000});
  engine::SceneObject* visual = engine::SceneObject::Create("Visual", unit);
  UIUnitHealth* bar = AddUnitHealthBar(*visual, 1.5f);
  engine::Slider* slider = bar->m_slider.Get();
  // Adds a signed amount to health: negative hurts, positive heals.
  auto hit = [set](long a_value) {
    set->ApplyBigAttributeModifier(Ferrule::BigAttributeModifier{kHealth, Ferrule::EModifierType::ADD, a_value, 1, {}});
  };

  struct Step {
    long change;
    bool shown;
    float value;
    long max;
  };
  // The changes add up, so the order matters: health runs 1000, 750, 1, 2000, 1000, 0. The shown
  // fraction is taken from the largest value so far, which is 2000 from the fourth step on.
  const Step steps[] = {
      {0, false, 1.0f, 1000},        // at full health: no bar
      {-250, true, 0.75f, 1000},     // hurt: the remaining fraction
      {-749, true, 0.001f, 1000},    // one left
      {1999, false, 1.0f, 2000},     // a larger value: the new maximum, full again
      {-1000, true, 0.5f, 2000},
      {-1000, false, 0.0f, 2000},    // dead
  };
  for (const Step& step : steps) {
    if (step.change != 0) hit(step.change);
    // Going from hidden to shown also proves that the bar keeps listening while its object is
    // inactive.
    EXPECT_EQ(bar->Owner().ActiveSelf(), step.shown) << step.change;
    EXPECT_NEAR(slider->Value(), step.value, 1e-6f) << step.change;
    EXPECT_EQ(bar->MaxValue(), step.max) << step.change;
  }
}

TEST_F(StageDisplayTest, TheCounterShowsTitleNumberAndRemainingHealth) {
  const engine::AsyncLoadsAtOnce atOnce;
  BuildBattle();
  // Built before play starts, so that the counter hears begin play and the first stage pre-begin;
  // built later, it would stay blank until the next stage.
  UIStageCounter* counter = BuildStageCounter(Screen(), {0.0f, 0.0f});
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunUntil([this] { return Current() && !Enemies(Current()).empty(); }));

  const StageController& stages = Stages();
  // Kept as a copy, because the text after the hit is compared with this same total.
  const mpz_class total = stages.StageTotalHP();
  ASSERT_GT(total, 0);
  EXPECT_EQ(counter->m_title->Text(), Ferrule::Locale::GetText("SID_STAGE_COMMON"));
  EXPECT_EQ(counter->m_counter->Text(), "1") << "stored stage 0 shows as 1";
  const std::string totalText = Ferrule::BigNumStatics::ToUIString(total);
  EXPECT_EQ(counter->m_healthProgress->Text(), totalText + " / " + totalText);
  EXPECT_EQ(counter->m_healthSlider->Value(), 1.0f);

  Unit* enemy = Enemies(Current()).front();
  Hit(*enemy, 1);
  EXPECT_EQ(counter->m_healthProgress->Text(), Ferrule::BigNumStatics::ToUIString(mpz_class(total - 1)) + " / " + totalText);
  EXPECT_LT(counter->m_healthSlider->Value(), 1.0f);

  MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 100), true);
  // Neither the currency nor the four stages may reach the label, as the counter leaves both store
  // events unhandled.
  MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 4), true);
  EXPECT_EQ(counter->m_counter->Text(), "1") << "store changes are ignored until the next stage begins";
  KillAll();
  ASSERT_TRUE(RunUntil([&] { return counter->m_counter->Text() != "1"; }));
  // Read from the store instead of fixed at 5, since clearing the stage can raise the stored
  // number too.
  EXPECT_EQ(counter->m_counter->Text(), std::to_string(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) + 1));
  EXPECT_TRUE(UnexpectedErrors().empty());
}

TEST_F(StageDisplayTest, TheResetPanelAndItsMenuButtonFollowTheResetRule) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  Configs().general.resetStageUnlockAtStage = 50;
  const std::string sphere = "<sprite name=BIGNUM_SPHERE>";

  struct Case {
    std::int32_t stored;
    bool locked;
    std::string reward;      // "" when the texts stay as built
    std::int64_t hintStage;  // the stage number the counter will show after the reset
  };
  // The unlock stage is 50, so 49 is the last locked one. The rewards fit the distance fallen,
  // squared, times the stored stage: 50 gives 0, 60 falls to 50 for 10² × 60 = 6000, and 120 falls
  // to 60 for 60² × 120 = 432000. The hint stage is the new stage + 1.
  const Case cases[] = {{49, true, "", 0}, {50, false, "+0" + sphere, 51}, {60, false, "+6.00K" + sphere, 51},
                        {120, false, "+432.00K" + sphere, 61}};
  for (const Case& c : cases) {
    SetStage(c.stored);
    // A new holder for each case, so that panel and button wake with the stage already set and
    // draw from it.
    engine::SceneObject* holder = engine::SceneObject::Create("Holder", &Screen());
    holder->AddComponent<engine::UiRect>();
    UIStageReset* panel = BuildStageResetPanel(*holder);
    UIStageResetButton* button = BuildStageResetButton(*holder, {0.0f, 0.0f});
    EXPECT_EQ(panel->m_lockObject->ActiveSelf(), c.locked) << c.stored;
    EXPECT_EQ(button->IsLocked(), c.locked) << c.stored << ": the menu button agrees with the panel";
    // The button names the unlock stage as the player counts, 50 + 1, whether it is locked or not.
    EXPECT_EQ(button->m_stageText->Text(), Ferrule::Locale::GetText(Constants::SID::STAGE_COMMON) + " 51");
    if (c.reward.empty()) {
      EXPECT_EQ(panel->m_resetReward->Text(), "") << c.stored;
      // While locked, the refresh returns before it touches a label, so the builder's raw key
      // remains.
      EXPECT_EQ(panel->m_resetHint->Text(), "SID_STAGE_RESET_HINT") << c.stored;
    } else {
      EXPECT_EQ(panel->m_resetReward->Text(), c.reward) << c.stored;
      // Formats the current translation in the same way as the panel, so that the test does not
      // depend on its wording.
      const std::string hint = fmt::format(fmt::runtime(Ferrule::Locale::GetText("SID_STAGE_RESET_HINT")), c.hintStage, c.reward);
      EXPECT_EQ(panel->m_resetHint->Text(), hint) << c.stored;
    }
    engine::Destroy(holder);
    Frame();
  }
}

TEST_F(StageDisplayTest, TheResetClickResetsAndTheOpenPanelRedraws) {
  const engine::AsyncLoadsAtOnce atOnce;
  ASSERT_TRUE(StartBattle());
  Configs().general.resetStageUnlockAtStage = 50;
  SetStage(49);
  UIStageReset* panel = BuildStageResetPanel(Screen());
  // Click reaches the handler directly, without the shade that stops presses, so this checks that
  // the reset itself refuses.
  panel->m_resetButton->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 49) << "locked: nothing happens";
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SPHERE), 0);

  SetStage(120);
  EXPECT_EQ(panel->m_resetReward->Text(), "+432.00K<sprite name=BIGNUM_SPHERE>") << "a stage change redraws the open panel";
  EXPECT_FALSE(panel->m_lockObject->ActiveSelf());
  // Waits for any running reset task to end, so that the next click is carried out.
  ASSERT_TRUE(RunUntil([this] { return !Stages().ResetStageTaskInProgress(); }));
  panel->m_resetButton->Click();
  EXPECT_EQ(MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON), 60);
  EXPECT_EQ(MainGameMode::GetBigNumAmount(Id::SPHERE), 432000);
  EXPECT_EQ(panel->m_resetReward->Text(), "+6.00K<sprite name=BIGNUM_SPHERE>") << "from 60: back to 50 for 10² × 60";
  // The battle moves to the new stage over several frames, and the data may be null until then.
  // Its number is the stored 60, not the shown 61.
  ASSERT_TRUE(RunUntil([this] { return Current() && Current()->Data() && Current()->Data()->num == 60; }));
}

}  // namespace
}  // namespace game
