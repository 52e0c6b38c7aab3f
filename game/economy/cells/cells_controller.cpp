/*
 * Turns purchases, drops and upgrades into changes of single cells and announces them by events
 * once the cell has changed. A purchase takes a detour: AddEquipmentCounterItem pays and raises a
 * counter in the store, the store's change event returns to OnItemChangeEvent, and that places the
 * item, so counters granted elsewhere place items the same way. Drops arrive from the screen
 * through the hub and carry the view's own item object. Single-cell work resolves its cell through
 * Cell(), which turns a bad kind, type or index into null. BeginPlay must have loaded the record
 * first, since lookups find nothing before it.
 */
#include "game/economy/cells/cells_controller.h"

#include <string>

#include "framework/core/random_source.h"
#include "framework/persistence/persistence.h"
#include "game/core/constants/constants.h"
#include "game/core/hub/game_wide_events.h"
#include "game/core/interfaces/main_ui_interface.h"
#include "game/core/mode/main_game_mode.h"
#include "game/core/statics/orvane_statics.h"
#include "game/economy/board/ui_drop_target.h"
#include "game/economy/cells/board_automation.h"
#include "game/economy/cells/cells_save_trigger.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/log/log.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

constexpr float kMessageSeconds = 1.2f;
constexpr std::int32_t kDoubleBuyChance = 10;  // percent, with the automatic buy owned

// What a removal reports for a cell that was already empty.
const Ferrule::Item& EmptyCell() {
  // Static, because callers receive a reference that must outlive the call.
  static const Ferrule::Item empty;
  return empty;
}

}  // namespace

// Null both without a running mode and when the mode's controller is not this class.
CellsController* CellsController::Live() {
  MainGameMode* mode = MainGameMode::Live();
  return mode ? dynamic_cast<CellsController*>(mode->CController()) : nullptr;
}

// The record is loaded before the subscriptions, so a hub event finds cells to work on, and the
// automatic features start last, on a board that is loaded and listening.
void CellsController::BeginPlay() {
  m_record = CellsSaveTrigger::Load();
  ToggleSubsToUIEvents(true);
  ToggleSubsToItemChange(true);
  if (auto* automation = dynamic_cast<IBoardAutomation*>(m_autoController.Get())) automation->BeginPlay(*this);
}

// Undoes begin play in reverse: the automatic features end while the board still hears their item
// changes.
void CellsController::EndPlay() {
  if (auto* automation = dynamic_cast<IBoardAutomation*>(m_autoController.Get())) automation->EndPlay();
  ToggleSubsToItemChange(false);
  ToggleSubsToUIEvents(false);
}

void CellsController::Save() {
  // Without this check a save before loading would write a record without cells over the stored
  // one.
  if (!m_record.data) return;
  Ferrule::Persistence::SaveEncrypted(Constants::SaveKey::CELLS, m_record);
}

void CellsController::ToggleSubsToItemChange(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onItemChange.Add(this, &CellsController::OnItemChangeEvent);
  } else {
    GameWideEvents::e_onItemChange.Remove(this, &CellsController::OnItemChangeEvent);
  }
}

void CellsController::ToggleSubsToUIEvents(bool a_on) {
  if (a_on) {
    GameWideEvents::e_onUIAddToCell.Add(this, &CellsController::OnUIAddToCellEvent);
    GameWideEvents::e_onUIRemoveFromCell.Add(this, &CellsController::OnUIRemoveFromCellEvent);
  } else {
    GameWideEvents::e_onUIRemoveFromCell.Remove(this, &CellsController::OnUIRemoveFromCellEvent);
    GameWideEvents::e_onUIAddToCell.Remove(this, &CellsController::OnUIAddToCellEvent);
  }
}

// Refusals come before any payment, and the free cell is tested before the price: with a full
// board and no money the player is told about the cells.
bool CellsController::AddEquipmentCounterItem(EType a_type) {
  if (!HasFreeSlot(a_type)) {
    e_onNoFreeSlots.Raise(a_type);
    ShowMessagePopup(Constants::SID::NO_FREE_SLOTS, kMessageSeconds);
    return false;
  }
  if (!MainGameMode::Live()) return false;
  const Ferrule::BigNum price = OrvaneStatics::GetEquipmentCost(a_type);
  // A free purchase needs no stored number: removing zero of a number never held would fail.
  if (price.amount > 0 && !MainGameMode::Remove(price)) {
    ShowMessagePopup(Constants::SID::NOT_ENOUGH_RESOURCES, kMessageSeconds);
    return false;
  }
  // The change event is raised inside this call and comes back to OnItemChangeEvent, so the item
  // already lies in its cell when true is returned.
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_COUNTER, EquipmentData::NameOf(a_type), 1));
  return true;
}

bool CellsController::HasFreeSlot(EType a_type) const {
  ECellType type = ECellType::INVENTORY;
  std::int32_t index = -1;
  return CellsControllerExtensions::HasFreeSlot(Table(), a_type, type, index);
}

