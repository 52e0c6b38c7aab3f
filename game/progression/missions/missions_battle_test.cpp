// The missions count the battle's real events: enemies and bosses of a stage, and the stage.

#include <gmock/gmock.h>

#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/testing/battle_fixture.h"
#include "game/battle/units/unit.h"
#include "game/core/constants/constants.h"
#include "game/progression/missions/orvane_missions_controller.h"
#include "platform/engine/assets/async_loads.h"

namespace game {
namespace {

using Ferrule::Item;
using Ferrule::MissionData;
namespace MissionId = Constants::Missions::Id;

// Plays one boss stage in a real battle and checks what each mission counted. The initial missions
// are set before the battle is built, because the controller reads them when it begins; the
// controller is then added under the mode's object before play starts. After the kills, CountOf
// reads the progress by mission id. It returns -1 for an id without a slot, so a missing mission
// cannot pass for a count of 0.
std::int32_t CountOf(const OrvaneMissionsController& a_missions, std::string_view a_id) {
  for (const auto& mission : *a_missions.GetActiveMissions()) {
    if (mission->id == a_id) return mission->progress.x;
  }
  return -1;
}

class MissionsInBattleTest : public testing::BattleTest {};

TEST_F(MissionsInBattleTest, AStageWithABossCountsEveryKillTheBossTwiceAndTheStageOnce) {
  const engine::AsyncLoadsAtOnce atOnce;
  Configs().general.initialMissions.clear();
  for (std::string_view id : {MissionId::KILL_ENEMY, MissionId::KILL_BOSS, MissionId::COMPLETE_STAGES,
                              MissionId::COMPLETE_RAIDS}) {
    // A target of 100 keeps all four missions short of completion, where further events would no
    // longer count.
    Configs().general.initialMissions.emplace_back(std::string(id), MissionData::EState::ACTIVE, Ferrule::Int2{0, 100},
                                                   Item("BIGNUM", "HARD", 1, 0));
  }
  MainGameMode* mode = BuildBattle();
  OrvaneMissionsController* missions =
      engine::SceneObject::Create("Missions", &mode->Owner())->AddComponent<OrvaneMissionsController>();
  ASSERT_TRUE(RunUntilPlaying());
  StageData request;
  request.id = Constants::Item::Id::COMMON;
  request.num = 4;  // a boss closes every fifth stage
  ASSERT_TRUE(Stages().ResetStage(request));
  const std::vector<Unit*> enemies = Enemies(Current());
  ASSERT_EQ(enemies.size(), 4u) << "three enemies and the boss";

  KillAll();
  // The boss is one of the four enemies, so it adds to both kill missions.
  EXPECT_EQ(CountOf(*missions, MissionId::KILL_ENEMY), 4);
  EXPECT_EQ(CountOf(*missions, MissionId::KILL_BOSS), 1);
  EXPECT_EQ(CountOf(*missions, MissionId::COMPLETE_STAGES), 1);
  EXPECT_EQ(CountOf(*missions, MissionId::COMPLETE_RAIDS), 0);
}

}  // namespace
}  // namespace game
