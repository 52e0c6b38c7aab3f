// The forge panel as the player meets it in the main scene: the EQUIPMENT menu opens the
// forge, a press on the anvil forges when the hammer lands, the compare popup equips the
// first piece, then a better one over it, and sells the displaced one; the level and offer
// buttons open their popups. Screenshots are written for a person to look at.

#include <gtest/gtest.h>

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
#include "game/core/statics/orvane_statics.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/forge/forge_controller.h"
#include "game/economy/forge/ui/ui_forge.h"
#include "game/economy/forge/ui/ui_forge_button.h"
#include "game/economy/forge/ui/ui_forge_cell.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup.h"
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

using game::EMenuPanelTypes;
using game::UIMain;

constexpr double kFrame = 1.0 / 30.0;

struct ScreenSize {
  int width;
  int height;
};

class ForgePanelE2ETest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  ForgePanelE2ETest()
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
  ~ForgePanelE2ETest() override {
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
    game::RegisterBattleTemplates();
    engine::SceneObject* kept = engine::SceneObject::Create("KeptLocale");
    engine::KeepAcrossLoads(kept);
    bool localeReady = false;
    kept->AddComponent<Ferrule::Locale>()->Init([&localeReady](bool) { localeReady = true; });
    ASSERT_TRUE(RunUntil([&localeReady] { return localeReady; }, 2.0));
    ASSERT_TRUE(m_runtime->Scenes().Load(app::kMainScene));
    ASSERT_TRUE(RunUntil([] { return game::MainGameMode::Initialized(); }, 10.0));
    RunFor(1.0);
    ASSERT_TRUE(UIMain::Exist());
    m_ui = UIMain::I();
    m_cells = game::CellsController::Live();
    ASSERT_NE(m_cells, nullptr) << "the board is one of the main game mode's controllers";
    m_forge = game::ForgeController::Live();
    ASSERT_NE(m_forge, nullptr) << "the forge is one of the main game mode's controllers";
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
  game::CellsController* m_cells = nullptr;
  game::ForgeController* m_forge = nullptr;
};

TEST_P(ForgePanelE2ETest, ForgeEquipCompareSellAndThePopups) {
  StartMainScene();
  namespace Id = game::Constants::Item::Id;
  using Kind = game::EquipmentData::EType;
  game::OrvaneConfigs::I()->forge.itemsQueue = {{"EQUIPMENT", "FORGE_1", 3, 2}, {"EQUIPMENT", "FORGE_1", 6, 5}};
  game::MainGameMode::Add(Ferrule::BigNum(Id::PARTS, 5), true);

  Click(m_ui->m_menu->GetMenuButtonByType(EMenuPanelTypes::EQUIPMENT)->Owner());
  RunFor(0.6);
  game::UIForge* panel = m_forge->m_forgeButton.Get() ? m_forge->m_forgeButton->Owner().Parent()->GetComponent<game::UIForge>()
                                                      : nullptr;
  ASSERT_NE(panel, nullptr) << "the forge controller knows the panel's forge button";
  ASSERT_TRUE(Shown(panel));
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  EXPECT_TRUE(m_forge->UIEnabled());
  game::UIForgeEquipmentItemInfo* compare = panel->m_itemInfo.Get();
  ASSERT_NE(compare, nullptr);
  Shot("forge_panel");

  // The anvil forges once the hammer has landed; the popup opens for the first piece.
  Click(panel->m_forgeButton->Owner());
  EXPECT_FALSE(m_forge->ItemForSale()) << "not before the hammer lands";
  ASSERT_TRUE(RunUntil([&] { return Shown(compare); }, 3.0));
  RunFor(0.5);
  EXPECT_FALSE(Shown(panel->m_forgeButton.Get()));
  EXPECT_TRUE(Shown(panel->m_currentForged.Get()));
  EXPECT_FALSE(Shown(compare->m_sellButton.Get())) << "the first piece of a kind is only equipped";
  Shot("forge_compare_first_piece");

  Click(compare->m_equipButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(compare));
  ASSERT_NE(m_cells->GetEquippedItem(Kind::FORGE_1, 0), nullptr);
  EXPECT_EQ(m_cells->GetEquippedItem(Kind::FORGE_1, 0)->amount, 3);
  const game::UIForgeCell* worn = panel->GetCellByType(Kind::FORGE_1);
  ASSERT_TRUE(worn && worn->ItemInSlot());
  EXPECT_EQ(worn->ItemInSlot()->CurrentItem()->amount, 3);
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  Shot("forge_piece_worn");

  // A better piece: equipped over the worn one, which is then offered for sale.
  Click(panel->m_forgeButton->Owner());
  ASSERT_TRUE(RunUntil([&] { return Shown(compare); }, 3.0));
  RunFor(0.5);
  EXPECT_TRUE(Shown(compare->m_sellButton.Get()));
  EXPECT_TRUE(Shown(compare->m_newArrow.Get()));
  Shot("forge_compare_pair");
  Click(compare->m_equipButton->Owner());
  RunFor(0.6);
  ASSERT_TRUE(Shown(compare));
  EXPECT_EQ(compare->m_equippedItem->CurrentItem->amount, 6);
  EXPECT_EQ(compare->m_newOneItem->CurrentItem->amount, 3);
  EXPECT_EQ(panel->m_currentForged->ItemInSlot()->CurrentItem()->amount, 3) << "the displaced piece waits";
  const mpz_class soft = game::MainGameMode::GetBigNumAmount(Id::SOFT);
  const Ferrule::BigNum profit = game::OrvaneStatics::GetEquipmentSellProfit();
  Click(compare->m_sellButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(compare));
  EXPECT_FALSE(m_forge->ItemForSale());
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::SOFT), soft + profit.amount) << "the flat sale profit";
  EXPECT_TRUE(Shown(panel->m_forgeButton.Get()));
  EXPECT_EQ(worn->ItemInSlot()->CurrentItem()->amount, 6);

  // The level button opens the forge levels; the offer button the forge offer.
  Click(panel->m_forgeLevelButton->Owner());
  RunFor(0.6);
  auto* levels = m_ui->m_forgeLevels.As<game::UIForgeLevels>();
  ASSERT_NE(levels, nullptr);
  EXPECT_TRUE(Shown(levels));
  Shot("forge_levels_popup");
  Click(levels->m_closeButton->Owner());
  RunFor(0.6);
  EXPECT_FALSE(Shown(levels));
  game::UIMainOfferPopupsController* offers = engine::FindObjectOfType<game::UIMainOfferPopupsController>(true);
  ASSERT_NE(offers, nullptr);
  engine::SceneObject* offerButton = panel->Owner().FindChild("ForgeOfferButton");
  ASSERT_NE(offerButton, nullptr);
  Click(*offerButton);
  RunFor(0.6);
  EXPECT_TRUE(Shown(offers->m_forgeOffer.Get()));
  Shot("forge_offer_popup");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ForgePanelE2ETest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& a_info) {
                           return fmt::format("{}x{}", a_info.param.width, a_info.param.height);
                         });

}  // namespace
