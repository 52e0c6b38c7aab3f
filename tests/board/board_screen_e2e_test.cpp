// The guns' board as the player uses it: the main scene on its own, headless, at the smallest
// and the largest supported screen; the pointer buys guns with the buy button and drags them
// between the squad cells and the board through the engine's event system (a move, a merge,
// a swap), the board is stored as it goes, and screenshots of the board and of a drag in
// progress are written for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/scenes/main_screen.h"
#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "framework/testing/stored_values_scope.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/config_stages.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_add_cell_item_button.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/host/frame_renderer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/offscreen_target.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"
#include "platform/services/testing/services_scope.h"

namespace {

using game::ECellType;
using game::EMenuPanelTypes;
using game::UIMain;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class BoardScreenE2ETest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  BoardScreenE2ETest()
      : m_width(GetParam().width),
        m_height(GetParam().height),
        m_savedWidth(engine::Screen::Width()),
        m_savedHeight(engine::Screen::Height()) {
    engine::Screen::SetSize(m_width, m_height);
    m_runtime = std::make_unique<engine::Runtime>();
    m_target = std::make_unique<engine::OffscreenTarget>(m_width, m_height);
    m_events = std::make_unique<engine::UiDispatcher>(*m_runtime);
    m_renderer = std::make_unique<engine::FrameRenderer>(*m_runtime, m_target->GetPainter());
    m_renderer->SetDrawEveryFrame(false);
  }
  ~BoardScreenE2ETest() override {
    m_renderer.reset();
    m_events.reset();
    m_runtime.reset();
    m_target.reset();
    engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  void StartMainScene() {
    app::RegisterScenes();
    game::RegisterConfigTemplates();
    game::RegisterGameWideEventsTemplate();
    ASSERT_TRUE(Ferrule::Configs::LoadNow(game::Constants::Path::CONFIGS_PREFAB));
    game::testing::StoreFirstTutorialDone();  // these tests begin past the first tutorial
    // The squad's kills pay coins as it fights; here they pay none, so that the coins left
    // are the board's own sums.
    for (game::StageDataGenerator& chain : *game::OrvaneConfigs::I()->stages.data) {
      std::erase_if(chain.enemyKilLReward, [](const game::ItemFunctionPair& a_pair) {
        return a_pair.item.id == game::Constants::Item::Id::SOFT;
      });
    }
    game::RegisterBattleTemplates();
    engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
    engine::KeepAcrossLoads(kept);
    bool localeReady = false;
    kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
    ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kMainScene));
    game::testing::QuietOfferPopups();
    ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 10.0));
    RunFor(1.0);
    ASSERT_TRUE(UIMain::Exist());
    m_ui = UIMain::I();
    m_screen = m_ui->m_mergeObjectsCells.As<game::UIMergeObjectsCells>();
    ASSERT_NE(m_screen, nullptr) << "the board screen is the main interface's";
    m_cells = game::CellsController::Live();
    ASSERT_NE(m_cells, nullptr) << "the board is one of the main game mode's controllers";
    Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::MERGE_OBJECTS)->Owner());
    RunFor(0.5);
    m_log.Clear();  // the controllers that other parts of the game add are missing here
  }
  void Frame() {
    m_clock.AdvanceSeconds(kFrame);
    m_runtime->RunFrame(kFrame);
  }
  void RunFor(double a_seconds) {
    for (double run = 0.0; run < a_seconds; run += kFrame) Frame();
  }
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds) {
    for (double run = 0.0; !a_done(); run += kFrame) {
      if (run >= a_maxSeconds) return false;
      Frame();
    }
    return true;
  }
  static engine::Vec2 Centre(const engine::SceneObject& a_object) {
    return engine::Bounds(a_object.GetComponent<engine::UiRect>()->WorldCorners()).Center();
  }
  void Click(const engine::SceneObject& a_object) {
    const engine::Vec2 at = Centre(a_object);
    m_events->Queue().Down(at);
    Frame();
    m_events->Queue().Up(at);
    Frame();
  }
  game::UIDropTarget* Cell(ECellType a_type, std::int32_t a_index) const {
    return m_screen->m_cells->Row(a_type)->GetSlot(a_index);
  }
  // Presses on the gun in one cell, moves in steps to another and, unless told to hold on,
  // lets go there.
  void Drag(ECellType a_fromType, std::int32_t a_from, ECellType a_toType, std::int32_t a_to, bool a_release = true) {
    const engine::Vec2 from = Centre(Cell(a_fromType, a_from)->Owner());
    const engine::Vec2 to = Centre(Cell(a_toType, a_to)->Owner());
    m_events->Queue().Down(from);
    Frame();
    for (int step = 1; step <= 6; ++step) {
      m_events->Queue().Move(engine::Vec2::Lerp(from, to, static_cast<float>(step) / 6.0f));
      Frame();
    }
    if (!a_release) return;
    m_events->Queue().Up(to);
    Frame();
    Frame();
  }
  std::string Levels(ECellType a_type) const {
    std::string text;
    const game::CellList* cells = m_cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, a_type);
    for (const game::CellItem& cell : *cells) text += (text.empty() ? "" : " ") + (cell ? std::to_string(cell->amount) : "-");
    return text;
  }
  // The levels of the stored board record, as Levels reads them.
  std::string StoredLevels(ECellType a_type) const {
    game::CellsSaveData record;
    if (Ferrule::Persistence::ReadEncrypted(game::Constants::SaveKey::CELLS, record) != Ferrule::StoredRead::Loaded) {
      return "nothing stored";
    }
    std::string text;
    const game::CellList* cells = record.data->Find(game::EquipmentData::EType::MERGE_OBJECT)->Find(a_type);
    for (const game::CellItem& cell : *cells) text += (text.empty() ? "" : " ") + (cell ? std::to_string(cell->amount) : "-");
    return text;
  }
  void Shot(const std::string& a_name) {
    m_renderer->Draw();
    const engine::SurfacePtr frame = m_renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::SavePng(*frame, fmt::format("{}/{}_{}x{}.png", ORVANE_E2E_OUTPUT_DIR, a_name, m_width, m_height)));
  }

  int m_width;
  int m_height;
  int m_savedWidth;
  int m_savedHeight;
  Ferrule::testing::StoredValuesScope m_stored;
  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::LogCapture m_log;
  services::testing::ServicesScope m_services;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::OffscreenTarget> m_target;
  std::unique_ptr<engine::UiDispatcher> m_events;
  std::unique_ptr<engine::FrameRenderer> m_renderer;
  UIMain* m_ui = nullptr;
  game::UIMergeObjectsCells* m_screen = nullptr;
  game::CellsController* m_cells = nullptr;
};

