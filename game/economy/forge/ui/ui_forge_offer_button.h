#pragma once
// UIForgeOfferButton: the forge screen's button that opens the forge offer popup of the
// offer popups controller; nothing when the scene has no such controller.

#include "framework/ui/ui_button_click.h"

namespace game {

class UIForgeOfferButton : public Ferrule::UIButtonClick {
 protected:
  void OnButtonClick() override;
};

}  // namespace game
