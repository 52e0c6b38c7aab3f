#pragma once
// UIDropTarget: one cell of a board screen: where a dragged cell view can be dropped, and
// the holder of at most one view. It shows a highlight border while a view that it could
// merge with is dragged, and an empty icon while it holds nothing.
//
// Rules callers rely on:
// - The engine's drop raises e_onDropEvent(this, dragged view or null); the screen decides,
//   trying AddToSlot, then Swap, then Merge.
// - AddToSlot, RemoveFromSlot, Swap and Merge raise e_onAddToSlot and e_onRemoveFromSlot for
//   every view that enters or leaves a cell (the model follows them through the hub), and
//   Merge raises e_onMerge(this, the target's view) after the model raised the level.
// - A failed operation leaves every view where it was and the model as it was: a swap is
//   undone step by step, and a merge checks the model before it empties the source.

#include <cstdint>

#include "game/core/configs/equipment_data.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"

namespace engine {
class Image;
}

namespace game {

class UICellItem;

class UIDropTarget : public engine::Component, public engine::DropReceiver {
 public:
  engine::Event<UIDropTarget*, UICellItem*> e_onDropEvent;
  engine::Event<UIDropTarget*, UICellItem*> e_onRemoveFromSlot;
  engine::Event<UIDropTarget*, UICellItem*> e_onAddToSlot;
  engine::Event<UIDropTarget*, UICellItem*> e_onMerge;

  // Scene data.
  engine::Ref<engine::SceneObject> m_border;  // the merge highlight
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::SceneObject> m_cellItemSlot;  // where the view goes; the target's own object when unset
  engine::Ref<engine::SceneObject> m_emptyIcon;     // shown while the cell is empty

  std::int32_t Index() const { return m_index; }
  ECellType CellType() const { return m_cellType; }
  UICellItem* CurrentItemInCell() const;
  engine::SceneObject& CellItemSlot() const;
  bool BorderShown() const;

  void OnDrop(engine::PointerEvent& a_event) override;
  // Sets the index and cell type and hides the border.
  virtual void BeginPlay(std::int32_t a_index, ECellType a_cellType);
  // Places the view here, taking it out of the target that holds it first. False when this
  // target is full or that target does not give the view up.
  virtual bool AddToSlot(UICellItem* a_item);
  // Exchanges the dropped view with this target's view of another level.
  virtual bool Swap(UICellItem* a_item);
  // Merges the dropped view into this target's equal view: one level more here, the dropped
  // view ended and its cell empty.
  virtual bool Merge(UICellItem* a_item);
  // Takes the view out (it forgets this target); null when this target does not hold it.
  virtual UICellItem* RemoveFromSlot(UICellItem* a_item);

  // Shows the border when a_dragged is another view with an item of the same type, id and
  // level as this target's; hides it when either view is missing or it is this target's own.
  void OnItemBeginDrag(UICellItem* a_dragged);
  void OnItemEndDrag() { ToggleBorder(false); }
  // Both views with items, two different views, the same non-empty type and id, same level.
  static bool CanMergeItems(const UICellItem* a_left, const UICellItem* a_right);

 protected:
  void ToggleBorder(bool a_on);

  std::int32_t m_index = -1;
  ECellType m_cellType = ECellType::NONE;

 private:
  engine::Ref<UICellItem> m_currentItemInCell;
};

}  // namespace game