TEST_P(BoardScreenE2ETest, ThePlayerBuysMovesMergesAndSwapsGunsWithThePointer) {
  StartMainScene();
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 - - - - -") << "the starting gun";
  engine::SceneObject& buy = m_screen->m_addCellItem->Owner();
  for (int i = 0; i < 3; ++i) Click(buy);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 1 1 - -") << "three guns into the squad, from its middle out";
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(game::Constants::Item::Id::SOFT), 50 - 6 - 12);
  EXPECT_EQ(m_screen->m_addCellItem->m_checkCost->m_costText->Text(), "<sprite name=BIGNUM_SOFT>18");
  Shot("board_bought");

  Drag(ECellType::EQUIP, 2, ECellType::INVENTORY, 0);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 - 1 - -") << "moved off the squad";
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "1 -");

  // Holding a level-1 gun over the board: the other level-1 guns show their border.
  Drag(ECellType::EQUIP, 3, ECellType::INVENTORY, 0, false);
  EXPECT_TRUE(Cell(ECellType::INVENTORY, 0)->BorderShown());
  EXPECT_TRUE(Cell(ECellType::EQUIP, 0)->BorderShown());
  EXPECT_FALSE(Cell(ECellType::EQUIP, 3)->BorderShown()) << "not the dragged gun's own cell";
  Shot("board_dragging");
  m_events->Queue().Up(Centre(Cell(ECellType::INVENTORY, 0)->Owner()));
  Frame();
  Frame();
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 1 - - - -");
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "2 -") << "merged into a level-2 gun";
  EXPECT_FALSE(Cell(ECellType::INVENTORY, 0)->BorderShown());

  Drag(ECellType::INVENTORY, 0, ECellType::EQUIP, 1);
  EXPECT_EQ(Levels(ECellType::EQUIP), "1 2 - - - -") << "swapped with the squad's level-1 gun";
  EXPECT_EQ(Levels(ECellType::INVENTORY).substr(0, 3), "1 -");
  EXPECT_EQ(m_screen->m_cells->GetSlotItems().size(), 3u);
  for (const auto& view : m_screen->m_cells->GetSlotItems()) {
    ASSERT_TRUE(view);
    ASSERT_NE(view->CurrentSlot(), nullptr);
    EXPECT_EQ(view->Owner().Parent(), &view->CurrentSlot()->CellItemSlot()) << "every gun back in a cell";
  }
  EXPECT_EQ(StoredLevels(ECellType::EQUIP), "1 2 - - - -") << "the board is stored as it goes";
  Shot("board_after_drags");
  // The analytics service is started by the loading scene, which this run skips.
  for (const std::string& error : m_log.Errors()) {
    EXPECT_TRUE(error.starts_with("[Korvid] Analytics Manager")) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardScreenE2ETest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
