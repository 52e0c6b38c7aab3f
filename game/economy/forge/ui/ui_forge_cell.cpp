/*
 * Holds at most one tile, fits it to the cell and passes clicks on to the panel. SetItem and
 * ClearSlot both destroy a tile that gives up its place, so a caller must not keep using it.
 */
#include "game/economy/forge/ui/ui_forge_cell.h"

#include "framework/extensions/extension_methods.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {

void UIForgeCell::SetItem(UICellItem* a_cellItem) {
  // Passing the tile already held is allowed: it is not destroyed, only placed again.
  if (UICellItem* held = m_itemInSlot.Get(); held && held != a_cellItem) {
    engine::Log::Error("Already has item in slot... Destroying...!", this);
    Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&held->Owner()));
  }
  // Stored before the null test, so SetItem(nullptr) leaves the cell empty.
  m_itemInSlot = a_cellItem;
  if (!a_cellItem) return;
  engine::SceneObject& view = a_cellItem->Owner();
  view.SetParent(&Owner(), false);
  if (engine::UiRect* rect = view.GetComponent<engine::UiRect>()) {
    // Anchors from 0 to 1 with no size offset stretch the tile to the cell's full size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeOffset({0.0f, 0.0f});
  }
  view.GetTransform().SetLocalPosition(engine::Vec3{});
  view.GetTransform().SetLocalScale(engine::Vec3::One());
  // Presses reach the cell's button through the tile; the tile is never dragged here.
  if (engine::UiGroup* group = a_cellItem->m_canvasGroup.Get()) group->SetBlocksRaycasts(false);
  // The lock covers whatever the cell shows.
  if (engine::SceneObject* lock = m_lockObject.Get(); lock && lock->Parent() == &Owner()) lock->SetAsLastSibling();
}

void UIForgeCell::ClearSlot() {
  if (UICellItem* held = m_itemInSlot.Get()) {
    Ferrule::ExtensionMethods::CustomDestroy(engine::Ref<engine::SceneObject>(&held->Owner()));
  }
  m_itemInSlot = nullptr;
}

void UIForgeCell::OnClickRoutine() {
  UICellItem* view = m_itemInSlot.Get();
  // An empty cell, a tile without a piece, or a cell before BeginPlay ignores the click.
  if (!view || !view->CurrentItem() || !m_clickCallback) return;
  // A copy: the callback may replace the tile.
  const Ferrule::Item shown = *view->CurrentItem();
  m_clickCallback(shown);
}

}  // namespace game
