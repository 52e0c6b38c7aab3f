/*
 * Passes a toggle to the interface root if there is one, else to the popup found in the scene;
 * without either, nothing happens.
 */
#include "game/economy/boosts/ui/boost_popups.h"

#include "game/core/ui/shell/ui_main.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "platform/engine/core/runtime.h"

namespace game {

void ToggleBoostsPopup(bool a_on) {
  if (UIMain::Exist()) {
    UIMain::ToggleBoosts(a_on);
  } else if (engine::Runtime::Exists()) {
    // The argument true includes inactive objects, which a closed popup is.
    if (UIBoosts* popup = engine::FindObjectOfType<UIBoosts>(true)) popup->Toggle(a_on);
  }
}

void ToggleBoostSpecialPopup(bool a_on, const std::string& a_boostId) {
  if (UIMain::Exist()) {
    UIMain::ToggleBoostSpecial(a_on, a_boostId);
  } else if (engine::Runtime::Exists()) {
    if (UIBoostInfo_Special* popup = engine::FindObjectOfType<UIBoostInfo_Special>(true)) popup->Toggle(a_on, a_boostId);
  }
}

}  // namespace game
