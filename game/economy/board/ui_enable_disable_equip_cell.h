#pragma once
// UIEnableDisableEquipCell: dims a squad cell and makes it ignore the pointer. While off, the
// cell's own image takes no pointer hits and the gun standing in it cannot be dragged.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
}

namespace game {

class UIEquipCell;

class UIEnableDisableEquipCell : public engine::Component {
 public:
  // Scene data: the background, and its sprites (0 enabled, 1 disabled).
  engine::Ref<engine::Image> m_background;
  std::vector<engine::SpritePtr> m_bgs;

  // The squad cell of the same object, looked up on first use.
  UIEquipCell* EquipCell();
  void Toggle(bool a_on);

 private:
  engine::Ref<UIEquipCell> m_equipCell;
};

}  // namespace game
