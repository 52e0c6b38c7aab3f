/*
 * Each time the object is enabled, turns the item id of the tile beside it into an equipment kind
 * and uses the kind's number to pick a sprite.
 */
#include "game/economy/forge/ui/ui_forge_set_icon_type.h"

#include <cstddef>
#include <optional>

#include "game/core/configs/equipment_data.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/log/log.h"
#include "platform/engine/ui/image.h"

namespace game {

void UIForgeSetIconType::OnEnable() {
  const UICellItem* view = GetComponent<UICellItem>();
  if (!view || !view->CurrentItem()) return;
  const Ferrule::Item& item = *view->CurrentItem();
  // Stays in force when the id does not parse: the error is logged and this kind's icon is shown.
  EquipmentData::EType kind = EquipmentData::EType::FORGE_1;
  if (const std::optional<EquipmentData::EType> parsed = EquipmentData::Parse(item.id)) {
    kind = *parsed;
  } else {
    engine::Log::Error(item.id + " is not a valid equipment type", this);
  }
  const auto index = static_cast<std::size_t>(kind);
  if (engine::Image* icon = m_icon.Get()) icon->SetSprite(index < m_typeIcons.size() ? m_typeIcons[index] : nullptr);
}

}  // namespace game
