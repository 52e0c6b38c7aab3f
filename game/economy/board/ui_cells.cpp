/*
 * Keeps two rows of cell views in step with the model's cells of one equipment kind. Hub events
 * about items come in, are filtered by kind and row, and end in a view being made, refreshed or
 * ended. In the other direction, user drags reach the rows' targets, and what those targets report
 * is passed on as this screen's own events. m_slotItems registers the shown views, whose drag and
 * end events are handled here. Subscriptions are made before the rows are filled, and m_playing
 * pairs them with EndPlay.
 */
#include "game/economy/board/ui_cells.h"

#include <algorithm>

#include "game/core/hub/game_wide_events.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/board/ui_cells_list.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/log/log.h"

namespace game {

// Null covers two cases, a type with no row here and a row reference that yields nothing, so
// callers must test the result.
UICellsList* UICells::Row(ECellType a_type) const {
  if (a_type == ECellType::EQUIP) return m_equipCells.Get();
  if (a_type == ECellType::INVENTORY) return m_inventoryCells.Get();
  return nullptr;
}

// A second call while playing does nothing, which keeps handlers from being added twice. The rows
// are subscribed before they are filled, so items already in the model are also reported through
// e_onAddToSlot as their views are placed.
void UICells::BeginPlay() {
  if (m_playing) return;
  m_playing = true;
  ToggleSubsToModel(true);
  ToggleSubsToRow(m_equipCells.Get(), true);
  ToggleSubsToRow(m_inventoryCells.Get(), true);
  // Without a live game mode the subscriptions stand but no cells are built, so later model events
  // find no target and are dropped.
  if (!MainGameMode::Live()) return;
  const CellsController* cells = CellsController::Live();
  for (const ECellType type : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const CellList* list = cells ? cells->GetCells(m_equipmentType, type) : nullptr;
    // The model's list sets the row's length, empty cells included; with no controller or no list
    // the row gets zero targets.
    if (UICellsList* row = Row(type)) row->BeginPlay(list ? static_cast<std::int32_t>(list->size()) : 0);
  }
  // A second pass, so both rows have their targets and relays before the first view is placed and
  // raises its add event.
  for (const ECellType type : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const CellList* list = cells ? cells->GetCells(m_equipmentType, type) : nullptr;
    // The list pointer is tested in the loop condition, so a missing list means no steps. Null
    // entries are empty cells: a list of {null, A, null} shows one view, at index 1.
    for (std::size_t i = 0; list && i < list->size(); ++i) {
      if ((*list)[i]) ShowModelItem(type, static_cast<std::int32_t>(i), *(*list)[i]);
    }
  }
}

void UICells::EndPlay() {
  if (!m_playing) return;
  m_playing = false;
  ToggleSubsToModel(false);
  ToggleSubsToRow(m_equipCells.Get(), false);
  ToggleSubsToRow(m_inventoryCells.Get(), false);
  // Ending a row stops its relays but removes no target or view; registered views stay in
  // m_slotItems until their own end events.
  if (UICellsList* row = m_inventoryCells.Get()) row->EndPlay();
  if (UICellsList* row = m_equipCells.Get()) row->EndPlay();
}

void UICells::ToggleSubsToModel(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onNewItemToCell.Add(this, &UICells::OnNewItemToCell);
    GameWideEvents::e_onCellItemUpdate.Add(this, &UICells::OnCellItemUpdate);
    GameWideEvents::e_onRemoveItemFromCell.Add(this, &UICells::OnRemoveItemFromCell);
  } else {
    GameWideEvents::e_onRemoveItemFromCell.Remove(this, &UICells::OnRemoveItemFromCell);
    GameWideEvents::e_onCellItemUpdate.Remove(this, &UICells::OnCellItemUpdate);
    GameWideEvents::e_onNewItemToCell.Remove(this, &UICells::OnNewItemToCell);
  }
}

void UICells::ToggleSubsToRow(UICellsList* a_row, bool a_on) {
  if (!a_row) return;
  if (a_on) {
    a_row->e_onDropEvent.Add(this, &UICells::OnRowDrop);
    a_row->e_onRemoveFromSlot.Add(this, &UICells::OnRowRemove);
    a_row->e_onAddToSlot.Add(this, &UICells::OnRowAdd);
    a_row->e_onMerge.Add(this, &UICells::OnRowMerge);
  } else {
    a_row->e_onMerge.Remove(this, &UICells::OnRowMerge);
    a_row->e_onAddToSlot.Remove(this, &UICells::OnRowAdd);
    a_row->e_onRemoveFromSlot.Remove(this, &UICells::OnRowRemove);
    a_row->e_onDropEvent.Remove(this, &UICells::OnRowDrop);
  }
}

// The hub tells of items of other kinds too, so each model handler asks this first. The cell type
// is tested before the item's kind is looked up.
bool UICells::IsMine(const Ferrule::Item& a_item, ECellType a_type) const {
  return (a_type == ECellType::EQUIP || a_type == ECellType::INVENTORY) &&
         OrvaneStatics::EquipmentType(&a_item) == m_equipmentType;
}

void UICells::ShowModelItem(ECellType a_type, std::int32_t a_index, const Ferrule::Item& a_item) {
  UICellsList* row = Row(a_type);
  // An index outside the row, such as 6 in a row of six, is dropped without a log entry.
  if (!row || !row->GetSlot(a_index)) return;
  // The view shows the model's own object, so levels raised in place reach it.
  const CellsController* cells = CellsController::Live();
  const CellItem item = cells ? cells->GetCellItem(m_equipmentType, a_type, a_index) : nullptr;
  // Compares addresses, not contents: an equal item in another object is refused, because later
  // level changes would not reach the view.
  if (!item || item.get() != &a_item) {
    engine::Log::Error("The board does not hold " + a_item.ToString() + " in that cell", this);
    return;
  }
  // Nothing comes back when the cell is already full, so an event for an item whose view was
  // dragged there makes no second view. The add event has gone out before the view is registered,
  // so its listeners do not yet find the view in GetSlotItems.
  if (const std::optional<UICellsList::Placed> placed = row->AddNewItemToSlot(item, a_index)) {
    ToggleSlotItem(placed->view, true);
  }
}

