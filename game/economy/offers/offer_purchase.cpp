/*
 * Stands between the offer popups and the platform's store, for both the purchase and the price on
 * the button.
 */
#include "game/economy/offers/offer_purchase.h"

#include <optional>

#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "game/core/offers/offer_completion.h"
#include "platform/services/purchases/in_app_store.h"

namespace game {

void OfferPurchase::Take(std::string_view a_productId) {
  // The answer comes after Take has returned, when the viewed text may be gone, so the callback
  // holds its own copy.
  services::InAppStore::Current()->Purchase(
      a_productId, [productId = std::string(a_productId)](bool a_success) { OfferCompletion::Complete(productId, a_success); });
}

std::string OfferPurchase::PriceText(std::string_view a_productId) {
  if (std::optional<std::string> price = services::InAppStore::Current()->PriceText(a_productId)) return *price;
  return Ferrule::Locale::GetText(Constants::SID::BUY);
}

}  // namespace game
