/*
 * Switches its own object off for a null piece, otherwise back on before the tile is drawn from
 * the kept copy.
 */
#include "game/economy/forge/ui/ui_forge_item_info.h"

#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UIForgeItemInfo::Refresh(const Ferrule::Item* a_item) {
  if (!a_item) {
    CurrentItem.reset();
    Owner().SetActive(false);
    return;
  }
  CurrentItem = *a_item;
  Owner().SetActive(true);
  if (UICellItem* view = m_cellItem.Get()) view->Refresh(*CurrentItem);
}

}  // namespace game
