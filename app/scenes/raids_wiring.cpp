#include "app/scenes/raids_wiring.h"

#include "app/scenes/main_screen.h"
#include "framework/ui/ui_popups.h"
#include "game/battle/raids/ui/raid_templates.h"
#include "game/battle/raids/ui_raid.h"
#include "game/battle/wasp/ui/wasp_templates.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

constexpr float kRaidButtonX = 24.0f;
constexpr float kRaidButtonY = kUpperPanelBottom - 180.0f;

}  // namespace

void WireRaidsAndWasp(game::UIMain& a_ui) {
  game::RaidTemplates::Register();
  engine::SceneObject* safeArea = a_ui.SafeArea();
  if (!safeArea) return;
  // The wasp flies below the raids button, over the battle.
  game::BuildWaspSpawner(*safeArea, kPanelsTop + 60.0f, kRaidButtonY - 40.0f);
  game::BuildRaidButton(*safeArea, kRaidButtonX, kRaidButtonY);
  a_ui.m_raid = game::InterfaceRef<game::IToggleScreen>(game::BuildRaidPanel(*safeArea));
  a_ui.m_qteWaspPopup = game::InterfaceRef<game::IItemPopup>(game::BuildWaspPopup(*safeArea));
  // Messages of the panels must show above them.
  if (Ferrule::UIPopUps* toasts = a_ui.m_popUps.Get()) toasts->Owner().SetSiblingIndex(safeArea->ChildCount() - 1);
}

}  // namespace app
