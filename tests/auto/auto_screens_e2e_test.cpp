// The automatic features as the player meets them on the board screen: the switch of the
// automatic buy opens its popup, a granted ad switches it on and guns arrive by themselves, the
// automatic merge pairs them, a click pauses a switch; the double-merge popup and the squad
// cells' upgrade popup with its arrows. Screenshots are written for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/scenes/main_screen.h"
#include "app/scenes/scenes.h"
#include "framework/core/configs.h"
#include "framework/locale/locale.h"
#include "framework/testing/stored_values_scope.h"
#include "game/battle/templates/battle_templates.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/testing/first_tutorial_done.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"
#include "game/economy/board/super_merge_controller.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/cells/cells_controller.h"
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

class AutoScreensE2ETest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  AutoScreensE2ETest()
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
  ~AutoScreensE2ETest() override {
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
  std::string Levels(ECellType a_type) const {
    std::string text;
    const game::CellList* cells = m_cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, a_type);
    for (const game::CellItem& cell : *cells) text += (text.empty() ? "" : " ") + (cell ? std::to_string(cell->amount) : "-");
    return text;
  }
  static bool Shown(const engine::Component* a_component) {
    return a_component && a_component->Owner().ActiveInHierarchy();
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

TEST_P(AutoScreensE2ETest, SwitchesPopupsAndTheFeaturesAtWork) {
  StartMainScene();
  namespace Type = game::Constants::Item::Type;
  namespace Id = game::Constants::Item::Id;
  game::UIAutoItemBuyButton* autoBuy = m_screen->m_autoBuyButton.Get();
  game::UIAutoItemBuyButton* autoMerge = m_screen->m_autoMergeButton.Get();
  ASSERT_NE(autoBuy, nullptr);
  ASSERT_NE(autoMerge, nullptr);
  auto* popup = m_ui->m_autoItemInfoPopup.As<game::UIAutoItemInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(autoBuy->HasIt());
  Shot("auto_board_switches_off");

  Click(autoBuy->Owner());
  RunFor(0.5);
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->ShownItem().TypeIDPair(), "AUTO_BUY_MERGE_OBJECT");
  Shot("auto_item_popup");
  popup->m_adPart->OnAdResult(true);
  RunFor(0.5);
  EXPECT_FALSE(Shown(popup)) << "closed after the granted ad";
  EXPECT_GT(game::MainGameMode::GetItemAmount(Type::AUTO_BUY, Id::MERGE_OBJECT), 3500);

  // Money for a few guns: the automatic buy spends it by itself.
  game::MainGameMode::Add(Ferrule::BigNum(Id::SOFT, 100), true);
  const std::string before = Levels(ECellType::EQUIP);
  RunFor(3.0);
  EXPECT_NE(Levels(ECellType::EQUIP), before) << "guns bought by themselves";
  EXPECT_TRUE(autoBuy->m_onToggle->ActiveSelf());
  Click(autoBuy->Owner());
  EXPECT_EQ(game::MainGameMode::GetItemAmount(Type::AUTO_BUY_PAUSE, Id::MERGE_OBJECT), 1) << "paused by a click";
  Shot("auto_buy_paused");

  // Two equal guns on the board and the automatic merge on: they become one.
  game::MainGameMode::Add(Ferrule::Item(Type::AUTO_MERGE, Id::MERGE_OBJECT, 60));
  for (int i = 0; i < 8; ++i) game::MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, Id::MERGE_OBJECT, 1));
  RunFor(3.0);
  std::int32_t best = 0;
  for (const game::CellItem& cell : *m_cells->GetCells(game::EquipmentData::EType::MERGE_OBJECT, ECellType::INVENTORY)) {
    if (cell) best = std::max(best, cell->amount);
  }
  EXPECT_GT(best, 1) << "merged on the board: " << Levels(ECellType::INVENTORY);
  Shot("auto_merge_running");

  // The double-merge popup over the board.
  game::UISuperMerge* superMerge = engine::FindObjectOfType<game::UISuperMerge>(true);
  ASSERT_NE(superMerge, nullptr);
  superMerge->Toggle(true, Ferrule::Item(Type::EQUIPMENT, Id::MERGE_OBJECT, 5));
  RunFor(0.3);
  Shot("super_merge_popup");
  superMerge->OnAdResult(false);
  EXPECT_TRUE(Shown(superMerge));
  Click(superMerge->m_closeButton->Owner());
  EXPECT_FALSE(Shown(superMerge));

  // The upgrade popup of squad cell 5, stepped back to cell 4.
  auto* cellInfo = m_ui->m_unitCellInfo.As<game::UIUnitCellInfo>();
  ASSERT_NE(cellInfo, nullptr);
  auto* cell5 = dynamic_cast<game::UIEquipCell*>(Cell(ECellType::EQUIP, 5));
  ASSERT_NE(cell5, nullptr);
  Click(cell5->m_upgradeButton->Owner());
  RunFor(0.3);
  ASSERT_TRUE(Shown(cellInfo));
  EXPECT_EQ(cellInfo->CurrentCellIndex(), 5);
  EXPECT_FALSE(Shown(cellInfo->m_rightArrow.Get()));
  Click(cellInfo->m_leftArrow->Owner());
  EXPECT_EQ(cellInfo->CurrentCellIndex(), 4);
  EXPECT_TRUE(Shown(cellInfo->m_rightArrow.Get()));
  Shot("unit_cell_info_popup");
  Click(cellInfo->m_closeButton->Owner());
  EXPECT_FALSE(Shown(cellInfo));
  for (const std::string& error : m_log.Errors()) {
    EXPECT_TRUE(error.starts_with("[Korvid] Analytics Manager")) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoScreensE2ETest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
