#include "game/core/bigdouble/big_double.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr std::int64_t kMinExponent = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();
constexpr double kTwoTo63 = 9223372036854775808.0;

// Powers of ten beyond these give 0 and infinity as doubles.
constexpr int kTableLow = -350;
constexpr int kTableHigh = 350;

// 10^k as the double power gives it. The table holds exactly the values of std::pow, so the
// formulas read the same bits whether they look a power up or compute it.
double Pow10(std::int64_t a_k) {
  static const std::array<double, kTableHigh - kTableLow + 1> table = [] {
    std::array<double, kTableHigh - kTableLow + 1> values{};
    for (int k = kTableLow; k <= kTableHigh; ++k) values[k - kTableLow] = std::pow(10.0, static_cast<double>(k));
    return values;
  }();
  if (a_k >= kTableLow && a_k <= kTableHigh) return table[a_k - kTableLow];
  return std::pow(10.0, static_cast<double>(a_k));
}

std::int64_t AddSaturated(std::int64_t a_a, std::int64_t a_b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a_a, a_b, &sum)) return sum;
  return a_b > 0 ? kMaxExponent : kMinExponent;
}

std::int64_t SubtractSaturated(std::int64_t a_a, std::int64_t a_b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a_a, a_b, &difference)) return difference;
  return a_b < 0 ? kMaxExponent : kMinExponent;
}

// floor(log10(a_magnitude)) for a finite positive double. Mantissas after arithmetic lie
// between 0.1 and 100; well inside those decades the answer is certain without the
// logarithm. Within 10^-12 of a decade's edge the logarithm itself decides, so the result
// is always the one of floor(log10(x)).
std::int64_t FloorLog10(double a_magnitude) {
  constexpr double kMargin = 1e-12;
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
  std::array<char, 512> buffer{};
  char* const last = buffer.data() + buffer.size();
  char* end = buffer.data();
  const long long divisor = a_decimals == 3 ? 1000 : 100;
  // A tie has |m| x 2 x divisor equal to an odd whole number, with no rounding in that product.
  const double magnitude = std::fabs(a_mantissa);
  const double twice = magnitude * static_cast<double>(2 * divisor);
  const bool tie = std::isfinite(twice) && twice < 1e15 && std::fma(magnitude, static_cast<double>(2 * divisor), -twice) == 0.0 &&
                   std::fmod(twice, 2.0) == 1.0;
  if (tie) {
    const long long units = (static_cast<long long>(twice) + 1) / 2;
    if (std::signbit(a_mantissa)) *end++ = '-';
    end = std::to_chars(end, last, units / divisor).ptr;
    *end++ = '.';
    const long long fraction = units % divisor;
    for (long long place = divisor / 10; place > 1 && fraction < place; place /= 10) *end++ = '0';
    end = std::to_chars(end, last, fraction).ptr;
  } else {
    end = std::to_chars(end, last, a_mantissa, std::chars_format::fixed, a_decimals).ptr;
  }
  *end++ = 'e';
  end = std::to_chars(end, last, a_exponent).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace

BigDouble::BigDouble(double a_mantissa, std::int64_t a_exponent) : mantissa(a_mantissa), exponent(a_exponent) {
  Normalize();
}

BigDouble::BigDouble(double a_value) {
  if (a_value == 0.0) return;
  if (!std::isfinite(a_value)) {
    mantissa = a_value;
    return;
  }
  const std::int64_t k = FloorLog10(std::fabs(a_value));
  exponent = k;
  mantissa = a_value / Pow10(k);
}

void BigDouble::Normalize() {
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
  mantissa /= Pow10(k);
  exponent = AddSaturated(exponent, k);
  if (std::fabs(mantissa) >= 10.0) {
    mantissa /= 10.0;
    exponent = AddSaturated(exponent, 1);
  } else if (std::fabs(mantissa) < 1.0) {
    mantissa *= 10.0;
    exponent = AddSaturated(exponent, -1);
  }
}

BigDouble operator+(const BigDouble& a_a, const BigDouble& a_b) {
  if (a_a.mantissa == 0.0) return a_b;
  if (a_b.mantissa == 0.0) return a_a;
  // A difference beyond the 64-bit range saturates; its power of ten is 0 either way.
  if (a_a.exponent > a_b.exponent) {
    return BigDouble(a_b.mantissa * Pow10(SubtractSaturated(a_b.exponent, a_a.exponent)) + a_a.mantissa, a_a.exponent);
  }
  return BigDouble(a_a.mantissa * Pow10(SubtractSaturated(a_a.exponent, a_b.exponent)) + a_b.mantissa, a_b.exponent);
}

BigDouble operator-(const BigDouble& a_a, const BigDouble& a_b) { return a_a + BigDouble(-a_b.mantissa, a_b.exponent); }

BigDouble operator*(const BigDouble& a_a, const BigDouble& a_b) {
  return BigDouble(a_a.mantissa * a_b.mantissa, AddSaturated(a_a.exponent, a_b.exponent));
}

BigDouble operator/(const BigDouble& a_a, const BigDouble& a_b) {
  return BigDouble(a_a.mantissa / a_b.mantissa, SubtractSaturated(a_a.exponent, a_b.exponent));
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
  const double whole = std::floor(logarithm);
  return BigDouble(std::pow(10.0, logarithm - whole), static_cast<std::int64_t>(whole));
}

int BigDouble::CompareTo(const BigDouble& a_other) const {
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
  const std::int64_t shift = SubtractSaturated(exponent, 15);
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
