// The upgrades and artifacts window in the main screen's skills panel, the bubbles of the
// menu buttons and the stat-gain popup, as the player sees them at the smallest and the
// largest supported screen: driven by the pointer, checked where their parts should be, and
// written as PNG files for a person to look at.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/scenes/main_screen.h"
#include "app/scenes/visual_style.h"
#include "framework/audio/audio.h"
#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_popups.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "game/core/configs/orvane_configs.h"
#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/economy/boosts/ui/ui_boost_button_special.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/economy/boosts/ui/ui_boosts_button.h"
#include "game/progression/player/ui_player_level_counter.h"
#include "platform/engine/clock/clock.h"
#include "platform/engine/testing/ui_fixture.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

#include "app/scenes/upgrades_wiring.h"
#include "game/progression/upgrades/ui_artifacts.h"
#include "game/progression/upgrades/ui_reset_upgrades.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"
#include "game/progression/upgrades/ui_upgrade_popup_message.h"
#include "game/progression/upgrades/ui_upgrade_popups.h"
#include "game/progression/upgrades/ui_upgrades.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"
#include "tests/support/main_scene_test.h"

namespace {

using game::EMenuPanelTypes;
using game::UIMain;

// The upgrade screens at each supported screen.
class UpgradesScreensTest : public app::testing::MainSceneSizesTest {};

namespace Id = game::Constants::Item::Id;
namespace Type = game::Constants::Item::Type;

// Searches inactive objects too, so the window can be found before its panel is opened. Gives null
// when there is no skills panel or no window in it.
game::UIUpgradesAndArtifacts* Window(const UIMain& a_ui) {
  const engine::SceneObject* panel = app::MenuPanel(a_ui, EMenuPanelTypes::SKILLS);
  return panel ? panel->GetComponentInChildren<game::UIUpgradesAndArtifacts>(true) : nullptr;
}

// Follows one purchase from the menu bubble to the points spent. Id::UPGRADE is the currency that
// pays for levels, while items of Type::UPGRADE are the levels themselves, so the setup grants
// both.
TEST_P(UpgradesScreensTest, TheSkillsPanelListsTheUpgradesAndBuysALevel) {
  StartMainScene();
  ASSERT_TRUE(Window(*m_ui));
  engine::SceneObject& skillsButton = MenuButton(EMenuPanelTypes::SKILLS)->Owner();
  EXPECT_FALSE(BadgeShown(skillsButton)) << "no upgrade points at the start";
  game::MainGameMode::Add(Ferrule::BigNum(Id::UPGRADE, 12), true);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 4), true);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "INCOME_MF_SOFT", 2), true);
  // No frame runs between the grants and this check, so the bubble has to change within the grant
  // itself.
  EXPECT_TRUE(BadgeShown(skillsButton)) << "points to spend";

  Click(MenuButton(EMenuPanelTypes::SKILLS));
  // Gives the panel time to finish opening; the rectangles measured below would otherwise be those
  // of a moving panel.
  RunFor(0.5);
  game::UIUpgradesAndArtifacts* window = Window(*m_ui);
  ASSERT_TRUE(window->Owner().ActiveInHierarchy());
  game::UIUpgrades* upgrades = window->m_upgrades.Get();
  // Levels were granted for two upgrades only, so the list also has rows for upgrades without any.
  ASSERT_EQ(upgrades->Entries().size(), 6u);
  Shot("upgrades_tab");

  const engine::Rect panel = ScreenRect(*app::MenuPanel(*m_ui, EMenuPanelTypes::SKILLS));
  const engine::Rect first = ScreenRect(upgrades->Entries()[0]->Owner());
  EXPECT_GE(first.x, panel.x) << "the rows fit the panel";
  // Half a pixel of slack absorbs rounding when the layout is scaled to the screen.
  EXPECT_LE(first.x + first.width, panel.x + panel.width + 0.5f);
  // Screen y grows upwards, so the row's top edge has to be lower than the bottom edge of the
  // tabs.
  EXPECT_LT(first.y + first.height, ScreenRect(*window->m_tabsParent).y) << "under the tabs";
  // Position alone would pass for an invisible row, so over 30% of its area must also be near the
  // row's colour.
  EXPECT_GT(ShareOf(upgrades->Entries()[0]->Owner(), {0.275f, 0.322f, 0.478f, 1.0f}, 0.04f), 0.3f) << "a row is drawn";

  // Buying through the pointer: the level rises (or the roll is lost) and the points go down.
  Click(upgrades->Entries()[0]->m_upgradeButton.Get());
  RunFor(0.3);
  // Points go whether the roll succeeds or not, so the test checks them and leaves the level
  // alone, which keeps it independent of chance.
  EXPECT_LT(game::MainGameMode::GetBigNumAmount(Id::UPGRADE), 12);
  Shot("upgrades_after_buying");
}

