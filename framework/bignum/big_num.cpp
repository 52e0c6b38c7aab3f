#include "framework/bignum/big_num.h"

#include <cmath>

#include "framework/bignum/big_num_statics.h"
#include "platform/engine/log/log.h"

namespace Ferrule {

void BigNum::ApplyCoef(float a_coef) {
  if (a_coef == 1.0f) return;
  if (!std::isfinite(a_coef)) {
    engine::Log::Error("ApplyCoef -> coefficient is not a finite number: " + std::to_string(a_coef));
    return;
  }
  // Single precision on purpose: 2.675f x 100 is 267.5f, which rounds to 268.
  const float hundredfold = a_coef * 100.0f;
  const float rounded = std::nearbyint(hundredfold);
  // Integral, so the conversion is exact; a big integer takes any size, where a 32-bit
  // one would overflow for coefficients above 21 million.
  const mpz_class percent(static_cast<double>(rounded));
  amount = amount * percent / 100;
}

std::string BigNum::ToString() const { return BigNumStatics::ToUIString(amount); }

}  // namespace Ferrule
