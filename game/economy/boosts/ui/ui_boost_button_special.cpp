/*
 * Reads the store's in-app amount under m_boostId at begin play and on each click: above zero
 * hides the button, otherwise a click opens the popup.
 */
#include "game/economy/boosts/ui/ui_boost_button_special.h"

#include "game/core/constants/constants.h"
#include "game/core/mode/main_game_mode.h"
#include "game/economy/boosts/ui/boost_popups.h"

namespace game {

bool UIBoostButton_Special::IsOwned() const { return MainGameMode::GetItemAmount(Constants::Item::Type::INAPP, m_boostId) > 0; }

void UIBoostButton_Special::BeginPlay() {
  if (IsOwned()) Owner().SetActive(false);
}

void UIBoostButton_Special::OnButtonClick() {
  // Read again, since the amount may have changed after BeginPlay.
  if (IsOwned()) {
    Owner().SetActive(false);
    return;
  }
  ToggleBoostSpecialPopup(true, m_boostId);
}

}  // namespace game