bool CellsController::AddNewCellItem(const Ferrule::Item& a_item) {
  const EType kind = OrvaneStatics::EquipmentType(&a_item);
  ECellType type = ECellType::INVENTORY;
  std::int32_t index = -1;
  if (!CellsControllerExtensions::HasFreeSlot(Table(), kind, type, index)) return false;
  // HasFreeSlot has just searched the same table for the same kind, so the cell it named exists
  // and the pointer is used without a check.
  CellItem& cell = *Cell(kind, type, index);
  cell = std::make_shared<Ferrule::Item>(a_item);
  e_onNewItemInCell.Raise(*cell, type, index);
  return true;
}

// Two kinds of nothing must be told apart here: a null pointer means there is no such cell, while
// a pointer to a null CellItem means the cell exists and is empty. The cast lets const lookups and
// the changing methods share one search.
CellItem* CellsController::Cell(EType a_type, ECellType a_cellType, std::int32_t a_index) const {
  auto* table = const_cast<CellsTable*>(Table());
  CellTypeLists* lists = CellsControllerExtensions::CellsTableByEquipmentType(table, a_type);
  CellList* list = lists ? lists->Find(a_cellType) : nullptr;
  if (!list || a_index < 0 || static_cast<std::size_t>(a_index) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(a_index)];
}

const CellList* CellsController::GetCells(EType a_type, ECellType a_cellType) const {
  const CellsTable* table = Table();
  const CellTypeLists* lists = table ? table->Find(a_type) : nullptr;
  return lists ? lists->Find(a_cellType) : nullptr;
}

Ferrule::Item* CellsController::GetItemInSlot(EType a_type, ECellType a_cellType, std::int32_t a_index) const {
  CellItem* cell = Cell(a_type, a_cellType, a_index);
  return cell ? cell->get() : nullptr;
}

// Shares ownership, so the result stays usable after the cell is emptied or refilled.
CellItem CellsController::GetCellItem(EType a_type, ECellType a_cellType, std::int32_t a_index) const {
  CellItem* cell = Cell(a_type, a_cellType, a_index);
  return cell ? *cell : nullptr;
}

const Ferrule::Item* CellsController::GetEquippedItem(EType a_type, std::int32_t a_index) const {
  return GetItemInSlot(a_type, ECellType::EQUIP, a_index);
}

// The cell is empty before the event goes out, so a listener that looks it up finds nothing there.
// An existing cell that was empty raises the event too.
void CellsController::RemoveItemFromSlot(EType a_type, ECellType a_cellType, std::int32_t a_index) {
  CellItem* cell = Cell(a_type, a_cellType, a_index);
  if (!cell) return;
  // The event carries the item, so it is kept alive through the raise.
  const CellItem old = std::move(*cell);
  *cell = nullptr;
  e_onRemoveItemFromCell.Raise(old ? *old : EmptyCell(), a_cellType, a_index);
}

bool CellsController::UpdateItemInSlot(EType a_type, ECellType a_cellType, std::int32_t a_index, std::int32_t a_levels) {
  CellItem* cell = Cell(a_type, a_cellType, a_index);
  if (!cell || !*cell) return false;
  // A second owner keeps the item alive if a listener empties or replaces the cell during the
  // calls below. The level changes in place, so views sharing the object see it.
  const CellItem item = *cell;
  // Summed in 64 bits and then clamped: 2147483646 + 5 gives 2147483647 instead of wrapping to a
  // negative level.
  item->amount = Ferrule::SaturateItemAmount(static_cast<std::int64_t>(item->amount) + a_levels,
                                             [&item] { return item->ToString(); });
  UpdateMaxEquipmentLevelItem(a_type, item->amount);
  e_onItemUpdate.Raise(*item, a_cellType, a_index);
  return true;
}

bool CellsController::SetItemInSlot(ECellType a_cellType, const Ferrule::Item& a_item, std::int32_t a_index) {
  const std::optional<EType> kind = EquipmentData::Parse(a_item.id);
  if (!kind) return false;
  CellItem* cell = Cell(*kind, a_cellType, a_index);
  if (!cell) return false;
  *cell = std::make_shared<Ferrule::Item>(a_item);
  // Held for the same reason as in UpdateItemInSlot. The highest level is stored before the event,
  // so its listeners read the new value.
  const CellItem item = *cell;
  UpdateMaxEquipmentLevelItem(*kind, item->amount);
  e_onItemUpdate.Raise(*item, a_cellType, a_index);
  return true;
}

