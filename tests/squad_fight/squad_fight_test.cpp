// The fight as the program runs it: the main scene, headless, with the squad armed and left to
// itself. It must clear stages on its own, and its shots must be seen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "framework/testing/stored_values_scope.h"
#include "game/battle/guns/gun.h"
#include "game/battle/guns/projectile.h"
#include "game/battle/squad/player_squad.h"
#include "game/battle/stages/stage.h"
#include "game/battle/stages/stage_controller.h"
#include "game/battle/templates/battle_templates.h"
#include "game/battle/units/unit_player.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/services/testing/services_scope.h"
#include "publisher/analytics/primary_analytics_comp.h"
#include "publisher/playtime/playtime_data_saver.h"

namespace {

using Ferrule::Item;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

constexpr int kWidth = engine::Screen::kDefaultWidth;
constexpr int kHeight = engine::Screen::kDefaultHeight;
constexpr double kFrame = 1.0 / 30.0;

class SquadFightTest : public ::testing::Test {
 protected:
  SquadFightTest() { engine::Screen::SetSize(kWidth, kHeight); }
  ~SquadFightTest() override {
    m_renderer.reset();
    m_runtime.reset();
    m_target.reset();
    m_services.reset();
  }

  void Launch() {
    publisher::PlaytimeDataSaver::SetPlayClock(0.0);
    m_services = std::make_unique<services::testing::ServicesScope>();
    m_runtime = std::make_unique<engine::Runtime>();
    m_target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
    app::RegisterScenes();
    publisher::PrimaryAnalyticsComp::Activate();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
    game::RegisterBattleTemplates();
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kLoadingScene));
  }
  void Frame() {
    m_clock.AdvanceSeconds(kFrame);
    m_runtime->RunFrame(kFrame);
  }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    const double end = m_runtime->Clock().unscaledTotal + a_maxSeconds;
    while (!a_done()) {
      if (m_runtime->Clock().unscaledTotal >= end) return false;
      Frame();
    }
    return true;
  }
  void Snapshot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, std::string(ORVANE_E2E_OUTPUT_DIR) + "/" + a_name + ".png"));
  }
  static game::PlayerSquad* Squad() {
    const game::MainGameMode* mode = game::MainGameMode::Live();
    const game::IPlayerController* player = mode ? mode->PController() : nullptr;
    return dynamic_cast<game::PlayerSquad*>(player ? player->Squad() : nullptr);
  }

  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  std::unique_ptr<services::testing::ServicesScope> m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
};

TEST_F(SquadFightTest, TheArmedSquadClearsStagesOnItsOwnAndIsPaidForIt) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 40.0));
  game::testing::QuietOfferPopups();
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
  Snapshot("squad_fight");

  ASSERT_TRUE(RunUntil([&] { return game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON) >= stageAtStart + 2; }, 240.0))
      << "kills " << kills << ", completions " << completions;
  EXPECT_GE(completions, 2);
  EXPECT_GE(kills, 6);
  EXPECT_GT(game::MainGameMode::GetBigNumAmount(Id::SOFT), softAtStart) << "kill and completion rewards";
  Snapshot("squad_fight_later");
}

}  // namespace
