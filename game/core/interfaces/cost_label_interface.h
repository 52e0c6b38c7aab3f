#pragma once
// What screens call of the price label: it shows a cost with its currency's icon, marks it
// affordable or not, and redraws by itself when the player's amount of that currency changes.
// The price label component implements it; a screen finds it on the object it was given.

#include <gmpxx.h>

#include <string>

namespace Ferrule {
struct Item;
}

namespace game {

class ICheckItemCost {
 public:
  virtual ~ICheckItemCost() = default;
  // Keeps a copy of the cost, the big cost (used for the type "BIGNUM") and the prefix, and
  // redraws at once.
  virtual void Refresh(const Ferrule::Item& a_cost, const mpz_class& a_bigCost, const std::string& a_prefix) = 0;
};

}  // namespace game
