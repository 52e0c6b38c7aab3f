/*
 * Tests a single stage without a controller. A test builds the stage data by hand, makes the stage
 * from its template under a holder object, then begins or ends it and runs frames where loading or
 * sliding takes time. The stage's events are written to a journal, so most tests check their order
 * along with the state of the stage and its enemies. Random draws are scripted, which makes the
 * enemies' places predictable.
 */
#include "game/battle/stages/stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/testing/scripted_random.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/health.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_enemy.h"
#include "platform/engine/assets/async_loads.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/testing/runtime_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kHealth = static_cast<std::int32_t>(Constants::EAttributes::HEALTH);

class StageTest : public engine::testing::RuntimeTest {
 protected:
  StageTest() {
    // Templates must be known before a stage is instantiated, so they are registered before any
    // test body runs.
    RegisterBattleTemplates();
    m_holder = engine::SceneObject::Create("Stages");
  }

  // Leaves the boss's health and visual at their defaults; the one test about bosses sets the
  // health itself.
  static StageData Data(std::int32_t a_enemies, const mpz_class& a_hp) {
    StageData data;
    data.id = "COMMON";
    data.num = 3;
    data.hpPerUnit = a_hp;
    data.unitsAmount = a_enemies;
    return data;
  }
  Stage* MakeStage(const StageData& a_data, engine::Vec3 a_position = {}) {
    engine::SceneObject* object = engine::Templates::Instantiate(StageController::StageTemplateAddress(), m_holder.Get());
    // The place decides how the stage begins: at the origin it begins at once, elsewhere it slides
    // in first.
    object->GetTransform().SetPosition(a_position);
    Stage* stage = object->GetComponent<Stage>();
    // Set before BeginPlay, which draws the enemies' places from it.
    stage->m_random = &m_random;
    // The journal listens before BeginPlay, so nothing raised from there on is missed.
    stage->e_onStagePreBegin.Add(this, 1, [this](Stage&) { m_journal.push_back("pre-begin"); });
    stage->e_onStageBegin.Add(this, 2, [this](Stage&) { m_journal.push_back("begin"); });
    stage->e_onStageComplete.Add(this, 3, [this](Stage&, double) { m_journal.push_back("complete"); });
    stage->e_onUnitEndPlay.Add(this, 4, [this](Unit&) { m_journal.push_back("unit end-play"); });
    stage->e_onStageEndPlay.Add(this, 5, [this](Stage&) { m_journal.push_back("end-play"); });
    stage->BeginPlay(a_data);
    return stage;
  }
  static std::vector<Unit*> Units(const Stage* a_stage) {
    std::vector<Unit*> units;
    const UnitsController::TeamUnits* team = a_stage->Units()->GetTeamUnits(ETeam::ENEMY);
    // Without an enemy team the list is simply empty.
    if (team) {
      for (const engine::Ref<Unit>& unit : *team) units.push_back(unit.Get());
    }
    return units;
  }
  static void Kill(Unit& a_unit) {
    DeltaHealth* shot = engine::SceneObject::Create("Shot")->AddComponent<DeltaHealth>();
    // The exact loss of the unit's current big HEALTH, which brings it to 0.
    shot->delta = -a_unit.Attributes()->GetBigAttributeValue(kHealth);
    a_unit.GetComponent<Health>()->ApplyDeltaHealth(shot);
  }

  Ferrule::testing::ScriptedRandom m_random;
  engine::Ref<engine::SceneObject> m_holder;
  std::vector<std::string> m_journal;
};

