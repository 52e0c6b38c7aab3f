#pragma once
// UIMissionsButton: opens the missions panel.

#include "framework/ui/ui_button_click.h"

namespace game {

class UIMissionsButton : public Ferrule::UIButtonClick {
 protected:
  void OnButtonClick() override;
};

}  // namespace game