// Uses the reset once, checks its refund and its unavailable state, then switches to the other tab
// of the same window.
TEST_P(UpgradesScreensTest, TheArtifactsTabAndAnUnavailableReset) {
  StartMainScene();
  // The levels are given without spending points, so the refund checked below has to come from the
  // levels held, not from a record of payments.
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 3), true);
  Click(MenuButton(EMenuPanelTypes::SKILLS));
  RunFor(0.5);
  game::UIUpgradesAndArtifacts* window = Window(*m_ui);
  game::UIResetUpgrades* reset = window->m_upgrades->Owner().GetComponentInChildren<game::UIResetUpgrades>();
  ASSERT_TRUE(reset);
  Click(reset->m_resetUpgradesButton.Get());
  // Leaves time for the reset to finish and for the view to switch to its unavailable state.
  RunFor(1.2);
  EXPECT_TRUE(reset->m_resetUnavailableParent->ActiveSelf());
  // A new game holds no points, so the whole amount is the refund.
  EXPECT_EQ(game::MainGameMode::GetBigNumAmount(Id::UPGRADE), 4) << "1 + 1 + 2 for three damage levels";
  Shot("upgrades_reset_used");

  Click(window->Tabs()[1].Get());
  RunFor(0.3);
  EXPECT_TRUE(window->m_artifacts->Owner().ActiveSelf());
  // The test grants no artifacts, so these two rows are listed without owning any.
  EXPECT_EQ(window->m_artifacts->Entries().size(), 2u);
  Shot("artifacts_tab");
}

// No menu is opened here: gaining a level is enough to raise the popup, whichever way the level
// was gained.
TEST_P(UpgradesScreensTest, AStatGainShowsAPopupOverTheBattle) {
  StartMainScene();
  game::UIUpgradePopups* popups = m_ui->Owner().GetComponentInChildren<game::UIUpgradePopups>();
  ASSERT_TRUE(popups);
  game::MainGameMode::Add(Ferrule::Item(Type::UPGRADE, "DAMAGE", 1), true);
  RunFor(0.5);
  ASSERT_EQ(popups->Panels().size(), 1u);
  const game::UIUpgradePopupMessage* popup = popups->Panels().front().Get();
  // The player sees the display name, not the id "DAMAGE" used for the grant.
  EXPECT_EQ(popup->m_nameText->Text(), "Damage");
  Shot("upgrade_stat_popup");
  const engine::Rect shown = ScreenRect(popup->Owner());
  // Together the two checks keep the popup inside the strip between the lower panels and the upper
  // one: its bottom edge above the first, its top edge below the second. At turns the layout
  // heights into screen points, so the same limits hold at each size.
  EXPECT_GT(shown.y, At(0.0f, app::kPanelsTop).y) << "over the battle, above the panels";
  EXPECT_LT(shown.y + shown.height, At(0.0f, app::kUpperPanelBottom).y);
}

// Repeats each test above for each supported screen, with the screen's name in the test name so
// that a failure shows which size broke.
INSTANTIATE_TEST_SUITE_P(Sizes, UpgradesScreensTest, ::testing::ValuesIn(app::testing::SupportedScreens()), app::testing::ScreenName);

}  // namespace