// Seven enemies call for 14 grid points. Jitter takes two draws a point, 28 in all, and then each
// enemy takes one draw to pick its point.
TEST_F(StageTest, EnemiesStandOnPointsDrawnWithoutRepetitionFromTwiceAsManyGridPoints) {
  const engine::AsyncLoadsAtOnce atOnce;
  // Grid jitter at its lowest; then every point is drawn from the end of what is left.
  for (int i = 0; i < 28; ++i) m_random.PushUnits({0.0f});
  // 0.99 of the 14 points left is 13.86, so the first enemy takes point 13; 0.99 of 13 is 12.87,
  // so the second takes point 12, and so on down to point 7.
  for (int i = 0; i < 7; ++i) m_random.PushUnits({0.99f});
  Stage* stage = MakeStage(Data(7, 10));

  // 14 points fill a 4 x 4 grid over the 4 x 1.6 area round (2.7, 0.1) row by row: cells of
  // 1 x 0.4, each point a quarter cell left of and below its cell's centre.
  const auto grid = [](int a_point) {
    return engine::Vec3(0.7f + 1.0f * (static_cast<float>(a_point % 4) + 0.25f), -0.7f + 0.4f * (static_cast<float>(a_point / 4) + 0.25f), 0.0f);
  };
  std::vector<Unit*> units = Units(stage);
  ASSERT_EQ(units.size(), 7u);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const engine::Vec3 expected = grid(13 - static_cast<int>(i));
    const engine::Vec3 actual = units[i]->GetTransform().LocalPosition();
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "enemy " << i;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "enemy " << i;
  }
}

TEST_F(StageTest, AStageAtTheOriginBeginsAtOnceAndSwitchesItsEnemiesOn) {
  const engine::AsyncLoadsAtOnce atOnce;
  Stage* stage = MakeStage(Data(3, 10));
  for (Unit* unit : Units(stage)) EXPECT_FALSE(unit->ColliderEnabled()) << "out of reach while the stage waits";
  stage->Begin();
  EXPECT_THAT(m_journal, ElementsAre("pre-begin", "begin"));
  EXPECT_TRUE(stage->IsActive());
  for (Unit* unit : Units(stage)) EXPECT_TRUE(unit->ColliderEnabled());
}

// Checks the slide at three times: 0.45 s, before it moves; 3.45 s, not there yet; and 3.55 s,
// arrived and begun.
TEST_F(StageTest, AStageAwayFromTheOriginSlidesInBeforeItBegins) {
  const engine::AsyncLoadsAtOnce atOnce;
  Stage* stage = MakeStage(Data(3, 10), {14.0f, 0.0f, 0.0f});
  stage->Begin();
  EXPECT_THAT(m_journal, ElementsAre("pre-begin"));
  Frames(9, 0.05);  // 0.45 s: still waiting out its delay
  EXPECT_EQ(stage->GetTransform().Position(), engine::Vec3(14.0f, 0.0f, 0.0f));
  Frames(60, 0.05);  // 3 s more: sliding
  EXPECT_FALSE(stage->IsActive());
  EXPECT_GT(stage->GetTransform().Position().x, 0.0f);
  Frames(2, 0.05);
  EXPECT_TRUE(stage->IsActive());
  EXPECT_EQ(stage->GetTransform().Position(), engine::Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_THAT(m_journal, ElementsAre("pre-begin", "begin"));
  for (Unit* unit : Units(stage)) EXPECT_TRUE(unit->ColliderEnabled());
}

// Enemies load over several frames here, so the stage is active with an empty team before the
// first one comes. Spawns still pending must hold the completion back, or it would come after the
// first kill.
TEST_F(StageTest, EnemiesThatArriveAfterTheBeginAreFoughtBeforeTheStageCompletes) {
  Stage* stage = MakeStage(Data(3, 10));
  stage->Begin();
  ASSERT_TRUE(stage->IsActive());
  EXPECT_EQ(stage->PendingSpawns(), 3);
  int arrived = 0;
  // Stays at -1 if the stage never completes, which sets that failure apart from completing with
  // no arrivals.
  int arrivedAtCompletion = -1;
  stage->e_onStageComplete.Add(this, 9, [&](Stage&, double) { arrivedAtCompletion = arrived; });
  // Each enemy falls the moment it arrives, so its team is empty again and again.
  stage->Units()->e_onUnitSpawn.Add(this, 9, [&](Unit& a_unit) {
    ++arrived;
    EXPECT_TRUE(a_unit.ColliderEnabled()) << "an enemy arriving at an active stage is switched on at once";
    Kill(a_unit);
  });
  Frames(3);
  EXPECT_EQ(arrived, 3);
  EXPECT_EQ(arrivedAtCompletion, 3) << "the stage completes once the last enemy arrived and fell";
  EXPECT_THAT(m_journal, ElementsAre("pre-begin", "begin", "unit end-play", "unit end-play", "unit end-play", "complete"));
}

// Both spawns fail, so no kill can ever finish the stage; once nothing is pending it completes by
// itself instead of blocking the chain.
TEST_F(StageTest, AStageOfWhichNoEnemyCouldBeMadeCompletesWithAnError) {
  engine::Templates::Register(UnitsController::TemplateAddress("Unit_Enemy"), [](engine::SceneObject&) {});
  Stage* stage = MakeStage(Data(2, 10));
  stage->Begin();
  Frames(3);
  EXPECT_EQ(stage->PendingSpawns(), 0);
  EXPECT_THAT(m_journal, ElementsAre("pre-begin", "begin", "complete"));
  EXPECT_THAT(m_log.Errors(), ElementsAre("Stage 3 has no enemies to fight! Please fix it!"));
}

TEST_F(StageTest, ABossNeedsHealthAndAVisualButCountsInTheTotalWithout) {
  const engine::AsyncLoadsAtOnce atOnce;
  StageData data = Data(3, 12);
  // Health without a visual: no boss is spawned, yet its 36 is counted with the three enemies of
  // 12, which gives 72.
  data.bossHp = 36;
  Stage* stage = MakeStage(data);
  EXPECT_EQ(Units(stage).size(), 3u) << "no boss visual, no boss";
  EXPECT_EQ(stage->CalculateTotalUnitsHp(), 72);

  // Each of these three calls lacks one thing, the visual, a non-empty visual or the health, and
  // each gives no boss.
  EXPECT_FALSE(stage->GetBossSpawnData(36, std::nullopt));
  EXPECT_FALSE(stage->GetBossSpawnData(36, std::string()));
  EXPECT_FALSE(stage->GetBossSpawnData(0, std::string("Boss")));
  const std::optional<UnitSpawnData> boss = stage->GetBossSpawnData(36, std::string("Boss"));
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->prefabId, "Unit_EnemyBoss");
  EXPECT_EQ(boss->spawnPosition, engine::Vec2(2.7f, 0.1f)) << "the middle of the spawn area";
  EXPECT_EQ(boss->unitData.visualId, "Boss");
  ASSERT_EQ(boss->unitData.bigAttributeList.size(), 1u);
  EXPECT_EQ(boss->unitData.bigAttributeList[0], (Ferrule::BigAttribute{kHealth, 36}));
}