void CellsController::UpdateMaxEquipmentLevelItem(EType a_type, std::int32_t a_level) {
  const std::string id = EquipmentData::NameOf(a_type);
  const Ferrule::Item* best = MainGameMode::Get(Type::EQUIPMENT_MAX_LEVEL, id);
  if (best && best->amount >= a_level) return;
  // The store adds amounts, so it is given the difference: 12 stored and 15 reached adds 3. A
  // level of 0 with nothing stored leaves no difference and creates no entry.
  const std::int64_t missing = static_cast<std::int64_t>(a_level) - (best ? best->amount : 0);
  if (missing <= 0) return;
  const std::int32_t add = Ferrule::SaturateItemAmount(missing, [&id] { return "the highest level of " + id; });
  MainGameMode::Add(Ferrule::Item(Type::EQUIPMENT_MAX_LEVEL, id, add));
}

void CellsController::OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool /*a_newFlag*/) {
  if (a_current.type == Type::EQUIPMENT_COUNTER) {
    OnEquipmentCounterChange(a_current, a_delta);
    return;
  }
  if ((a_current.type == Type::UPGRADE || a_current.type == Type::ARTIFACT) && a_current.id == Id::MERGE_OBJECT_LEVEL &&
      a_delta > 0) {
    OnBaseLevelChange(a_delta);
  }
}

void CellsController::OnEquipmentCounterChange(const Ferrule::Item& a_counter, std::int32_t a_delta) {
  if (a_delta <= 0) {
    engine::Log::Error("Something went wrong here! Please fix it! " + a_counter.ToString(), this);
    return;
  }
  const bool isGun = a_counter.id == Id::MERGE_OBJECT;
  // Guns start at the current base level, other kinds at 0.
  const std::int32_t level = isGun ? MainGameMode::GetEquipmentLevel(EType::MERGE_OBJECT) : 0;
  const Ferrule::Item bought(Type::EQUIPMENT, a_counter.id, level, 0);
  // One round per unit, so a grant of 3 at once places three items. If the second finds no cell, i
  // is 1 and the warning reports 3 - 1 = 2 dropped.
  for (std::int32_t i = 0; i < a_delta; ++i) {
    if (!AddNewCellItem(bought)) {
      // The purchase stays counted (and the price risen) though the item has no place.
      engine::Log::Warning(std::to_string(a_delta - i) + " new " + bought.ToString() +
                               " found no free cell and were dropped; the purchases stay counted",
                           this);
      return;
    }
    if (RollDoubleBuy()) {
      // Placed directly, past the counter, so the copy neither raises the price nor gets a roll of
      // its own.
      AddNewCellItem(bought);
      ShowMessagePopup(Constants::SID::DOUBLE_BUY_EVENT, kMessageSeconds);
    }
  }
}

bool CellsController::RollDoubleBuy() {
  if (MainGameMode::GetItemAmount(Type::INAPP, Type::AUTO_BUY) <= 0) return false;
  Ferrule::RandomSource& random = m_random ? *m_random : Ferrule::RandomSource::Default();
  // The upper bound is exclusive: draws run from 1 to 100, and 1 to 10 succeed.
  return kDoubleBuyChance >= random.RangeInt(1, 101);
}

void CellsController::OnBaseLevelChange(std::int32_t a_delta) {
  for (const ECellType type : {ECellType::EQUIP, ECellType::INVENTORY}) {
    const CellList* cells = GetCells(EType::MERGE_OBJECT, type);
    if (!cells) continue;
    for (std::size_t i = 0; i < cells->size(); ++i) {
      // Empty cells need no test here, because UpdateItemInSlot refuses them.
      UpdateItemInSlot(EType::MERGE_OBJECT, type, static_cast<std::int32_t>(i), a_delta);
    }
  }
}

void CellsController::OnUIAddToCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem) {
  if (!a_target || !a_cellItem) return;
  const CellItem& item = a_cellItem->CurrentItem();
  if (!item) return;
  const ECellType type = a_target->CellType();
  const std::int32_t index = a_target->Index();
  CellItem* cell = Cell(OrvaneStatics::EquipmentType(item.get()), type, index);
  if (!cell) return;
  // Compares objects, not contents: an item dropped back onto its own cell passes and is announced
  // again, while another gun of equal level is refused.
  if (*cell && *cell != item) {
    engine::Log::Error("A drop onto the filled cell " + CellTypeName(type) + " " + std::to_string(index) +
                           " is refused: " + (*cell)->ToString() + " stays",
                       this);
    return;
  }
  *cell = item;
  e_onAddItemToCell.Raise(*item, type, index);
}

void CellsController::OnUIRemoveFromCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem) {
  if (!a_target) return;
  // Without a view the item is null. A filled cell differs from null and an empty one is skipped,
  // so nothing is removed then.
  const CellItem item = a_cellItem ? a_cellItem->CurrentItem() : nullptr;
  const EType kind = OrvaneStatics::EquipmentType(item.get());
  CellItem* cell = Cell(kind, a_target->CellType(), a_target->Index());
  // Emptied already (the model went first), or another item: nothing of the view's to take.
  if (!cell || !*cell || *cell != item) return;
  RemoveItemFromSlot(kind, a_target->CellType(), a_target->Index());
}

}  // namespace game
