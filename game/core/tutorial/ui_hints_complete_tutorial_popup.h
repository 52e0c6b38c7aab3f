#pragma once
// UIHintsCompleteTutorialPopup: a blocker piece that, when clicked, tells the player to
// finish the tutorial first.

#include "platform/engine/core/component.h"
#include "platform/engine/input/pointer_receivers.h"

namespace game {

class UIHintsCompleteTutorialPopup : public engine::Component, public engine::ClickReceiver {
 public:
  static constexpr float kShowSeconds = 1.2f;
  void OnPointerClick(engine::PointerEvent& a_event) override;
};

}  // namespace game
