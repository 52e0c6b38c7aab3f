/*
 * Builds a row of drop targets, places new item views in them and passes their events upward
 * unchanged. BeginPlay fills m_slots, and lookups, highlights and subscriptions all work from that
 * vector afterwards. Its references may stop resolving, so each use tests what Get returns.
 * Handlers are attached once the targets exist, and m_subscribed lets EndPlay take them off once.
 */
#include "game/economy/board/ui_cells_list.h"

#include "game/economy/board/ui_drop_target.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/log/log.h"

namespace game {

void UICellsList::BeginPlay(std::int32_t a_count) {
  // Slots outlive EndPlay, so a row that has cells refuses a second BeginPlay even after it has
  // ended. A row built with a count of zero passes this test again.
  if (!m_slots.empty()) {
    engine::Log::Error("The row's cells are already built", this);
    return;
  }
  for (std::int32_t i = 0; i < a_count; ++i) {
    engine::SceneObject* object = engine::Templates::Instantiate(m_slotPrefab, &Owner());
    UIDropTarget* slot = object ? object->GetComponent<UIDropTarget>() : nullptr;
    if (!slot) {
      engine::Log::Error("The cell template \"" + m_slotPrefab + "\" makes no drop target", this);
      if (object) engine::Destroy(object, true);
      continue;
    }
    // The target learns its index and type before it is subscribed, so the events relayed from it
    // carry a cell that knows its place.
    slot->BeginPlay(i, m_cellType);
    m_slots.emplace_back(slot);
  }
  for (const engine::Ref<UIDropTarget>& slot : m_slots) {
    if (UIDropTarget* live = slot.Get()) ToggleSubsToSlot(*live, true);
  }
  m_subscribed = true;
}

void UICellsList::EndPlay() {
  if (!m_subscribed) return;
  m_subscribed = false;
  for (const engine::Ref<UIDropTarget>& slot : m_slots) {
    if (UIDropTarget* live = slot.Get()) ToggleSubsToSlot(*live, false);
  }
}

void UICellsList::ToggleSubsToSlot(UIDropTarget& a_slot, bool a_on) {
  if (a_on) {
    a_slot.e_onDropEvent.Add(this, &UICellsList::OnSlotDrop);
    a_slot.e_onRemoveFromSlot.Add(this, &UICellsList::OnSlotRemove);
    a_slot.e_onAddToSlot.Add(this, &UICellsList::OnSlotAdd);
    a_slot.e_onMerge.Add(this, &UICellsList::OnSlotMerge);
  } else {
    a_slot.e_onMerge.Remove(this, &UICellsList::OnSlotMerge);
    a_slot.e_onAddToSlot.Remove(this, &UICellsList::OnSlotAdd);
    a_slot.e_onRemoveFromSlot.Remove(this, &UICellsList::OnSlotRemove);
    a_slot.e_onDropEvent.Remove(this, &UICellsList::OnSlotDrop);
  }
}

UIDropTarget* UICellsList::GetSlot(std::int32_t a_index) const {
  // With six slots, 0 to 5 pass; -1 and 6 give null. The negative case is ruled out before the
  // cast to an unsigned type.
  if (a_index < 0 || static_cast<std::size_t>(a_index) >= m_slots.size()) return nullptr;
  return m_slots[static_cast<std::size_t>(a_index)].Get();
}

std::optional<UICellsList::Placed> UICellsList::AddNewItemToSlot(const CellItem& a_item, std::int32_t a_index) {
  UIDropTarget* slot = GetSlot(a_index);
  if (!slot || !a_item) return std::nullopt;
  engine::SceneObject* object = engine::Templates::Instantiate(m_cellItemPrefab, &slot->CellItemSlot());
  UICellItem* view = object ? object->GetComponent<UICellItem>() : nullptr;
  if (!view) {
    engine::Log::Error("The cell view template \"" + m_cellItemPrefab + "\" makes no cell view", this);
    if (object) engine::Destroy(object, true);
    return std::nullopt;
  }
  // The view gets its item before it is placed, because AddToSlot raises an event whose listeners
  // may read that item.
  view->BeginPlay(a_item);
  // A full target is noticed only here, after the view was made. AddToSlot refuses before it
  // raises anything, so the view can be destroyed without a matching removal event.
  if (!slot->AddToSlot(view)) {
    engine::Destroy(object, true);
    return std::nullopt;
  }
  return Placed{slot, view};
}

void UICellsList::OnItemBeginDrag(UICellItem* a_dragged) {
  for (const engine::Ref<UIDropTarget>& slot : m_slots) {
    if (UIDropTarget* live = slot.Get()) live->OnItemBeginDrag(a_dragged);
  }
}

void UICellsList::OnItemEndDrag() {
  for (const engine::Ref<UIDropTarget>& slot : m_slots) {
    if (UIDropTarget* live = slot.Get()) live->OnItemEndDrag();
  }
}

}  // namespace game
