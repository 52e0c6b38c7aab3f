/*
 * Redraws a tab for the active kind and hands a click on with the tab's own kind; a click alone
 * leaves the look unchanged until Refresh runs.
 */
#include "game/economy/board/ui_equipment_cell_tab.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"

namespace game {

void UIEquipmentCellTab::Refresh(EquipmentData::EType a_activeType) {
  const bool active = a_activeType == m_type;
  const std::size_t sprite = active ? 0 : 1;
  // With one sprite listed, an inactive tab (index 1) keeps its current picture.
  if (engine::Image* background = m_background.Get(); background && sprite < m_stateBackgrounds.size()) {
    background->SetSprite(m_stateBackgrounds[sprite]);
  }
  if (engine::SceneObject* line = m_verticalLine.Get()) line->SetActive(active);
}

void UIEquipmentCellTab::OnButtonClick() {
  if (m_clickCallback) m_clickCallback(m_type);
}

}  // namespace game
