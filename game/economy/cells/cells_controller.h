#pragma once
// CellsController: the model of every equipment cell: the board on which guns are bought and
// merged, the six squad cells whose guns the squad fires (EQUIP cells of MERGE_OBJECT, cell
// index = squad slot) and the worn-piece cell of each forged kind (EQUIP cell 0). It buys,
// places new items in the first free cell of their kind, follows the drops the board screen
// reports through the hub, raises levels, keeps the highest level per kind in the store
// ("EQUIPMENT_MAX_LEVEL"/kind) and writes the stored record "CELLS".
//
// Rules callers rely on:
// - The main game mode begins it first of its controllers and ends it; the cells exist from
//   begin play on (lookups give null before).
// - Events are raised synchronously, after the cell changed. The item argument of a removal
//   is what the cell held, or an empty item when it was already empty.
// - Items in cells are the board's own objects (see cells_table.h). Pointers handed out stay
//   valid while the item lies in its cell; keep copies, not pointers, across changes.
// - Every operation refuses, without a change, a kind without cells, a missing cell type and
//   an index outside its list.
// - A drop is never allowed to overwrite a filled cell with another item, and a removal
//   reported by the screen empties a cell only when it holds the screen's item.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/items/item.h"
#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "game/economy/cells/cells_save_data.h"
#include "game/economy/cells/cells_table.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
class RandomSource;
}

namespace game {

class CellsController : public engine::Component, public ICellsController {
 public:
  using EType = EquipmentData::EType;

  // Scene data: the automatic features (an IBoardAutomation), begun and ended with the board.
  engine::Ref<engine::Component> m_autoController;
  // The double buy's draws (tests script them; the source must outlive the controller); null
  // draws from the program's source.
  Ferrule::RandomSource* m_random = nullptr;

  // The main game mode's board, or null.
  static CellsController* Live();

  // Loads the cells (CellsSaveTrigger::Load), follows the hub's drops and item changes, then
  // begins the automatic features.
  void BeginPlay() override;
  void EndPlay() override;
  // Writes "CELLS"; nothing before the cells are loaded.
  void Save() override;

  // One purchase of the kind: false, with the message "SID_NO_FREE_SLOTS" and the no-free-slot
  // event, when no cell is free; false with "SID_NOT_ENOUGH_RESOURCES" when the price cannot
  // be paid (a price of 0 always can); otherwise pays, adds one "EQUIPMENT_COUNTER"/kind (whose
  // change places the new item) and gives true.
  bool AddEquipmentCounterItem(EType a_type);
  bool HasFreeSlot(EType a_type) const;
  // Places a copy of the item in the first free cell of its kind and raises e_onNewItemInCell;
  // false when there is none.
  bool AddNewCellItem(const Ferrule::Item& a_item);

  // The list, or null.
  const CellList* GetCells(EType a_type, ECellType a_cellType) const;
  // The item in a cell, or null (also for an index outside the list).
  Ferrule::Item* GetItemInSlot(EType a_type, ECellType a_cellType, std::int32_t a_index) const;
  // The same as the shared object that the cell views show.
  CellItem GetCellItem(EType a_type, ECellType a_cellType, std::int32_t a_index) const;
  const Ferrule::Item* GetEquippedItem(EType a_type, std::int32_t a_index) const override;

  // Empties a cell and raises e_onRemoveItemFromCell with what it held.
  void RemoveItemFromSlot(EType a_type, ECellType a_cellType, std::int32_t a_index);
  // Raises the level of a cell's item by a_levels (saturating), then the kind's highest level,
  // and raises e_onItemUpdate; false for an empty or absent cell.
  bool UpdateItemInSlot(EType a_type, ECellType a_cellType, std::int32_t a_index, std::int32_t a_levels);
  // Puts a copy of the item into that cell of the kind its id names, replacing what was
  // there; then as UpdateItemInSlot. False when the id names no kind with such a cell.
  bool SetItemInSlot(ECellType a_cellType, const Ferrule::Item& a_item, std::int32_t a_index) override;
  // Raises "EQUIPMENT_MAX_LEVEL"/kind to a_level when it is lower or absent.
  static void UpdateMaxEquipmentLevelItem(EType a_type, std::int32_t a_level);

  // The whole table, or null before begin play.
  const CellsTable* Table() const { return m_record.data ? &*m_record.data : nullptr; }

 private:
  CellItem* Cell(EType a_type, ECellType a_cellType, std::int32_t a_index) const;
  void ToggleSubsToItemChange(bool a_on);
  void ToggleSubsToUIEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnEquipmentCounterChange(const Ferrule::Item& a_counter, std::int32_t a_delta);
  void OnBaseLevelChange(std::int32_t a_delta);
  void OnUIAddToCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnUIRemoveFromCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  bool RollDoubleBuy();

  CellsSaveData m_record;
};

}  // namespace game