TEST_F(StageTest, EndingAStageWithEnemiesStandingPaysNothingAndKeepsWhatOthersPutOnIt) {
  const engine::AsyncLoadsAtOnce atOnce;
  Stage* stage = MakeStage(Data(3, 10));
  stage->Begin();
  engine::SceneObject* squad = engine::SceneObject::Create("Squad", stage->Entrance());
  const engine::Ref<engine::SceneObject> squadRef(squad);
  const engine::Ref<Stage> stageRef(stage);
  // Handles instead of pointers, because the units are destroyed with the stage and are asked
  // about afterwards.
  std::vector<engine::Ref<Unit>> units;
  for (Unit* unit : Units(stage)) units.emplace_back(unit);

  stage->EndPlay();
  // A second end must do nothing; the journal below holds a single end-play.
  stage->EndPlay();
  EXPECT_THAT(m_journal, ElementsAre("pre-begin", "begin", "end-play")) << "no kill, no completion, one end";
  // Destruction shows after the next frame, so the handles are checked only then.
  Frame();
  EXPECT_FALSE(stageRef);
  for (const engine::Ref<Unit>& unit : units) EXPECT_FALSE(unit);
  ASSERT_TRUE(squadRef);
  // What stood on the entrance moves up to the stage's parent instead of going with the stage.
  EXPECT_EQ(squadRef->Parent(), m_holder.Get());
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(StageTest, AnEndingStageSlidesOutBeforeItGoes) {
  const engine::AsyncLoadsAtOnce atOnce;
  Stage* stage = MakeStage(Data(1, 10));
  const engine::Ref<Stage> stageRef(stage);
  stage->End();
  // At 3.45 s the stage is still sliding and has raised nothing; two more frames reach 3.55 s,
  // when it ends play and is gone. It was never begun, so no other event appears.
  Frames(69, 0.05);  // 3.45 s
  ASSERT_TRUE(stageRef);
  EXPECT_THAT(m_journal, IsEmpty());
  Frames(2, 0.05);
  EXPECT_THAT(m_journal, ElementsAre("end-play"));
  EXPECT_FALSE(stageRef);
}

}  // namespace
}  // namespace game
