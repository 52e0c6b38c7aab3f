#include "game/core/bigdouble/big_double.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

// floor(log10(a_magnitude)) for a finite positive double. Well inside the decades around 1
// the answer is certain without the logarithm; elsewhere the logarithm decides.
std::int64_t FloorLog10(double a_magnitude) {
  constexpr double kMargin = big_double_detail::kDecadeMargin;
  if (a_magnitude == 1.0) return 0;
  if (a_magnitude > 1.0 + kMargin && a_magnitude < 10.0 * (1.0 - kMargin)) return 0;
  if (a_magnitude > 10.0 * (1.0 + kMargin) && a_magnitude < 100.0 * (1.0 - kMargin)) return 1;
  if (a_magnitude > 0.1 * (1.0 + kMargin) && a_magnitude < 1.0 - kMargin) return -1;
  return static_cast<std::int64_t>(std::floor(std::log10(a_magnitude)));
}

BigDouble NotFinite(double a_mantissa) {
  BigDouble result;
  result.mantissa = a_mantissa;
  return result;
}

// The mantissa with a_decimals (2 or 3) decimals and the exponent: "{0:F3}e{1}". Values are
// rounded from their exact binary value; exact ties round away from zero.
std::string Format(double a_mantissa, std::int64_t a_exponent, int a_decimals) {
  std::array<char, 400> digits{};  // room for every finite double in fixed notation
  char* const last = digits.data() + digits.size();
  std::string text;
  const long long divisor = a_decimals == 3 ? 1000 : 100;
  // A tie has |m| x 2 x divisor equal to an odd whole number, with no rounding in that product.
  const double magnitude = std::fabs(a_mantissa);
  const double twice = magnitude * static_cast<double>(2 * divisor);
  const bool tie = std::isfinite(twice) && twice < 1e15 &&
                   std::fma(magnitude, static_cast<double>(2 * divisor), -twice) == 0.0 && std::fmod(twice, 2.0) == 1.0;
  if (tie) {
    const long long units = (static_cast<long long>(twice) + 1) / 2;
    if (std::signbit(a_mantissa)) text += '-';
    text.append(digits.data(), std::to_chars(digits.data(), last, units / divisor).ptr);
    text += '.';
    const long long fraction = units % divisor;
    for (long long place = divisor / 10; place > 1 && fraction < place; place /= 10) text += '0';
    text.append(digits.data(), std::to_chars(digits.data(), last, fraction).ptr);
  } else {
    text.append(digits.data(), std::to_chars(digits.data(), last, a_mantissa, std::chars_format::fixed, a_decimals).ptr);
  }
  text += 'e';
  text.append(digits.data(), std::to_chars(digits.data(), last, a_exponent).ptr);
  return text;
}

}  // namespace

namespace big_double_detail {

// The table holds exactly the values of std::pow, so that a looked-up power and a computed
// one are the same bits. Powers beyond its ends are 0 and infinity as doubles.
double Pow10(std::int64_t a_k) {
  constexpr int kLow = -350;
  constexpr int kHigh = 350;
  static const std::array<double, kHigh - kLow + 1> table = [] {
    std::array<double, kHigh - kLow + 1> values{};
    for (int k = kLow; k <= kHigh; ++k) values[k - kLow] = std::pow(10.0, static_cast<double>(k));
    return values;
  }();
  if (a_k >= kLow && a_k <= kHigh) return table[a_k - kLow];
  return std::pow(10.0, static_cast<double>(a_k));
}

}  // namespace big_double_detail

BigDouble::BigDouble(double a_value) {
  if (a_value == 0.0) return;
  if (!std::isfinite(a_value)) {
    mantissa = a_value;
    return;
  }
  const std::int64_t k = FloorLog10(std::fabs(a_value));
  exponent = k;
  mantissa = a_value / big_double_detail::Pow10(k);
}

void BigDouble::NormalizeSlow() {
  using big_double_detail::AddSaturated;
  if (mantissa == 0.0) {
    mantissa = 0.0;  // also turns -0 into 0
    exponent = 0;
    return;
  }
  if (!std::isfinite(mantissa)) {
    exponent = 0;
    return;
  }
  const std::int64_t k = FloorLog10(std::fabs(mantissa));
  mantissa /= big_double_detail::Pow10(k);
  exponent = AddSaturated(exponent, k);
  if (std::fabs(mantissa) >= 10.0) {
    mantissa /= 10.0;
    exponent = AddSaturated(exponent, 1);
  } else if (std::fabs(mantissa) < 1.0) {
    mantissa *= 10.0;
    exponent = AddSaturated(exponent, -1);
  }
}

