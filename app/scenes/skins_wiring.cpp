#include "app/scenes/skins_wiring.h"

#include "app/scenes/main_screen.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/progression/leaderboard/ui/leaderboard_templates.h"
#include "game/progression/leaderboard/ui/ui_leaderboard.h"
#include "game/progression/skins/skins_templates.h"
#include "game/progression/skins/ui_unit_info.h"
#include "game/progression/skins/ui_units.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

constexpr float kButtonSize = 130.0f;
constexpr float kButtonMargin = 24.0f;
constexpr float kCanvasWidth = 1080.0f;
// The right-hand column of the battle, from the top: missions, the idle drop and the stage
// reset (170 high, centred 111 below the battle's middle); the leaderboard button stands
// under the stage reset, clear of it.
constexpr float kStageResetBottom = (kUpperPanelBottom - kPanelsTop) * 0.5f - 111.0f - 85.0f;
constexpr float kLeaderboardButtonY = kStageResetBottom - 14.0f - kButtonSize;

// Windows go under the toasts, which show above every popup.
void PutBeforeToasts(engine::SceneObject& a_window, engine::SceneObject& a_parent) {
  for (engine::SceneObject* child : a_parent.Children()) {
    if (child->Name() == "Toasts") {
      a_window.SetSiblingIndex(child->SiblingIndex());
      return;
    }
  }
}

}  // namespace

void WireLeaderboardAndSkins(game::UIMain& a_ui) {
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!safeArea) return;
  game::BoardTemplates::Register();  // the rows show guns and forge pieces in cell views
  game::RegisterLeaderboardTemplates();
  game::RegisterSkinsTemplates();

  if (engine::SceneObject* battle = safeArea->FindChild("BattleArea")) {
    game::BuildLeaderboardButton(*battle, kCanvasWidth - kButtonMargin - kButtonSize, kLeaderboardButtonY);
  }
  game::UILeaderboard* leaderboard = game::BuildLeaderboardWindow(*safeArea);
  PutBeforeToasts(leaderboard->Owner(), *safeArea);
  a_ui.m_leaderboard = game::InterfaceRef<game::IToggleScreen>(leaderboard);

  // The squad cell popup shows the cell's unit with the button that opens the skins panel,
  // which therefore comes after the popup, above it.
  game::UIUnitInfo* unitInfo = nullptr;
  if (auto* cellInfo = a_ui.m_unitCellInfo.As<game::UIUnitCellInfo>()) {
    if (engine::SceneObject* strip = cellInfo->Owner().FindChild("Window/UnitInfo")) {
      unitInfo = game::BuildUnitInfo(*strip);
      cellInfo->m_unitInfo = unitInfo;
    }
  }
  game::UIUnits* units = game::BuildUnitsPanel(*safeArea);
  // The first tutorial sets its skin through the panel, as the unit view would.
  if (unitInfo) units->m_unitInfo = unitInfo;
  PutBeforeToasts(units->Owner(), *safeArea);
  a_ui.mUnits = game::InterfaceRef<game::IUnitsScreen>(units);
}

}  // namespace app
