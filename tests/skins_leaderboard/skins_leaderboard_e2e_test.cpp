// The unit skins and the leaderboard as the player meets them in the main scene, driven by
// the pointer and the keyboard: a skin chosen in the skins panel (opened from a squad cell's
// popup) changes the unit drawn in the battle and is stored; the leaderboard button opens the
// window with the rows of the online stand-in, the player's own row and the name input.
// Screenshots are written for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "game/battle/squad/player_squad.h"
#include "game/battle/squad/squad_data.h"
#include "game/battle/units/unit_player.h"
#include "game/battle/visuals/unit_visual_skins.h"
#include "game/core/configs/config_units.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/ui_cells.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_button.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_entry.h"
#include "game/progression/leaderboard/ui/ui_leaderboard_set_name_part.h"
#include "game/progression/skins/ui_skin_picture.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units.h"
#include "game/progression/skins/ui_units_list.h"
#include "game/progression/skins/ui_units_list_entry.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text_field.h"
#include "platform/engine/ui/ui_dispatcher.h"
#include "platform/engine/ui/ui_rect.h"  // before the scroll view, which uses it
#include "platform/engine/ui/scroll_view.h"
#include "platform/services/services.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::UIMain;
namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

class SkinsAndLeaderboardE2ETest : public app::testing::MainSceneSizesTest {
 protected:
  // The main scene with the squad spawned; the log starts clear.
  void StartMainScene() {
    ASSERT_NO_FATAL_FAILURE(MainSceneSizesTest::StartMainScene());
    ASSERT_TRUE(RunUntil([] { return Squad() && Squad()->SpawningDone(); }, 10.0));
    RunFor(1.0);
    m_log.Clear();
  }
  static bool Shown(const engine::Component* a_component) { return a_component && a_component->Owner().ActiveInHierarchy(); }
  static bool Shown(const engine::SceneObject* a_object) { return a_object && a_object->ActiveInHierarchy(); }
  static game::PlayerSquad* Squad() {
    const game::MainGameMode* mode = game::MainGameMode::Live();
    const game::IPlayerController* player = mode ? mode->PController() : nullptr;
    return dynamic_cast<game::PlayerSquad*>(player ? player->Squad() : nullptr);
  }
  static std::string DrawnSkin(std::int32_t a_slot) {
    game::Unit_Player* unit = Squad() ? Squad()->GetUnit(a_slot) : nullptr;
    const auto* body = unit ? dynamic_cast<const game::UnitVisual_Skins*>(unit->CurrentVisual()) : nullptr;
    return body ? body->CurrentSkin() : "<no skinned body>";
  }
  static game::UIUnitsListEntry* EntryOf(const game::UIUnits& a_panel, const std::string& a_id) {
    for (game::UIUnitsListEntry* entry : a_panel.m_skinsList->Entries()) {
      if (entry->Id() == a_id) return entry;
    }
    return nullptr;
  }
  // The first skin of the table that stands in no slot.
  static std::string SkinOutsideTheSquad() {
    for (const auto& skin : *game::OrvaneConfigs::I()->units.data) {
      if (!Squad()->HasSkinInActive(skin->id)) return skin->id;
    }
    return {};
  }
  void ExpectNoErrors() {
    for (const std::string& error : m_log.Errors()) {
      EXPECT_TRUE(error.starts_with("[Korvid] Analytics Manager")) << error;
    }
  }
};

