#include "app/scenes/skins_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/board_templates.h"
#include "game/progression/leaderboard/ui/leaderboard_templates.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "game/progression/skins/skins_templates.h"
#include "game/progression/skins/ui_units.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

constexpr float kButtonSize = 130.0f;
constexpr float kButtonMargin = 24.0f;
constexpr float kCanvasWidth = 1080.0f;

}  // namespace

void WireLeaderboardAndSkins(game::UIMain& a_ui) {
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!safeArea) return;
  game::BoardTemplates::Register();  // the rows show guns and forge pieces in cell views
  game::RegisterLeaderboardTemplates();
  game::RegisterSkinsTemplates();

  // Below the missions button, in the battle's upper-right corner.
  if (engine::SceneObject* battle = safeArea->FindChild("BattleArea")) {
    game::BuildLeaderboardButton(*battle, kCanvasWidth - kButtonMargin - kButtonSize,
                                 kUpperPanelBottom - kPanelsTop - 2.0f * (kButtonSize + kButtonMargin));
  }
  a_ui.m_leaderboard = game::InterfaceRef<game::IToggleScreen>(game::BuildLeaderboardWindow(*safeArea));
  a_ui.mUnits = game::InterfaceRef<game::IUnitsScreen>(game::BuildUnitsPanel(*safeArea));
}

}  // namespace app
