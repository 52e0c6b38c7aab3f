/*
 * Turns the product id view into a std::string, the type the event's listeners take, and raises
 * the event.
 */
#include "game/core/offers/offer_completion.h"

namespace game {

void OfferCompletion::Complete(std::string_view a_productId, bool a_success) {
  e_onOfferCompleted.Raise(std::string(a_productId), a_success);
}

}  // namespace game
