#pragma once
// Hints_0: the first tutorial, the hint that runs while "HINT"/"0" has a positive amount. It
// teaches the main loop step by step: buying and merging guns, waiting for kills until the
// next gun is affordable, opening a squad cell and setting a unit skin there, and forging a
// piece of equipment and equipping it. Each step switches on what it needs (a pointer, a
// subscription) and reports itself done when the game says the player did it.
//
// Rules:
// - Saving is suspended from just after the first step began until the end; at the end the
//   hint item is taken to 0 (the entry stays), saving resumes and the game is saved. A game
//   closed during the tutorial starts it again from what was stored before it.
// - The squad cells' buttons are off from BUY_1 until EQUIP_CELL_CLICK begins.
// - A skins panel (or its events) that is missing lets the skins steps pass at once, so the
//   tutorial never waits for a screen the game does not have.

#include <cstdint>
#include <string>

#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/interface_ref.h"
#include "game/core/interfaces/screen_interfaces.h"
#include "game/core/tutorial/hints_base.h"
#include "game/core/ui/menu/menu_panel_types.h"
#include "platform/engine/core/ref.h"

namespace game {

class IUnit;
class UIMenu;
class Unit_Player;

class Hints_0 : public HintsBase {
 public:
  // The step names the template lists.
  struct Step {
    static constexpr char BUY_1[] = "BUY_1";
    static constexpr char BUY_2[] = "BUY_2";
    static constexpr char MERGE[] = "MERGE";
    static constexpr char MERGE_2[] = "MERGE_2";
    static constexpr char WAIT[] = "WAIT";
    static constexpr char EQUIP_CELL_CLICK[] = "EQUIP_CELL_CLICK";
    static constexpr char CLOSE_CELL_UNIT_INFO[] = "CLOSE_CELL_UNIT_INFO";
    static constexpr char SKINS_CLICK[] = "SKINS_CLICK";
    static constexpr char SET_SKIN[] = "SET_SKIN";
    static constexpr char FORGE_CLICK[] = "FORGE_CLICK";
    static constexpr char FORGE_1[] = "FORGE_1";
    static constexpr char EQUIP_1[] = "EQUIP_1";
  };
  static constexpr float kMessageSeconds = 1.2f;

  // Editor data: enemy deaths that WAIT waits for at least.
  std::int32_t m_waitUnitsKillCount = 2;
  // Enemy deaths counted since WAIT began.
  std::int32_t m_killedUnitsCount = 0;

  // True while "HINT"/"0" exists with an amount above 0.
  static bool InProgress();
  // Enables or disables the button of every squad cell in the scene, also inactive ones.
  static void ToggleUIEquipCellButtons(bool a_on);
  // Points the drag pointer from the second gun view of the board to the first, or completes
  // MERGE when the board shows fewer than two.
  void RefreshMergeHint();
  // Removes every subscription the steps made.
  void UnsubscribeFromEvents();

  // The handlers, each subscribed by the step that needs it.
  void OnUnitEndPlayEvent(IUnit& a_unit);
  void OnNewUnitInSquadEvent(Unit_Player* a_unit, std::int32_t a_index, const std::string& a_unitId);
  void OnSkinsToggleEvent(bool a_on);
  void OnUnitCellInfoToggleEvent(bool a_on);
  void OnAddItemToCellEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_index);
  void OnCellItemUpdateEvent(const Ferrule::Item& a_item, ECellType a_cellType, std::int32_t a_index);
  void OnForgeItemEvent(const Ferrule::Item& a_item);
  void OnForgeEquipItemEvent(const Ferrule::Item& a_current, const Ferrule::Item* a_previous);
  void OnPanelShowFinishEvent(EMenuPanelTypes a_type);
  void OnSkinEntryClickCallback(EUnitsEntryAction a_type, const Ferrule::Item& a_item);

 protected:
  void OnHintsStartRoutine() override;
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem) override;
  void OnBigNumChangeEvent(Ferrule::BigNum& /*a_current*/, const Ferrule::BigNum& /*a_delta*/) override {}
  void OnCurrentStepBeginRoutine() override;
  void DestroyRoutine() override;
  void OnHintsComplete() override;

 private:
  void BeginSetSkin();
  void ToggleSubsToCellInfo(bool a_on);
  void ToggleSubsToSkins(bool a_on);
  void ToggleSubsToMenu(bool a_on);

  // The screens subscribed to, kept so that the very same ones are left again.
  InterfaceRef<IItemPopup> m_cellInfo;
  InterfaceRef<IUnitsScreen> m_skins;
  engine::Ref<UIMenu> m_menu;
};

}  // namespace game
