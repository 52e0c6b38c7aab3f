#pragma once
// UIPetSkillsInfoButton: the button that opens the pet skills window.

#include "framework/ui/ui_button_click.h"

namespace game {

class UIPetSkillsInfoButton : public Ferrule::UIButtonClick {
 protected:
  void OnButtonClick() override;
};

}  // namespace game
