// The fight as the program runs it: the main scene, headless, with the squad armed and left to
// itself. It must clear stages on its own, and its shots must be seen.

#include <gtest/gtest.h>

#include <algorithm>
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

  // The squad's units that still stand, and the world x of the rightmost one.
  static float RightmostUnitX(const game::PlayerSquad& a_squad) {
    float rightmost = -1e9f;
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(a_squad.UnitCount()); ++slot) {
      if (const game::Unit_Player* unit = a_squad.GetUnit(slot)) rightmost = std::max(rightmost, unit->GetTransform().Position().x);
    }
    return rightmost;
  }

  static game::StageController* Stages() {
    const game::MainGameMode* mode = game::MainGameMode::Live();
    return mode ? dynamic_cast<game::StageController*>(mode->SController()) : nullptr;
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

// Stage after stage the squad stays where the battle puts it:
// at the left, at the entrance of the stage that has arrived, while the enemies come from the
// right. It walked after each entrance a little further before, until it stood among them.
TEST_F(SquadFightTest, TheSquadKeepsItsPlaceOnTheLeftStageAfterStage) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 40.0));
  ASSERT_TRUE(RunUntil([] { return Squad() && Squad()->SpawningDone(); }, 10.0));
  game::PlayerSquad* squad = Squad();
  const Item initialGun(Type::EQUIPMENT, Id::MERGE_OBJECT, 1, 0);
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    game::Unit_Player* unit = squad->GetUnit(slot);
    ASSERT_NE(unit, nullptr);
    if (!unit->GunItem()) unit->SetGun(&initialGun, slot);
  }

  struct Counter : engine::Component {};
  engine::Component* owner = engine::SceneObject::Create("Counter")->AddComponent<Counter>();
  std::vector<float> atArrival;  // the rightmost unit when each stage has arrived and begun
  float entranceX = 0.0f;
  game::GameWideEvents::e_onStageBegin.Add(owner, 1, [&](game::IStage&) {
    atArrival.push_back(RightmostUnitX(*squad));
    if (game::StageController* stages = Stages()) entranceX = stages->GetCurrentStageEntrance().GetTransform().Position().x;
  });
  const std::int32_t stageAtStart = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  float rightmost = -1e9f;
  const auto stagesCleared = [&](std::int32_t a_count) {
    // From where the squad first took its place on.
    if (!atArrival.empty()) rightmost = std::max(rightmost, RightmostUnitX(*squad));
    return game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) >= stageAtStart + a_count;
  };
  ASSERT_TRUE(RunUntil([&] { return stagesCleared(3); }, 400.0));
  Shot("squad_place_3");
  ASSERT_TRUE(RunUntil([&] { return stagesCleared(6); }, 400.0));
  Shot("squad_place_6");

  ASSERT_GE(atArrival.size(), 5u);
  std::string seen;
  for (const float x : atArrival) seen += std::to_string(x) + " ";
  for (std::size_t i = 1; i < atArrival.size(); ++i) {
    EXPECT_NEAR(atArrival[i], entranceX, 1.0f) << "stage " << i << "; rightmost unit at arrival: " << seen;
  }
  EXPECT_LT(entranceX, -1.0f) << "the entrance lies in the left part of the battle";
  EXPECT_LT(rightmost, 0.0f) << "the squad never walks over to where the enemies stand; at arrival: " << seen;
}
