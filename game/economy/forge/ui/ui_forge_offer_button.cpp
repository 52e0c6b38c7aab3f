/*
 * Looks the popups controller up anew on each click, so the button keeps no reference that could
 * go stale.
 */
#include "game/economy/forge/ui/ui_forge_offer_button.h"

#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "platform/engine/core/runtime.h"

namespace game {

void UIForgeOfferButton::OnButtonClick() {
  if (UIMainOfferPopupsController* offers = engine::FindObjectOfType<UIMainOfferPopupsController>(true)) {
    offers->ToggleForgeOffer(true);
  }
}

}  // namespace game