BigDouble BigDouble::Pow(const BigDouble& a_value, double a_power) {
  const double m = a_value.mantissa;
  // The logarithm of these does not exist: take the double power's answer.
  if (m == 0.0 || !std::isfinite(m)) return BigDouble(std::pow(m, a_power));
  if (m < 0.0) {
    if (!std::isfinite(a_power) || std::trunc(a_power) != a_power) {
      return NotFinite(std::numeric_limits<double>::quiet_NaN());
    }
    BigDouble result = Pow(BigDouble(-m, a_value.exponent), a_power);
    if (std::fabs(std::fmod(a_power, 2.0)) == 1.0) result.mantissa = -result.mantissa;
    return result;
  }
  const double logarithm = (std::log10(m) + static_cast<double>(a_value.exponent)) * a_power;
  if (std::isnan(logarithm)) return NotFinite(logarithm);
  // Beyond the exponent's range the number is too large to hold, or too small to tell from 0.
  if (logarithm >= kTwoTo63) return NotFinite(std::numeric_limits<double>::infinity());
  if (logarithm < -kTwoTo63) return BigDouble();
  // floor(logarithm), exact within the range checked above.
  std::int64_t whole = static_cast<std::int64_t>(logarithm);
  if (static_cast<double>(whole) > logarithm) --whole;
  return BigDouble(std::pow(10.0, logarithm - static_cast<double>(whole)), whole);
}

int BigDouble::CompareToSlow(const BigDouble& a_other) const {
  const double a = mantissa;
  const double b = a_other.mantissa;
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? -1 : 1);
  const int signA = (a > 0.0) - (a < 0.0);
  const int signB = (b > 0.0) - (b < 0.0);
  if (signA != signB) return signA < signB ? -1 : 1;
  if (signA == 0) return 0;
  // An infinite mantissa stands beyond every finite number of its sign, whatever the exponent.
  if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : (a > b ? 1 : 0);
  if (exponent != a_other.exponent) {
    const int byExponent = exponent < a_other.exponent ? -1 : 1;
    return signA > 0 ? byExponent : -byExponent;
  }
  return a < b ? -1 : (a > b ? 1 : 0);
}

std::string BigDouble::ToString() const { return Format(mantissa, exponent, 3); }

std::string BigDouble::ToEngineering() const { return Format(mantissa, exponent, 2); }

mpz_class BigDouble::ToBigInteger() const {
  if (mantissa == 0.0 || !std::isfinite(mantissa)) return 0;
  if (exponent >= kMaxIntegerDigits) {
    engine::Log::Error("BigDouble " + ToString() + " is too large to convert to an integer");
    return 0;
  }
  // Sixteen digits of the mantissa; the small nudge keeps a product that lands a hair below
  // a whole number from being truncated there.
  mpz_class digits(std::floor(std::fabs(mantissa) * 1e15 + 0.0000001));
  const std::int64_t shift = big_double_detail::SubtractSaturated(exponent, 15);
  mpz_class result;
  if (shift >= 0) {
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(shift));
    result = digits * scale;
  } else if (shift < -400) {
    return 0;  // every finite double times 10^15 has fewer than 400 digits
  } else {
    mpz_class divisor;
    mpz_ui_pow_ui(divisor.get_mpz_t(), 10, static_cast<unsigned long>(-shift));
    mpz_class remainder;
    mpz_tdiv_qr(result.get_mpz_t(), remainder.get_mpz_t(), digits.get_mpz_t(), divisor.get_mpz_t());
    // Short of the next whole number by (divisor - remainder) in units of the digits: snap
    // when that is within kIntegerSnap of the digits and below half a unit.
    const mpz_class shortfall = divisor - remainder;
    static const mpz_class snapInverse(static_cast<long>(std::llround(1.0 / kIntegerSnap)));
    if (remainder != 0 && shortfall * snapInverse <= digits && shortfall * 2 < divisor) ++result;
  }
  if (mantissa < 0.0) result = -result;
  return result;
}

}  // namespace game