void UICells::ToggleSlotItem(UICellItem* a_item, bool a_on) {
  if (!a_item) {
    engine::Log::Error("ToggleSlotItem -> parameter is null!", this);
    return;
  }
  const auto found = std::find(m_slotItems.begin(), m_slotItems.end(), engine::Ref<UICellItem>(a_item));
  if (a_on) {
    // Registering a view twice would add its handlers twice and leave one entry behind after it
    // ends.
    if (found != m_slotItems.end()) {
      engine::Log::Error("Something went wrong here! Please fix it!", this);
      return;
    }
    m_slotItems.emplace_back(a_item);
    a_item->e_onBeginDrag.Add(this, &UICells::OnItemBeginDrag);
    a_item->e_onDrag.Add(this, &UICells::OnItemDrag);
    a_item->e_onEndDrag.Add(this, &UICells::OnItemEndDrag);
    a_item->e_onEndPlay.Add(this, &UICells::OnItemEndPlay);
    return;
  }
  if (m_slotItems.empty()) {
    engine::Log::Error("Trying to toggle item off, but items list is empty", this);
    return;
  }
  if (found == m_slotItems.end()) {
    engine::Log::Error("Unable to remove slot item -> item is not registered...", this);
    return;
  }
  a_item->e_onEndPlay.Remove(this, &UICells::OnItemEndPlay);
  a_item->e_onEndDrag.Remove(this, &UICells::OnItemEndDrag);
  a_item->e_onDrag.Remove(this, &UICells::OnItemDrag);
  a_item->e_onBeginDrag.Remove(this, &UICells::OnItemBeginDrag);
  // Erasing invalidates iterators into the vector, so a caller that ends views must not do it
  // while walking GetSlotItems.
  m_slotItems.erase(found);
}

void UICells::HideAllBorders() {
  if (UICellsList* row = m_equipCells.Get()) row->OnItemEndDrag();
  if (UICellsList* row = m_inventoryCells.Get()) row->OnItemEndDrag();
}

void UICells::OnNewItemToCell(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
  if (IsMine(a_item, a_type)) ShowModelItem(a_type, a_index, a_item);
}

// The view is found by cell, not by item. If the board gives no item for the cell, the view is
// redrawn with the item it already has.
void UICells::OnCellItemUpdate(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
  if (!IsMine(a_item, a_type)) return;
  UICellsList* row = Row(a_type);
  UIDropTarget* slot = row ? row->GetSlot(a_index) : nullptr;
  UICellItem* view = slot ? slot->CurrentItemInCell() : nullptr;
  if (!view) return;
  const CellsController* cells = CellsController::Live();
  CellItem item = cells ? cells->GetCellItem(m_equipmentType, a_type, a_index) : nullptr;
  view->Refresh(item ? std::move(item) : view->CurrentItem());
}

void UICells::OnRemoveItemFromCell(const Ferrule::Item& a_item, ECellType a_type, std::int32_t a_index) {
  if (!IsMine(a_item, a_type)) return;
  UICellsList* row = Row(a_type);
  UIDropTarget* slot = row ? row->GetSlot(a_index) : nullptr;
  UICellItem* view = slot ? slot->CurrentItemInCell() : nullptr;
  // The view is taken out first, so the cell is empty and its removal reported before the view
  // ends. RemoveFromSlot empties a cell before raising its event, so a model removal answering
  // that event finds no view here, and a view being moved is not ended.
  if (!view || slot->RemoveFromSlot(view) != view) return;
  view->EndPlay();
}

void UICells::OnRowDrop(UIDropTarget* a_target, UICellItem* a_item) {
  // Each step runs only if the one before refused. A level 3 view moves into an empty cell, swaps
  // with a level 2 view, and merges with a level 3 view of the same type and id. Over a different
  // level 3 item, or over its own cell, all three refuse and it keeps its cell.
  if (a_target && !a_target->AddToSlot(a_item) && !a_target->Swap(a_item)) a_target->Merge(a_item);
  HideAllBorders();
}

void UICells::OnItemBeginDrag(UICellItem* a_item) {
  if (engine::SceneObject* parent = m_draggableItemParent.Get()) a_item->Owner().SetParent(parent, true);
  // Highlights appear as soon as the drag begins, without waiting for the first move.
  OnItemDrag(a_item);
}

// Both rows are asked on every drag event, so a cell that comes to hold an equal view during the
// drag lights up too.
void UICells::OnItemDrag(UICellItem* a_item) {
  if (UICellsList* row = m_equipCells.Get()) row->OnItemBeginDrag(a_item);
  if (UICellsList* row = m_inventoryCells.Get()) row->OnItemBeginDrag(a_item);
}

// Calls the view's OnAddToSlot, not the target's AddToSlot, so putting the view back raises no add
// event. A view without a cell, such as one merged away, is left alone.
void UICells::OnItemEndDrag(UICellItem* a_item) {
  // Back under its cell: the new one after a drop, the old one otherwise.
  if (UIDropTarget* slot = a_item->CurrentSlot()) a_item->OnAddToSlot(slot);
  HideAllBorders();
}

void UICells::OnItemEndPlay(UICellItem* a_item) {
  ToggleSlotItem(a_item, false);
  // The view may have been the one dragged: its highlights would otherwise stay.
  HideAllBorders();
}

}  // namespace game
