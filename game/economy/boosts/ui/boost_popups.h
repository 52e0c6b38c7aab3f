#pragma once
// Opening and closing the two boost popups. The main interface root (UIMain) owns them and
// opens them; while the scene has no root (a screen built on its own), the popup in the
// scene is toggled directly, so that the buttons still work.

#include <string>

namespace game {

void ToggleBoostsPopup(bool a_on);
void ToggleBoostSpecialPopup(bool a_on, const std::string& a_boostId);

}  // namespace game
