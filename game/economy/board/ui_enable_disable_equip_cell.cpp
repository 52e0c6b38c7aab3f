/*
 * Switches a squad cell on or off by changing its background sprite and the pointer hits of its
 * image and of the view standing in it.
 */
#include "game/economy/board/ui_enable_disable_equip_cell.h"

#include "game/economy/board/ui_equip_cell.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"

namespace game {

UIEquipCell* UIEnableDisableEquipCell::EquipCell() {
  if (!m_equipCell) m_equipCell = GetComponent<UIEquipCell>();
  return m_equipCell.Get();
}

void UIEnableDisableEquipCell::Toggle(bool a_on) {
  const std::size_t sprite = a_on ? 0 : 1;
  // With too few sprites the background keeps its picture, but pointer hits are still switched.
  if (engine::Image* background = m_background.Get(); background && sprite < m_bgs.size()) {
    background->SetSprite(m_bgs[sprite]);
  }
  if (auto* own = GetComponent<engine::Image>()) own->SetRaycastTarget(a_on);
  UIEquipCell* cell = EquipCell();
  // Looked up on each call, since views come and go.
  UICellItem* view = cell ? cell->CurrentItemInCell() : nullptr;
  if (engine::UiGroup* group = view ? view->m_canvasGroup.Get() : nullptr) group->SetBlocksRaycasts(a_on);
}

}  // namespace game
