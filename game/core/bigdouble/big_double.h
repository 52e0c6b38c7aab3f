#pragma once
// BigDouble: a decimal number far beyond the range of a double, a double mantissa times ten
// to a 64-bit exponent. The cost and stage formulas raise configured coefficients to stage
// and level numbers with it and turn the result into an arbitrary-precision amount.
//
// Rules callers rely on:
// - After normalisation 1 <= |mantissa| < 10, or the number is exactly (0, 0). A single
//   correction step follows the logarithm, so a mantissa may land a rounding error outside
//   that range; the constructor from a double takes no correction step at all.
// - The mantissa carries double precision only; Pow loses about one digit for each digit of
//   its result's exponent.
// - Exponents saturate at the ends of their 64-bit range instead of wrapping.
// - A mantissa that is not finite (a quotient by zero, a power beyond the exponent range, a
//   non-integral power of a negative number) is kept with the exponent 0. It orders like the
//   double it holds (NaN below everything) and converts to the integer 0.
// - Texts use '.' as the decimal point whatever the process locale, and round ties away
//   from zero.

#include <cstdint>
#include <compare>
#include <string>

#include <gmpxx.h>

namespace game {

struct BigDouble {
  double mantissa = 0.0;
  std::int64_t exponent = 0;

  // Zero, (0, 0).
  constexpr BigDouble() = default;
  // a_mantissa x 10^a_exponent, normalised.
  BigDouble(double a_mantissa, std::int64_t a_exponent);
  // The double in mantissa-exponent form, without the correction step of Normalize.
  explicit BigDouble(double a_value);

  // Brings the mantissa into [1, 10) (or the number to (0, 0)) by one logarithm and one
  // correction step.
  void Normalize();

  // The operand with the smaller exponent is scaled to the other's; a zero operand returns
  // the other one as it is.
  friend BigDouble operator+(const BigDouble& a_a, const BigDouble& a_b);
  friend BigDouble operator-(const BigDouble& a_a, const BigDouble& a_b);
  friend BigDouble operator*(const BigDouble& a_a, const BigDouble& a_b);
  // Division by zero gives a non-finite mantissa (see above).
  friend BigDouble operator/(const BigDouble& a_a, const BigDouble& a_b);

  // a_value ^ a_power through the decimal logarithm. Zero and non-finite values follow the
  // double power: 0^p is 0 for p > 0, 1 for p = 0 and infinite for p < 0. A negative value
  // takes integral powers only (others give NaN).
  static BigDouble Pow(const BigDouble& a_value, double a_power);

  // Negative, 0 or positive as this number is below, equal to or above a_other. Zero and
  // negative numbers order by value; two positive numbers compare their exponents first.
  int CompareTo(const BigDouble& a_other) const;
  friend std::weak_ordering operator<=>(const BigDouble& a_a, const BigDouble& a_b) {
    const int order = a_a.CompareTo(a_b);
    return order < 0 ? std::weak_ordering::less
                     : (order > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
  }
  // Field by field: the same mantissa and exponent.
  friend bool operator==(const BigDouble&, const BigDouble&) = default;

  // "1.500e3": the mantissa with three decimals, "e", the exponent.
  std::string ToString() const;
  // "1.50e3": the same with two decimals; the exponent is not made a multiple of three.
  std::string ToEngineering() const;

  // The integer part, from sixteen significant digits of the mantissa, truncated toward zero.
  // An amount that falls short of a whole number by no more than kIntegerSnap of its size
  // (and by less than half a unit) is rounding noise and gives that whole number, so that
  // Pow(2, 3) is 8, not 7. 0 for zero and non-finite mantissas; 0 with a logged error when
  // the integer would have more than kMaxIntegerDigits digits.
  mpz_class ToBigInteger() const;

  static constexpr double kIntegerSnap = 1e-14;
  static constexpr std::int64_t kMaxIntegerDigits = 1'000'000;
};

}  // namespace game
