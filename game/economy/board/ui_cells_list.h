#pragma once
// UICellsList: one row of a board screen (the squad cells or the board): it makes its drop
// targets from a template, relays their events, and puts new cell views into them.
//
// Rules: BeginPlay builds the targets once, target i with index i and the row's cell type,
// under the row's own object (its layout places them); EndPlay stops relaying. Targets stay
// until the scene ends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/configs/equipment_data.h"
#include "game/economy/cells/cells_table.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"

namespace game {

class UICellItem;
class UIDropTarget;

class UICellsList : public engine::Component {
 public:
  engine::Event<UIDropTarget*, UICellItem*> e_onDropEvent;
  engine::Event<UIDropTarget*, UICellItem*> e_onRemoveFromSlot;
  engine::Event<UIDropTarget*, UICellItem*> e_onAddToSlot;
  engine::Event<UIDropTarget*, UICellItem*> e_onMerge;

  // Scene data: template addresses of a target and of a cell view, and the row's cell type.
  std::string m_slotPrefab;
  std::string m_cellItemPrefab;
  ECellType m_cellType = ECellType::INVENTORY;

  struct Placed {
    UIDropTarget* target = nullptr;
    UICellItem* view = nullptr;
  };

  void BeginPlay(std::int32_t a_count);
  void EndPlay();
  // The target at an index, or null.
  UIDropTarget* GetSlot(std::int32_t a_index) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(m_slots.size()); }
  // A new view of the item placed in the target at the index; none (and no view left over)
  // when there is no such target or it is full.
  std::optional<Placed> AddNewItemToSlot(const CellItem& a_item, std::int32_t a_index);
  // The highlight of every target for a dragged view, and hiding it.
  void OnItemBeginDrag(UICellItem* a_dragged);
  void OnItemEndDrag();

 private:
  void ToggleSubsToSlot(UIDropTarget& a_slot, bool a_on);
  void OnSlotDrop(UIDropTarget* a_target, UICellItem* a_item) { e_onDropEvent.Raise(a_target, a_item); }
  void OnSlotRemove(UIDropTarget* a_target, UICellItem* a_item) { e_onRemoveFromSlot.Raise(a_target, a_item); }
  void OnSlotAdd(UIDropTarget* a_target, UICellItem* a_item) { e_onAddToSlot.Raise(a_target, a_item); }
  void OnSlotMerge(UIDropTarget* a_target, UICellItem* a_item) { e_onMerge.Raise(a_target, a_item); }

  std::vector<engine::Ref<UIDropTarget>> m_slots;
  bool m_subscribed = false;
};

}  // namespace game
