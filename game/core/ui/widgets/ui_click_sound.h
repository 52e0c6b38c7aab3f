#pragma once
// UIClickSound: gives a plain button on the same object the interface click sound ("Click",
// a random variant, silent while sound effects are off), while the component is enabled.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class UIClickSound : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  engine::Ref<engine::Button> m_button;
};

}  // namespace game
