/*
 * Holds one view at most and moves views between cells. AddToSlot and RemoveFromSlot are the basic
 * steps: they change the cell's reference, tell the view, and raise the event, and Swap and Merge
 * are built from them. OnDrop decides nothing; it raises an event, and the listener calls back
 * with the operation it wants. Item levels are only read here, while raising one is asked of the
 * cells controller.
 */
#include "game/economy/board/ui_drop_target.h"

#include <string>

#include "framework/audio/audio.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/cells_table.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr char kMergeSound[] = "Merge";

}  // namespace

UICellItem* UIDropTarget::CurrentItemInCell() const { return m_currentItemInCell.Get(); }

engine::SceneObject& UIDropTarget::CellItemSlot() const {
  engine::SceneObject* slot = m_cellItemSlot.Get();
  return slot ? *slot : Owner();
}

bool UIDropTarget::BorderShown() const {
  const engine::SceneObject* border = m_border.Get();
  return border && border->ActiveSelf();
}

void UIDropTarget::OnDrop(engine::PointerEvent& a_event) {
  engine::SceneObject* dragged = a_event.DragObject();
  // Null is passed on when nothing is dragged or the dragged object has no cell view, so listeners
  // must accept it.
  e_onDropEvent.Raise(this, dragged ? dragged->GetComponent<UICellItem>() : nullptr);
}

void UIDropTarget::BeginPlay(std::int32_t a_index, ECellType a_cellType) {
  m_index = a_index;
  m_cellType = a_cellType;
  ToggleBorder(false);
}

void UIDropTarget::ToggleBorder(bool a_on) {
  if (engine::SceneObject* border = m_border.Get()) {
    border->SetActive(a_on);
    if (a_on) border->SetAsLastSibling();
  }
}

bool UIDropTarget::AddToSlot(UICellItem* a_item) {
  if (!a_item) {
    engine::Log::Error("Trying to add UISlotItem == null", this);
    return false;
  }
  // A view ended during its own drag (merged away by the automatic merge) holds an item the
  // board no longer has: placing it would bring that item back.
  if (CurrentItemInCell() || a_item->HasEnded()) return false;
  // Moving a view from cell 1 to cell 4 raises the removal for 1 before the addition for 4. A
  // newly made view has no cell yet and skips this step.
  if (UIDropTarget* from = a_item->CurrentSlot(); from && from->RemoveFromSlot(a_item) != a_item) {
    engine::Log::Error("Unable to remove item from slot... " + CellTypeName(m_cellType) + " -> " + std::to_string(m_index),
                       this);
    return false;
  }
  // The cell is filled and the view told before the event is raised, so listeners see the finished
  // state.
  m_currentItemInCell = a_item;
  if (engine::SceneObject* empty = m_emptyIcon.Get()) empty->SetActive(false);
  a_item->OnAddToSlot(this);
  e_onAddToSlot.Raise(this, a_item);
  ToggleBorder(false);
  return true;
}

UICellItem* UIDropTarget::RemoveFromSlot(UICellItem* a_item) {
  if (!a_item) {
    engine::Log::Error("Trying to remove UISlotItem == null", this);
    return nullptr;
  }
  // An empty cell would match a null argument here, which is why null is turned away above.
  if (CurrentItemInCell() != a_item) return nullptr;
  // Emptied before anyone hears of it, so listeners see the cell as it now is.
  m_currentItemInCell = nullptr;
  a_item->OnRemoveFromSlot(this);
  if (engine::SceneObject* empty = m_emptyIcon.Get()) empty->SetActive(true);
  e_onRemoveFromSlot.Raise(this, a_item);
  return a_item;
}

