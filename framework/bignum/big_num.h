#pragma once
// BigNum: an id with an arbitrary-precision signed amount, for balances that outgrow 32 bits.

#include <gmpxx.h>

#include <string>

namespace Ferrule {

struct BigNum {
  std::string id = "None";
  mpz_class amount;

  BigNum() = default;
  BigNum(std::string a_id, mpz_class a_amount) : id(std::move(a_id)), amount(std::move(a_amount)) {}

  // A copy of a_source, or the default number when there is none.
  static BigNum CopyOf(const BigNum* a_source) { return a_source ? *a_source : BigNum(); }

  // Scales the amount: p = a_coef x 100 in single precision, rounded half to even; then
  // amount = amount x p / 100, truncated toward zero. A coefficient of exactly 1 changes
  // nothing; one that is not finite is refused with a logged error.
  void ApplyCoef(float a_coef);

  // The short text of the amount ("1.23M").
  std::string ToString() const;

  bool operator==(const BigNum&) const = default;
};

}  // namespace Ferrule
