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

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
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

 private:
  // The rare cases of the inline operations below.
  void NormalizeSlow();
  int CompareToSlow(const BigDouble& a_other) const;
};

// ---- Inline definitions: the common cases of the arithmetic, kept where callers can inline
// them. Each gives the same bits as the formulas written out with a logarithm and a power of
// ten per step (big_double.cpp holds the rest).

namespace big_double_detail {

inline std::int64_t AddSaturated(std::int64_t a_a, std::int64_t a_b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a_a, a_b, &sum)) return sum;
  return a_b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SubtractSaturated(std::int64_t a_a, std::int64_t a_b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a_a, a_b, &difference)) return difference;
  return a_b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Within this distance of a decade's edge only the logarithm can say which decade a
// mantissa lies in.
inline constexpr double kDecadeMargin = 1e-12;

// 10^-k for k = 0 .. 22, the exactly rounded values, equal to the double power's.
inline constexpr double kNegativePowers[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                             1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                             1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// 10^k as the double power gives it, for any k.
double Pow10(std::int64_t a_k);

}  // namespace big_double_detail

inline BigDouble::BigDouble(double a_mantissa, std::int64_t a_exponent) : mantissa(a_mantissa), exponent(a_exponent) {
  Normalize();
}

inline void BigDouble::Normalize() {
  using namespace big_double_detail;
  // The three decades that arithmetic results land in; inside them the logarithm's floor is
  // certain and the quotient needs no correction.
  const double magnitude = std::fabs(mantissa);
  if (magnitude == 1.0 || (magnitude > 1.0 + kDecadeMargin && magnitude < 10.0 * (1.0 - kDecadeMargin))) return;
  if (magnitude > 10.0 * (1.0 + kDecadeMargin) && magnitude < 100.0 * (1.0 - kDecadeMargin)) {
    mantissa /= 10.0;
    exponent = AddSaturated(exponent, 1);
    return;
  }
  if (magnitude > 0.1 * (1.0 + kDecadeMargin) && magnitude < 1.0 - kDecadeMargin) {
    mantissa /= 0.1;
    exponent = AddSaturated(exponent, -1);
    return;
  }
  NormalizeSlow();
}

inline BigDouble operator+(const BigDouble& a_a, const BigDouble& a_b) {
  using namespace big_double_detail;
  if (a_a.mantissa == 0.0) return a_b;
  if (a_b.mantissa == 0.0) return a_a;
  // The operand with the smaller exponent (b when they are equal) is scaled to the other's.
  // A difference beyond the 64-bit range saturates; its power of ten is 0 either way.
  const bool aHigher = a_a.exponent > a_b.exponent;
  const BigDouble& high = aHigher ? a_a : a_b;
  const BigDouble& low = aHigher ? a_b : a_a;
  const std::int64_t difference = SubtractSaturated(low.exponent, high.exponent);
  const double scale = difference >= -22 ? kNegativePowers[-difference] : Pow10(difference);
  return BigDouble(low.mantissa * scale + high.mantissa, high.exponent);
}

inline BigDouble operator-(const BigDouble& a_a, const BigDouble& a_b) { return a_a + BigDouble(-a_b.mantissa, a_b.exponent); }

inline BigDouble operator*(const BigDouble& a_a, const BigDouble& a_b) {
  return BigDouble(a_a.mantissa * a_b.mantissa, big_double_detail::AddSaturated(a_a.exponent, a_b.exponent));
}

inline BigDouble operator/(const BigDouble& a_a, const BigDouble& a_b) {
  return BigDouble(a_a.mantissa / a_b.mantissa, big_double_detail::SubtractSaturated(a_a.exponent, a_b.exponent));
}

inline int BigDouble::CompareTo(const BigDouble& a_other) const {
  // Positive finite doubles are the bit patterns 1 .. 0x7FEFFFFFFFFFFFFF, and their bit
  // patterns order like their values.
  constexpr std::uint64_t kPositiveFinite = 0x7FEFFFFFFFFFFFFFull;
  const std::uint64_t a = std::bit_cast<std::uint64_t>(mantissa);
  const std::uint64_t b = std::bit_cast<std::uint64_t>(a_other.mantissa);
  if (std::max(a - 1, b - 1) < kPositiveFinite) {
    // The exponent first, computed without a branch: the order of random numbers is hard to
    // predict, while equal exponents are rare.
    const int byExponent = (exponent > a_other.exponent) - (exponent < a_other.exponent);
    if (byExponent != 0) return byExponent;
    return (a > b) - (a < b);
  }
  return CompareToSlow(a_other);
}

}  // namespace game