bool UIDropTarget::Swap(UICellItem* a_item) {
  UICellItem* mine = CurrentItemInCell();
  if (!a_item || !mine || mine == a_item || a_item->HasEnded()) return false;
  const Ferrule::Item* dropped = a_item->CurrentItem().get();
  const Ferrule::Item* held = mine->CurrentItem().get();
  // Equal levels are left to Merge. Levels 2 and 5 swap even when type or id differ; two level 2
  // items with different ids neither swap nor merge.
  if (!dropped || !held || dropped->amount == held->amount) return false;
  UIDropTarget* source = a_item->CurrentSlot();
  // Four steps; each failure undoes the steps before it, so no view is left without a cell.
  bool done = source && RemoveFromSlot(mine) == mine;
  // Both cells are emptied before either is filled, because AddToSlot refuses a full cell. A
  // successful swap therefore raises two removals, then two additions.
  if (done && source->RemoveFromSlot(a_item) != a_item) {
    AddToSlot(mine);
    done = false;
  }
  if (done && !AddToSlot(a_item)) {
    source->AddToSlot(a_item);
    AddToSlot(mine);
    done = false;
  }
  if (done && !source->AddToSlot(mine)) {
    // The dropped view already stands here at this point, so it must leave before both views can
    // return to their old cells.
    RemoveFromSlot(a_item);
    source->AddToSlot(a_item);
    AddToSlot(mine);
    done = false;
  }
  if (!done) {
    engine::Log::Error("Unable to swap cell items! " + CellTypeName(m_cellType) + " -> " + std::to_string(m_index), this);
    return false;
  }
  ToggleBorder(false);
  return true;
}

bool UIDropTarget::Merge(UICellItem* a_item) {
  UICellItem* mine = CurrentItemInCell();
  if (!CanMergeItems(mine, a_item) || a_item->HasEnded()) return false;
  UIDropTarget* source = a_item->CurrentSlot();
  if (!source) return false;
  const auto fail = [this] {
    engine::Log::Error("Unable to upgrade item... " + CellTypeName(m_cellType) + " -> " + std::to_string(m_index), this);
    return false;
  };
  // The model must hold this very item here before the dropped one is taken away.
  CellsController* cells = CellsController::Live();
  // Either item would give the same kind, since CanMergeItems has already required equal type, id
  // and level.
  const EquipmentData::EType kind = OrvaneStatics::EquipmentType(a_item->CurrentItem().get());
  if (!cells || cells->GetItemInSlot(kind, m_cellType, m_index) != mine->CurrentItem().get()) return fail();
  if (source->RemoveFromSlot(a_item) != a_item) return fail();
  // Two level 3 views become one level 4: the model's item in this cell goes up by one and this
  // cell's view stays. If the model refuses, the dropped view returns to its source.
  if (!cells->UpdateItemInSlot(kind, m_cellType, m_index, 1)) {
    source->AddToSlot(a_item);
    return fail();
  }
  // Ended only after the model has accepted the new level, because AddToSlot refuses an ended view
  // and the undo above could no longer put it back.
  a_item->EndPlay();
  e_onMerge.Raise(this, mine);
  Ferrule::Audio::PlaySound(kMergeSound, -1, Ferrule::Audio::ESFXType::IN_GAME);
  ToggleBorder(false);
  return true;
}

void UIDropTarget::OnItemBeginDrag(UICellItem* a_dragged) {
  UICellItem* mine = CurrentItemInCell();
  if (!a_dragged || !mine || mine == a_dragged) {
    ToggleBorder(false);
    return;
  }
  // An unequal pair leaves the border as it is; OnItemEndDrag is what clears it.
  if (CanMergeItems(mine, a_dragged)) ToggleBorder(true);
}

// Items with an empty type or id do not match, so two blank items cannot merge. Level counts as
// well: 2 with 2 passes, 2 with 3 does not.
bool UIDropTarget::CanMergeItems(const UICellItem* a_left, const UICellItem* a_right) {
  if (!a_left || !a_right || a_left == a_right) return false;
  const Ferrule::Item* left = a_left->CurrentItem().get();
  const Ferrule::Item* right = a_right->CurrentItem().get();
  return left && right && !left->type.empty() && !left->id.empty() && left->type == right->type && left->id == right->id &&
         left->amount == right->amount;
}

}  // namespace game
