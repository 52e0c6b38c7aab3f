// The whole game loop as a player meets it: a new game started through the loading scene,
// played for fifteen minutes of game time by the scripted player through pointer events
// only (buying, merging, moving guns into the squad, forging), then quit and started again
// from the same stored preferences. Headless, seeded, with a fixed frame step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_text.h"
#include "app/autoplay/game_state_text.h"
#include "app/autoplay/scripted_player.h"
#include "game/battle/squad/player_squad.h"
#include "game/battle/units/unit_player.h"
#include "game/core/interfaces/progression_interfaces.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/cells/cells_controller.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/render/camera.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::ECellType;

constexpr double kSessionSeconds = 15.0 * 60.0;

class MainRoadTest : public app::testing::ProgramStartTest {
 protected:
  // A session of a player past the first tutorial, as the program's --autoplay plays it.
  MainRoadTest() { Options().firstTutorialDone = true; }
  void Launch() {
    engine::GlobalRandom::Seed(20260);
    m_player.reset();
    ProgramStartTest::Launch();
    m_player = std::make_unique<app::ScriptedPlayer>(*m_events);
  }
  void Quit() {
    m_player.reset();
    ProgramStartTest::Quit();
  }
  // Frames at the fixture's step, with the player's hand before each and its eyes after.
  void Play(double a_seconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_seconds - 1e-9;
    while (m_runtime->Clock().unscaledTotal < end) {
      m_player->BeforeFrame(m_runtime->Clock().unscaledTotal);
      Frame();
      m_player->AfterFrame();
    }
  }

  std::unique_ptr<app::ScriptedPlayer> m_player;
};

TEST_F(MainRoadTest, AScriptedPlayerPlaysFifteenMinutesQuitsAndFindsTheSameGameOnReturning) {
  Launch();
  Play(kSessionSeconds);
  ASSERT_TRUE(game::MainGameMode::Initialized());
  const app::PlayRecord& record = m_player->Record();
  SCOPED_TRACE(app::AutoplaySummary(*m_player, m_runtime->Clock().frameCount, m_runtime->Clock().unscaledTotal,
                                    m_log.Errors().size()));

  EXPECT_EQ(record.FirstStage(), 0) << "a new game";
  // The shipped tables' replay (scripts/balance_timeline.py) passes stage 50 after 7 minutes
  // and stands near 66 after 15, buying upgrades on the way; the scripted player buys none
  // but wears forged pieces, and reaches the low seventies. Stage 50 leaves room for the seed.
  EXPECT_GE(record.Stage(), 50) << "stage";
  EXPECT_GT(record.Soft().earned, 0);
  EXPECT_GT(record.Soft().spent, 0);
  EXPECT_GT(record.Parts().earned, 0);
  EXPECT_GT(record.Parts().spent, 0);
  EXPECT_GT(record.Forges(), 0);
  EXPECT_GT(m_player->Purchases(), 20);
  EXPECT_GT(record.HigherMerges(), 0) << "merged guns were merged again";
  EXPECT_GE(record.BestGunLevel(), 4);
  EXPECT_LT(m_player->LongestBlock(), 5.0) << "no window it could not close stood in the player's way";

  // Every squad cell holds a gun, and each has fired at the level it holds now.
  const game::CellList* squad =
      game::CellsController::Live()->GetCells(game::EquipmentData::EType::MERGE_OBJECT, ECellType::EQUIP);
  ASSERT_NE(squad, nullptr);
  for (std::size_t cell = 0; cell < squad->size(); ++cell) {
    ASSERT_TRUE((*squad)[cell]) << "squad cell " << cell;
    EXPECT_GT(record.ShotsBy(static_cast<std::int32_t>(cell), (*squad)[cell]->amount), 0) << "squad cell " << cell;
  }

  // After some sixty stage changes the squad still stands in the battle, on the screen.
  const game::IPlayerController* player = game::MainGameMode::Live()->PController();
  const auto* units = dynamic_cast<const game::PlayerSquad*>(player ? player->Squad() : nullptr);
  ASSERT_NE(units, nullptr);
  for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(units->UnitCount()); ++slot) {
    const engine::Vec3 at = engine::Camera::Main()->ToScreen(units->GetUnit(slot)->GetTransform().Position());
    EXPECT_TRUE(at.x >= 0.0f && at.x < static_cast<float>(m_width) && at.y >= 0.0f && at.y < static_cast<float>(m_height))
        << "squad unit " << slot << " at " << at.x << ", " << at.y;
  }

  const std::string before = app::GameStateText();
  Quit();
  Launch();
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(app::GameStateText(), before);
  EXPECT_EQ(m_log.Errors(), std::vector<std::string>{});
}

}  // namespace
