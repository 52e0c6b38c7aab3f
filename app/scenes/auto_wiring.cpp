/*
 * Adds the automatic features to a main scene whose board has already been built. It finds the
 * board's parts by object name, attaches a controller to the model, puts two switches beside the
 * buy button, and builds popups in the safe area. The finished parts are handed over through
 * member pointers, and a part that is not found is skipped without an error.
 */
#include "app/scenes/auto_wiring.h"

#include "app/scenes/main_screen.h"
#include "framework/ui/ui_popups.h"
#include "game/core/constants/constants.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/economy/auto/auto_controller.h"
#include "game/economy/auto/ui/auto_templates.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"
#include "game/economy/board/super_merge_controller.h"
#include "game/economy/board/ui_merge_objects_cells.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/economy/cells/cells_controller.h"
#include "platform/engine/core/scene_object.h"

namespace app {
namespace {

namespace Type = game::Constants::Item::Type;
namespace Id = game::Constants::Item::Id;

// The switches stand left and right of the board's buy button (470 wide, centred in the
// 1032-wide content, 2 units above its bottom).
constexpr float kSwitchSize = 126.0f;
// Works out to 281, the same left edge that the board's buy button gets.
constexpr float kBuyButtonLeft = (1032.0f - 470.0f) * 0.5f;
constexpr float kSwitchGap = 24.0f;

// Looks up the screen that WireBoard made under this exact path; renaming either object there
// would leave the board without switches.
void AddSwitches(game::UIMain& a_ui) {
  engine::SceneObject* panel = MenuPanel(a_ui, game::EMenuPanelTypes::MERGE_OBJECTS);
  engine::SceneObject* screenObject = panel ? panel->FindChild("Content/MergeObjectsCells") : nullptr;
  auto* screen = screenObject ? screenObject->GetComponent<game::UIMergeObjectsCells>() : nullptr;
  if (!screen) return;
  // The left switch starts at 281 - 24 - 126 = 131. The right one starts at 281 + 470 + 24 = 775
  // and ends at 901, which leaves the same 131 units to the content's right edge.
  screen->m_autoBuyButton = game::BuildAutoItemButton(*screenObject, Ferrule::Item(Type::AUTO_BUY, Id::MERGE_OBJECT, 0),
                                                      kBuyButtonLeft - kSwitchGap - kSwitchSize, 2.0f, kSwitchSize);
  screen->m_autoMergeButton = game::BuildAutoItemButton(*screenObject, Ferrule::Item(Type::AUTO_MERGE, Id::MERGE_OBJECT, 0),
                                                        kBuyButtonLeft + 470.0f + kSwitchGap, 2.0f, kSwitchSize);
}

}  // namespace

void WireAutomatic(engine::SceneObject& a_mode, game::UIMain& a_ui) {
  if (engine::SceneObject* board = a_mode.FindChild("CellsController")) {
    if (auto* cells = board->GetComponent<game::CellsController>()) {
      // The controller sits on the same object as the cells, so both share one lifetime.
      cells->m_autoController = board->AddComponent<game::AutoController>();
    }
  }
  AddSwitches(a_ui);

  engine::SceneObject* safeArea = a_ui.SafeArea();
  // Without a safe area there is nowhere to put the popups, so the double-merge controller is not
  // created either.
  if (!safeArea) return;
  a_ui.m_autoItemInfoPopup = game::InterfaceRef<game::IItemPopup>(game::BuildAutoItemInfoPopup(*safeArea));
  a_ui.m_unitCellInfo = game::InterfaceRef<game::IItemPopup>(game::BuildUnitCellInfoPopup(*safeArea));
  game::UISuperMerge* superMerge = game::BuildSuperMergePopup(*safeArea);
  // The controller lives under the game mode while its popup lives in the interface; this pointer
  // is the link between them.
  auto* controller = engine::SceneObject::Create("SuperMerge", &a_mode)->AddComponent<game::SuperMergeController>();
  controller->m_ui = superMerge;
  // Messages shown over a popup must stay above it.
  if (Ferrule::UIPopUps* toasts = a_ui.m_popUps.Get()) toasts->Owner().SetSiblingIndex(safeArea->ChildCount() - 1);
}

}  // namespace app
