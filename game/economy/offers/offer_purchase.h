#pragma once
// OfferPurchase: how the game takes a paid offer. The product is bought from the platform's
// in-app store; when the store answers, the outcome is announced through OfferCompletion, so
// that the hub raises GameWideEvents::e_onPurchaseResult with the product id and the result,
// the main game mode grants the offer, and the screens that showed it react.
//
// Rules callers rely on: the report never comes inside Take (the store answers on a later
// frame), and it comes once per Take, success or not.

#include <string>
#include <string_view>

namespace game {

class OfferPurchase {
 public:
  static void Take(std::string_view a_productId);
  // The store's price text of the product, or the localized "SID_BUY" when it has none.
  static std::string PriceText(std::string_view a_productId);
};

}  // namespace game