TEST_P(SkinsAndLeaderboardE2ETest, ASkinChosenFromASquadCellChangesTheUnitInTheBattle) {
  StartMainScene();
  game::PlayerSquad* squad = Squad();
  ASSERT_EQ(squad->UnitCount(), 6u);
  const std::string before = squad->GetActiveUnitId(0);
  ASSERT_TRUE(RunUntil([&before] { return DrawnSkin(0) == before; }, 2.0)) << DrawnSkin(0);
  const std::string chosen = SkinOutsideTheSquad();
  ASSERT_FALSE(chosen.empty());
  game::MainGameMode::Add(Ferrule::Item(Type::UNIT, chosen, 1));

  // The guns panel, then the upgrade button of squad cell 0: the cell's popup with its unit.
  Click(m_ui->m_menu->GetMenuButtonByType(game::EMenuPanelTypes::MERGE_OBJECTS)->Owner());
  RunFor(0.5);
  auto* board = m_ui->m_mergeObjectsCells.As<game::UIMergeObjectsCells>();
  ASSERT_NE(board, nullptr);
  auto* cell0 = dynamic_cast<game::UIEquipCell*>(board->m_cells->Row(game::ECellType::EQUIP)->GetSlot(0));
  ASSERT_NE(cell0, nullptr);
  Click(cell0->m_upgradeButton->Owner());
  RunFor(0.5);
  auto* cellInfo = m_ui->m_unitCellInfo.As<game::UIUnitCellInfo>();
  ASSERT_TRUE(Shown(cellInfo));
  auto* unitInfo = dynamic_cast<game::UIUnitInfo*>(cellInfo->m_unitInfo.Get());
  ASSERT_NE(unitInfo, nullptr) << "the popup holds the unit view";
  EXPECT_EQ(unitInfo->CurrentIndex(), 0);
  auto* preview = cellInfo->Owner().GetComponentInChildren<game::UISkinPicture>();
  ASSERT_TRUE(RunUntil([preview, &before] { return preview && preview->CurrentSkin() == before; }, 2.0));
  Shot("skins_cell_popup");

  // Its skins button opens the panel above the popup; the chosen skin offers "Use".
  Click(unitInfo->m_skinsButton->Owner());
  RunFor(0.5);
  auto* panel = m_ui->mUnits.As<game::UIUnits>();
  ASSERT_TRUE(Shown(panel));
  game::UIUnitsListEntry* entry = EntryOf(*panel, chosen);
  game::UIUnitsListEntry* old = EntryOf(*panel, before);
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(Shown(entry->m_setButton.Get()));
  EXPECT_TRUE(Shown(old->m_inSquadIndication.Get()));
  EXPECT_EQ(old->m_cellText->Text(), "#1");
  Shot("skins_panel_from_cell");

  Click(entry->m_setButton->Owner());
  RunFor(0.5);
  EXPECT_EQ(squad->GetActiveUnitId(0), chosen);
  EXPECT_EQ(cellInfo->Owner().GetComponentInChildren<game::UISkinPicture>()->CurrentSkin(), chosen) << "the preview follows";
  EXPECT_TRUE(Shown(entry->m_inSquadIndication.Get()));
  EXPECT_EQ(entry->m_cellText->Text(), "#1");
  EXPECT_TRUE(Shown(old->m_setButton.Get())) << "the skin that stood there can be used again";
  const std::optional<game::SquadData> stored = game::SquadData::Load();
  ASSERT_TRUE(stored);
  ASSERT_FALSE(stored->activeUnits.empty());
  EXPECT_EQ(stored->activeUnits[0], chosen) << "the squad record is stored";
  Shot("skins_panel_after_use");

  // Closed again, the battle shows the unit of slot 0 in its new skin.
  Click(panel->m_closeButton->Owner());
  Click(cellInfo->m_closeButton->Owner());
  RunFor(0.5);
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(Shown(cellInfo));
  EXPECT_TRUE(RunUntil([&chosen] { return DrawnSkin(0) == chosen; }, 2.0)) << DrawnSkin(0);
  EXPECT_EQ(DrawnSkin(1), squad->GetActiveUnitId(1)) << "the other units keep theirs";
  Shot("skins_battle_after_use");
  ExpectNoErrors();
}

