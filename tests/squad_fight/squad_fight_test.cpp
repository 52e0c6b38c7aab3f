// The fight as the program runs it: the main scene, headless, with the squad armed and left to
// itself. It must clear stages on its own, and its shots must be seen.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/guns/gun.h"
#include "game/battle/guns/projectile.h"
#include "game/battle/squad/player_squad.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/units/unit_player.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "tests/support/main_scene_test.h"

namespace {

using Ferrule::Item;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

class SquadFightTest : public app::testing::ProgramStartTest {
 protected:
  static game::PlayerSquad* Squad() {
    const game::MainGameMode* mode = game::MainGameMode::Live();
    const game::IPlayerController* player = mode ? mode->PController() : nullptr;
    return dynamic_cast<game::PlayerSquad*>(player ? player->Squad() : nullptr);
  }
};

TEST_F(SquadFightTest, TheArmedSquadClearsStagesOnItsOwnAndIsPaidForIt) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 40.0));
  ASSERT_TRUE(RunUntil([] { return Squad() && Squad()->SpawningDone(); }, 10.0));
  game::PlayerSquad* squad = Squad();
  ASSERT_EQ(squad->UnitCount(), 6u);

  // The board hands every squad cell its gun; where no board is wired, the initial gun is
  // handed to each unit as the board would.
  const Item initialGun(Type::EQUIPMENT, Id::MERGE_OBJECT, 1, 0);
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    game::Unit_Player* unit = squad->GetUnit(slot);
    ASSERT_NE(unit, nullptr);
    if (!unit->GunItem()) unit->SetGun(&initialGun, slot);
    ASSERT_NE(unit->GetComponent<game::Gun>()->Data(), nullptr);
  }
  EXPECT_GT(squad->GetTotalDamage(), 0);

  const std::int32_t stageAtStart = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  const mpz_class softAtStart = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  int kills = 0;
  int completions = 0;
  struct Counter : engine::Component {};
  engine::Component* owner = engine::SceneObject::Create("Counter")->AddComponent<Counter>();
  game::GameWideEvents::e_onUnitEndPlay.Add(owner, 1, [&kills](game::IUnit&) { ++kills; });
  game::GameWideEvents::e_onStageComplete.Add(owner, 2, [&completions](game::IStage&, double) { ++completions; });
  int projectiles = 0;
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    squad->GetUnit(slot)->GetComponent<game::Gun>()->e_onProjectileSpawn.Add(owner, static_cast<std::uintptr_t>(slot), [&projectiles](game::Gun&, game::Projectile&) {
      ++projectiles;
    });
  }

  // A moment of the fight with shots in the air, for a person to look at.
  ASSERT_TRUE(RunUntil([&projectiles] { return projectiles >= 8; }, 60.0));
  Frame();
  Shot("squad_fight");

  ASSERT_TRUE(RunUntil([&] { return game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) >= stageAtStart + 2; }, 240.0))
      << "kills " << kills << ", completions " << completions;
  EXPECT_GE(completions, 2);
  EXPECT_GE(kills, 6);
  EXPECT_GT(game::MainGameMode::GetBigNumAmount(Id::SOFT), softAtStart) << "kill and completion rewards";
  Shot("squad_fight_later");
}

}  // namespace
