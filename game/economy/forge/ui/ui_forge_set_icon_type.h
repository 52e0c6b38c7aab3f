#pragma once
// UIForgeSetIconType: the kind icon of the piece shown by the tile on the same object, set
// when the object comes up.
//
// Rules: m_typeIcons is indexed by kind value; a kind outside the list shows no icon. A
// tile without a piece leaves the icon as it is.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Image;
}

namespace game {

class UIForgeSetIconType : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Image> m_icon;
  std::vector<engine::SpritePtr> m_typeIcons;

 protected:
  void OnEnable() override;
};

}  // namespace game
