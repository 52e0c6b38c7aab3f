// The battle's display in the main scene as the player sees it, headless at the smallest and
// the largest supported screen: a stage switch into a new environment behind the curtain, a
// boss fight with its health bar and the floating numbers of hits, and the stage reset panel
// of the skills menu; written as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/attribute_set.h"
#include "game/battle/backgrounds/background_templates.h"
#include "game/battle/backgrounds/environment.h"
#include "game/battle/effects/play_delta_score_on_attribute_change.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/testing/test_scroll_background.h"
#include "game/battle/ui/ui_stage_counter.h"
#include "game/battle/ui/ui_stage_reset.h"
#include "game/battle/ui/ui_unit_health.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "game/battle/units/units_controller.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/render/world_sprite.h"
#include "platform/engine/ui/label.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::UIMain;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// The battle's display at each supported screen.
class BattleDisplayTest : public app::testing::MainSceneSizesTest {
 protected:
  BattleDisplayTest() {
    // The backgrounds scroll with a stand-in scroller here, so that they can be drawn.
    Options().whenPlaying = [] {
      game::RegisterBackgroundTemplates([](engine::SceneObject& a_root, const std::vector<game::ArtPaths::BackgroundLayer>&) {
        a_root.AddComponent<game::testing::TestScrollBackground>();
      });
    };
  }
  void StartMainScene() {
    ASSERT_NO_FATAL_FAILURE(MainSceneSizesTest::StartMainScene());
    m_stages = dynamic_cast<game::StageController*>(game::MainGameMode::Live()->SController());
    ASSERT_NE(m_stages, nullptr);
  }
  // Restarts the chain at stored common stage a_stage and waits for it to stand.
  void RestartAt(std::int32_t a_stage) {
    const std::int32_t now = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
    if (a_stage > now) game::MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, a_stage - now), true);
    if (a_stage < now) game::MainGameMode::Remove(Ferrule::Item(Type::STAGE, Id::COMMON, now - a_stage));
    ASSERT_TRUE(RunUntil([this] { return !m_stages->ResetStageTaskInProgress(); }, 5.0));
    const std::optional<game::StageData> data = game::OrvaneConfigs::I()->stages.Get(Id::COMMON, a_stage);
    ASSERT_TRUE(data);
    ASSERT_TRUE(m_stages->ResetStage(*data));
    ASSERT_TRUE(RunUntil([this] { return !m_stages->ResetStageTaskInProgress() && m_stages->NextStage(); }, 5.0));
    RunFor(4.0);
  }
  std::vector<game::Unit*> Enemies() const {
    std::vector<game::Unit*> out;
    const game::Stage* stage = m_stages->CurrentStage();
    const game::UnitsController* units = stage ? stage->Units() : nullptr;
    const auto* team = units ? units->GetTeamUnits(game::ETeam::ENEMY) : nullptr;
    if (!team) return out;
    for (const engine::Ref<game::Unit>& unit : *team) {
      if (unit && unit->Alive()) out.push_back(unit.Get());
    }
    return out;
  }
  static void Hit(game::Unit& a_unit, const mpz_class& a_damage) {
    engine::SceneObject* shot = engine::SceneObject::Create("Shot");
    auto* delta = shot->AddComponent<game::DeltaHealth>();
    delta->delta = -a_damage;
    if (auto* health = a_unit.GetComponent<game::Health>()) health->ApplyDeltaHealth(delta);
    engine::Destroy(shot);
  }
  static mpz_class HealthOf(const game::Unit& a_unit) {
    return a_unit.Attributes()->GetBigAttributeValue(static_cast<std::int32_t>(game::Constants::EAttributes::HEALTH));
  }
  // The boss period of the common chain, which is also the length of an environment block.
  static std::int32_t BossCycle() {
    for (const game::StageDataGenerator& generator : *game::OrvaneConfigs::I()->stages.data) {
      if (generator.id == Id::COMMON) return generator.bossCycle;
    }
    return 0;
  }
  game::Environment* Environment() const { return m_stages->m_environment.As<game::Environment>(); }

  game::StageController* m_stages = nullptr;
};

TEST_P(BattleDisplayTest, ANewEnvironmentComesBehindTheCurtain) {
  StartMainScene();
  const std::int32_t cycle = BossCycle();
  ASSERT_GT(cycle, 0);
  RestartAt(cycle - 1);  // the last stage of the first environment
  game::Environment* environment = Environment();
  ASSERT_NE(environment, nullptr);
  const std::string first = environment->CurrentBgId();
  EXPECT_FALSE(first.empty());
  Shot("battle_environment_before");

  for (game::Unit* enemy : Enemies()) Hit(*enemy, HealthOf(*enemy));
  ASSERT_TRUE(RunUntil([environment] { return environment->m_backgroundLoader->Alpha() >= 1.0f; }, 3.0));
  Shot("battle_environment_curtain");
  ASSERT_TRUE(RunUntil([environment, &first] { return environment->CurrentBgId() != first; }, 3.0));
  ASSERT_TRUE(RunUntil([environment] { return environment->m_backgroundLoader->Alpha() <= 0.0f; }, 4.0));
  RunFor(2.0);
  Shot("battle_environment_after");
  EXPECT_EQ(m_stages->CurrentStage()->Data()->num, cycle);
}

TEST_P(BattleDisplayTest, ABossFightShowsItsHealthBarAndHitNumbers) {
  StartMainScene();
  const std::int32_t cycle = BossCycle();
  RestartAt(cycle - 1);
  game::Unit* boss = nullptr;
  for (game::Unit* enemy : Enemies()) {
    if (dynamic_cast<game::Unit_EnemyBoss*>(enemy)) boss = enemy;
  }
  ASSERT_NE(boss, nullptr);
  for (game::Unit* enemy : Enemies()) {
    if (enemy != boss) Hit(*enemy, HealthOf(*enemy) / 3 + 1);
  }
  Hit(*boss, HealthOf(*boss) / 3);
  RunFor(0.3);
  auto* bar = boss->GetComponentInChildren<game::UIUnitHealth>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Owner().ActiveSelf());
  Shot("battle_boss_health");
}

TEST_P(BattleDisplayTest, TheStageResetPanelShowsWhatAResetGives) {
  StartMainScene();
  game::OrvaneConfigs::I()->general.resetStageUnlockAtStage = 50;
  RestartAt(120);
  UIMain::ToggleMenu(game::EMenuPanelTypes::SKILLS);
  RunFor(1.0);
  auto* panel = m_ui->SafeArea()->GetComponentInChildren<game::UIStageReset>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->m_resetReward->Text(), "+432.00K<sprite name=BIGNUM_SPHERE>");
  EXPECT_FALSE(panel->m_lockObject->ActiveSelf());
  Shot("battle_stage_reset");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleDisplayTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
