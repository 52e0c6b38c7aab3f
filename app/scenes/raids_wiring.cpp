#include "app/scenes/raids_wiring.h"

#include "app/scenes/main_screen.h"
#include "framework/ui/ui_popups.h"
#include "game/battle/raids/ui/raid_templates.h"
#include "game/battle/raids/ui_raid.h"
#include "game/battle/wasp/ui/wasp_templates.h"
#include "game/battle/wasp/ui_qte.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

// The raids button closes the column down the battle's left edge (level, boosts, special
// boost), 20 reference pixels above the menu panels: the right edge is full.
constexpr float kRaidButtonX = 35.0f;
constexpr float kRaidButtonY = 20.0f;
// The wasp crosses the lower part of the battle, under the counters at its top.
constexpr float kWaspBottom = kPanelsTop + 80.0f;
constexpr float kWaspTop = kUpperPanelBottom - 260.0f;

}  // namespace

void WireRaidsAndWasp(game::UIMain& a_ui) {
  game::RaidTemplates::Register();
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!safeArea) return;
  // The button and the wasp stay under every panel and popup of the main screen, like the
  // battle's other buttons.
  engine::SceneObject* battle = safeArea->FindChild("BattleArea");
  if (battle) game::BuildRaidButton(*battle, kRaidButtonX, kRaidButtonY);
  game::UIQTE* wasp = game::BuildWaspSpawner(*safeArea, kWaspBottom, kWaspTop);
  if (battle && wasp) wasp->Owner().SetSiblingIndex(battle->SiblingIndex() + 1);
  a_ui.m_raid = game::InterfaceRef<game::IToggleScreen>(game::BuildRaidPanel(*safeArea));
  a_ui.m_qteWaspPopup = game::InterfaceRef<game::IItemPopup>(game::BuildWaspPopup(*safeArea));
  // Messages of the panels must show above them.
  if (Ferrule::UIPopUps* toasts = a_ui.m_popUps.Get()) toasts->Owner().SetSiblingIndex(safeArea->ChildCount() - 1);
}

}  // namespace app
