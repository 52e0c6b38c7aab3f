#pragma once
// UICells: the cells of one equipment kind on a board screen: the EQUIP row (the squad cells
// for guns) and the INVENTORY row (the board). It shows the model's items as cell views,
// follows the model's new items, level changes and removals through the hub, and runs the
// dragging of views: highlights while a view is dragged, and on a drop tries a move, then a
// swap, then a merge. It reports what enters, leaves and merges as its IBoardScreen events,
// which the hub relays to the model.
//
// Rules callers rely on:
// - BeginPlay once play is about to begin (the main interface calls it through the board
//   screen's root); EndPlay stops following the model and the rows.
// - GetSlotItems is every view shown now; a view that ends leaves it at once.
// - A view that ends while it is dragged (merged away, or taken off by the automatic merge)
//   clears every highlight; the rest of its drag does nothing.

#include <vector>

#include "game/core/configs/equipment_data.h"
#include "game/core/interfaces/economy_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UICellItem;
class UICellsList;
class UIDropTarget;

class UICells : public engine::Component, public IBoardScreen {
 public:
  // Scene data.
  EquipmentData::EType m_equipmentType = EquipmentData::EType::MERGE_OBJECT;
  engine::Ref<UICellsList> m_equipCells;
  engine::Ref<UICellsList> m_inventoryCells;
  engine::Ref<engine::SceneObject> m_draggableItemParent;  // drawn above both rows

  EquipmentData::EType EquipmentType() const { return m_equipmentType; }
  void BeginPlay();
  void EndPlay();
  const std::vector<engine::Ref<UICellItem>>& GetSlotItems() const { return m_slotItems; }
  // The row of a cell type, or null.
  UICellsList* Row(ECellType a_type) const;

 private:
  void ToggleSubsToModel(bool a_on);
  void ToggleSubsToRow(UICellsList* a_row, bool a_on);
  void ShowModelItem(ECellType a_type, std::int32_t a_index, const Ferrule::Item& a_item);
  bool IsMine(const Ferrule::Item& a_item, ECellType a_type) const;
  // Registers (a_on) or unregisters a view.
  void ToggleSlotItem(UICellItem* a_item, bool a_on);
  void HideAllBorders();

  void OnNewItemToCell(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index);
  void OnCellItemUpdate(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index);
  void OnRemoveItemFromCell(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index);
  void OnRowDrop(UIDropTarget* a_target, UICellItem* a_item);
  void OnRowAdd(UIDropTarget* a_target, UICellItem* a_item) { e_onAddToSlot.Raise(a_target, a_item); }
  void OnRowRemove(UIDropTarget* a_target, UICellItem* a_item) { e_onRemoveFromSlot.Raise(a_target, a_item); }
  void OnRowMerge(UIDropTarget* a_target, UICellItem* a_item) { e_onMerge.Raise(a_target, a_item); }
  void OnItemBeginDrag(UICellItem* a_item);
  void OnItemDrag(UICellItem* a_item);
  void OnItemEndDrag(UICellItem* a_item);
  void OnItemEndPlay(UICellItem* a_item);

  std::vector<engine::Ref<UICellItem>> m_slotItems;
  bool m_playing = false;
};

}  // namespace game
