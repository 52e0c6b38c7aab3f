#pragma once
// UIRawImageScroll: scrolls the texture of the texture image on its object endlessly, at
// m_scrollSpeed texture units per second of real time (the game's time scale does not slow
// it). A coordinate that reaches 10 or more either way jumps back to 0, which a repeating
// texture does not show; the rectangle's size stays.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class TextureImage;
}

namespace game {

class UIRawImageScroll : public engine::Component {
 public:
  engine::Vec2 m_scrollSpeed;
  engine::Ref<engine::TextureImage> m_image;  // taken from the object when the component starts

 protected:
  void OnStart() override;
  void Update() override;
};

}  // namespace game
