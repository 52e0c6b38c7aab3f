#pragma once
// UIEnableDisableColors: tints a label and an image (either optional) with one colour for the
// enabled look and another for the disabled one (the upgrade entries use it).

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UIEnableDisableColors : public engine::Component {
 public:
  engine::Ref<engine::Label> m_text;
  engine::Ref<engine::Image> m_image;
  std::vector<engine::Color> m_enableDisableColors;  // 0 enabled, 1 disabled

  // A colour missing from the list tints with the empty colour.
  void Refresh(bool a_enable);
};

}  // namespace game
