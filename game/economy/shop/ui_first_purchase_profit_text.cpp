/*
 * Hides its own object if a purchase exists when it is enabled, and otherwise listens for purchase
 * results until a successful one arrives.
 */
#include "game/economy/shop/ui_first_purchase_profit_text.h"

#include "game/core/hub/game_wide_events.h"
#include "game/core/launch/game_instance.h"
#include "platform/engine/core/scene_object.h"

namespace game {

void UIFirstPurchaseProfitText::OnEnable() {
  if (GameInstance::HasAnyPurchases()) {
    Owner().SetActive(false);
    return;
  }
  GameWideEvents::e_onPurchaseResult.Add(this, &UIFirstPurchaseProfitText::OnPurchaseResultEvent);
}

void UIFirstPurchaseProfitText::OnDisable() {
  GameWideEvents::e_onPurchaseResult.Remove(this, &UIFirstPurchaseProfitText::OnPurchaseResultEvent);
}

void UIFirstPurchaseProfitText::OnPurchaseResultEvent(const std::string& a_sku, bool a_success) {
  // A success without a product id is ignored, so the bonus stays visible.
  if (a_success && !a_sku.empty()) Owner().SetActive(false);
}

}  // namespace game
