#pragma once
// OfferCompletion: where a taken paid offer is announced. Whatever completes an offer (a
// shop entry paid with real money, an offer popup's buy button, another screen's offer
// button) calls Complete once with the offer's product id; the event hub relays it as
// GameWideEvents::e_onPurchaseResult, and the main game mode then grants the offer.
//
// Rules: call Complete exactly once per completed offer, on the main thread. Listen to the
// hub's e_onPurchaseResult rather than to this event.

#include <string>
#include <string_view>

#include "platform/engine/events/event.h"

namespace game {

class OfferCompletion {
 public:
  // (product id, true when the offer was taken)
  inline static engine::Event<const std::string&, bool> e_onOfferCompleted;

  static void Complete(std::string_view a_productId, bool a_success);
};

}  // namespace game