TEST_P(SkinsAndLeaderboardE2ETest, TheLeaderboardShowsTheRowsTheOwnRowAndTheNameInput) {
  StartMainScene();
  auto* button = m_ui->Owner().GetComponentInChildren<game::UILeaderboardButton>();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(RunUntil([] { return services::Services::SignIn().IsSignedIn(); }, 5.0)) << "the anonymous sign-in";
  EXPECT_TRUE(Shown(button->m_lockObject.Get())) << "locked below stage 10";
  // Stage 9 shows as the tenth, which unlocks the button (and asks for no rating yet).
  const std::int32_t stage = game::MainGameMode::GetItemAmount(Type::STAGE, Id::COMMON);
  ASSERT_LT(stage, 9);
  game::MainGameMode::Add(Ferrule::Item(Type::STAGE, Id::COMMON, 9 - stage));
  RunFor(0.2);
  EXPECT_FALSE(Shown(button->m_lockObject.Get()));

  Click(button->Owner());
  auto* window = m_ui->m_leaderboard.As<game::UILeaderboard>();
  ASSERT_TRUE(Shown(window));
  ASSERT_TRUE(RunUntil([window] { return !Shown(window->m_loader.Get()); }, 5.0)) << "rows arrive and the loader goes";
  RunFor(1.0);  // the scroll to the player's row
  const std::vector<game::UILeaderboardEntry*> neighbours = window->NeighbourRows();
  ASSERT_GE(neighbours.size(), 2u);
  game::UILeaderboardEntry* mine = window->MyRow();
  ASSERT_NE(mine, nullptr) << "the player's own row";
  EXPECT_TRUE(Shown(mine));
  EXPECT_EQ(mine->Style(), game::UILeaderboardEntry::kOwnStyle);
  const auto* controller = dynamic_cast<const game::LeaderboardController*>(game::MainGameMode::Live()->LController());
  ASSERT_TRUE(controller && controller->MyEntry());
  EXPECT_EQ(mine->m_stageText->Text().substr(mine->m_stageText->Text().find('\n') + 1),
            fmt::format("{}", controller->MyEntry()->score))
      << "the best stage uploaded at the sign-in";
  for (game::UILeaderboardEntry* row : neighbours) {
    EXPECT_FALSE(row->m_playerName->RichText()) << "names are the players' own text";
    EXPECT_FALSE(row->m_playerName->Text().empty() && row != mine);
  }
  EXPECT_TRUE(Shown(window->m_changeNameButton.Get()));
  // Scrolled to the player: the own row stands wholly inside the list's viewport.
  const engine::Rect viewport = engine::Bounds(window->m_scrollRect->Owner().GetComponent<engine::UiRect>()->WorldCorners());
  const engine::Rect row = engine::Bounds(mine->Owner().GetComponent<engine::UiRect>()->WorldCorners());
  EXPECT_GE(row.Min().y, viewport.Min().y - 1.0f);
  EXPECT_LE(row.Max().y, viewport.Max().y + 1.0f);
  Shot("leaderboard_rows");

  // The name input: a name typed in and sent with Enter shows on the player's row at once.
  Click(window->m_changeNameButton->Owner());
  game::UILeaderboardSetNamePart* namePart = window->m_setNamePart.Get();
  ASSERT_TRUE(Shown(namePart));
  EXPECT_FALSE(Shown(window->m_scrollPart.Get()));
  Click(namePart->m_inputField->Owner());
  EXPECT_FALSE(namePart->m_inputField->Text().empty()) << "the input starts with the name given at the sign-in";
  for (std::size_t i = namePart->m_inputField->Text().size(); i > 0; --i) m_events->Queue().Press(engine::Key::Backspace);
  m_events->Queue().Text("<b>Zed</b>#7");
  Frame();
  Shot("leaderboard_name_input");
  m_events->Queue().Press(engine::Key::Enter);
  Frame();
  EXPECT_FALSE(Shown(namePart));
  EXPECT_TRUE(Shown(window->m_scrollPart.Get()));
  EXPECT_EQ(mine->m_playerName->Text(), "<b>Zed</b>#7") << "shown in full as entered, drawn as plain text";
  ASSERT_TRUE(RunUntil([] { return services::Services::SignIn().PlayerName() == "<b>Zed</b>#7"; }, 3.0));
  Shot("leaderboard_after_name");
  for (const engine::LogEntry& entry : m_log.Entries()) {
    EXPECT_EQ(entry.text.find("Zed"), std::string::npos) << "player names are never logged: " << entry.text;
  }
  ExpectNoErrors();

  Click(window->m_closeButton->Owner());
  EXPECT_FALSE(Shown(window));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SkinsAndLeaderboardE2ETest, ::testing::ValuesIn(app::testing::SupportedScreens()),
                         app::testing::ScreenName);

}  // namespace
