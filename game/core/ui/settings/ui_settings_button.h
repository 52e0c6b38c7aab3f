#pragma once
// UISettingsButton: opens the settings popup (UIMain::ToggleSettings).

#include "framework/ui/ui_button_click.h"

namespace game {

class UISettingsButton : public Ferrule::UIButtonClick {
 protected:
  void OnButtonClick() override;
};

}  // namespace game
