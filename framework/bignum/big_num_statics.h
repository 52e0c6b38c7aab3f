#pragma once
// BigNumStatics: the short text of big numbers, ints and floats shown on every counter and
// price, and the fill ratio of a big value against its maximum.
//
// Short text: below 1000 in magnitude, the prefix and the plain digits ("-999"). From 1000
// on, with n the digit count of the magnitude: the prefix, a minus sign when negative, the
// first n mod 3 digits (3 when n is a multiple of 3), ".", the next two digits cut off
// (never rounded), and the suffix of index (n - 1) / 3: K, M, B, T, AA ... AR, or " o_O"
// from 70 digits on. 1234567 gives "1.23M".

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/bignum/big_num.h"

namespace Ferrule {

struct BigNumStatics {
  // The empty string when there is no number.
  static std::string ToUIString(const BigNum* a_bigNum, std::string_view a_prefix = {});
  static std::string ToUIString(const mpz_class& a_num, std::string_view a_prefix = {});
  static std::string ToUIString(std::int32_t a_integer, std::string_view a_prefix = {});
  // Rounded to the nearest integer, ties to even, first. Values beyond the 32-bit range
  // keep their full size; NaN and infinities read "NaN", "Infinity" and "-Infinity".
  static std::string ToUIString(float a_float, std::string_view a_prefix = {});
  // With the inline icon tag "<sprite name=BIGNUM_" + id + ">" as the prefix.
  static std::string ToUIStringWithIcon(const BigNum& a_bigNum);

  // value / maxValue in 0 to 1 with a resolution of one millionth, never rounded up: 0 for
  // a zero maxValue or a value of 0 or less, 1 once value reaches maxValue.
  static float BigIntegerRatio(const mpz_class& a_value, const mpz_class& a_maxValue);
};

}  // namespace Ferrule
