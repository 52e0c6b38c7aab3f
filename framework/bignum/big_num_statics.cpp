#include "framework/bignum/big_num_statics.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace Ferrule {
namespace {

constexpr std::array<std::string_view, 23> kSuffixes = {
    "",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG",
    "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};
constexpr std::string_view kBeyondSuffixes = " o_O";

// a_digits: the decimal digits of the magnitude, no sign, no leading zeros.
std::string ShortText(bool a_negative, std::string_view a_digits, std::string_view a_prefix) {
  std::string text;
  const std::size_t n = a_digits.size();
  if (n < 4) {
    text.reserve(a_prefix.size() + n + 1);
    text.append(a_prefix);
    if (a_negative) text.push_back('-');
    text.append(a_digits);
    return text;
  }
  const std::size_t head = n % 3 == 0 ? 3 : n % 3;
  const std::size_t index = (n - 1) / 3;
  const std::string_view suffix = index < kSuffixes.size() ? kSuffixes[index] : kBeyondSuffixes;
  text.reserve(a_prefix.size() + 1 + head + 3 + suffix.size());
  text.append(a_prefix);
  if (a_negative) text.push_back('-');
  text.append(a_digits.substr(0, head));
  text.push_back('.');
  text.append(a_digits.substr(head, 2));
  text.append(suffix);
  return text;
}

std::string ShortText(std::int64_t a_value, std::string_view a_prefix) {
  // The magnitude of the lowest int32 does not fit in an int32: work in 64 bits.
  const bool negative = a_value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(a_value) : static_cast<std::uint64_t>(a_value);
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
  return ShortText(negative, std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())), a_prefix);
}

}  // namespace

std::string BigNumStatics::ToUIString(const BigNum* a_bigNum, std::string_view a_prefix) {
  return a_bigNum ? ToUIString(a_bigNum->amount, a_prefix) : std::string();
}

std::string BigNumStatics::ToUIString(const mpz_class& a_num, std::string_view a_prefix) {
  if (mpz_fits_slong_p(a_num.get_mpz_t())) return ShortText(static_cast<std::int64_t>(mpz_get_si(a_num.get_mpz_t())), a_prefix);
  const bool negative = mpz_sgn(a_num.get_mpz_t()) < 0;
  // sizeinbase may count one digit too many; the written text tells the real length. Room
  // for the sign and the terminator; counters up to 126 digits need no allocation.
  const std::size_t room = mpz_sizeinbase(a_num.get_mpz_t(), 10) + 2;
  std::array<char, 128> local{};
  std::string large;
  char* buffer = local.data();
  if (room > local.size()) {
    large.resize(room);
    buffer = large.data();
  }
  mpz_get_str(buffer, 10, a_num.get_mpz_t());
  std::string_view digits(buffer);
  if (negative) digits.remove_prefix(1);
  return ShortText(negative, digits, a_prefix);
}

std::string BigNumStatics::ToUIString(std::int32_t a_integer, std::string_view a_prefix) {
  return ShortText(std::int64_t{a_integer}, a_prefix);
}

std::string BigNumStatics::ToUIString(float a_float, std::string_view a_prefix) {
  if (std::isnan(a_float)) return std::string(a_prefix) + "NaN";
  if (std::isinf(a_float)) return std::string(a_prefix) + (a_float < 0 ? "-Infinity" : "Infinity");
  const float rounded = std::nearbyint(a_float);
  // Integral, so the conversion to a big integer is exact, whatever the size.
  return ToUIString(mpz_class(static_cast<double>(rounded)), a_prefix);
}

std::string BigNumStatics::ToUIStringWithIcon(const BigNum& a_bigNum) {
  return ToUIString(a_bigNum.amount, "<sprite name=BIGNUM_" + a_bigNum.id + ">");
}

float BigNumStatics::BigIntegerRatio(const mpz_class& a_value, const mpz_class& a_maxValue) {
  if (sgn(a_maxValue) == 0 || sgn(a_value) <= 0) return 0.0f;
  if (a_value >= a_maxValue) return 1.0f;
  const mpz_class millionths = a_value * 1000000 / a_maxValue;
  return static_cast<float>(millionths.get_si()) / 1000000.0f;
}

}  // namespace Ferrule
