#pragma once
// UIEquipmentCellTab: the tab button of one equipment kind: it shows whether its kind is the
// active one and reports a click with its kind to the callback it was begun with.

#include <functional>
#include <vector>

#include "framework/ui/ui_button_click.h"
#include "game/core/configs/equipment_data.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class UIEquipmentCellTab : public Ferrule::UIButtonClick {
 public:
  using ClickCallback = std::function<void(EquipmentData::EType)>;

  // Scene data.
  engine::Ref<engine::Image> m_background;
  EquipmentData::EType m_type = EquipmentData::EType::NONE;
  engine::Ref<engine::SceneObject> m_equipSlots;
  std::vector<engine::SpritePtr> m_stateBackgrounds;  // 0 active, 1 inactive
  engine::Ref<engine::SceneObject> m_verticalLine;

  void BeginPlay(ClickCallback a_callback) { m_clickCallback = std::move(a_callback); }
  void Refresh(EquipmentData::EType a_activeType);
  void EndPlay() {}
  void Click() { OnButtonClick(); }

 protected:
  void OnButtonClick() override;

 private:
  ClickCallback m_clickCallback;
};

}  // namespace game
