/*
 * Holds the short text and the fill ratio to tables of values, each row becoming a test named by
 * its label. One table of decimal strings drives the big-integer form and, where a value fits, the
 * int and float forms as well, so the overloads cannot drift apart. Separate tables cover float
 * rounding and the ratio.
 */
#include "framework/bignum/big_num_statics.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Ferrule {
namespace {

struct TextCase {
  const char* label;
  // Kept as text because values such as PowerOfTen(69) fit no built-in integer; each test parses
  // it into an mpz_class.
  std::string value;  // decimal
  std::string text;   // with the prefix "P"
};

std::string Nines(int a_count) { return std::string(static_cast<std::size_t>(a_count), '9'); }
// The result has a_exponent + 1 digits: PowerOfTen(66) has 67 digits and suffix index 66 / 3 = 22,
// the last in the table, while PowerOfTen(69) gives index 23 and falls beyond it.
std::string PowerOfTen(int a_exponent) { return "1" + std::string(static_cast<std::size_t>(a_exponent), '0'); }

const TextCase kTextCases[] = {
    {"zero", "0", "P0"},
    {"below_thousand", "999", "P999"},
    {"negative_below_thousand", "-999", "P-999"},
    {"thousand", "1000", "P1.00K"},
    {"cut_not_rounded", "1999", "P1.99K"},
    {"two_digit_head", "12345", "P12.34K"},
    {"three_digit_head", "999999", "P999.99K"},
    {"millions", "1234567", "P1.23M"},
    {"negative_sign_after_prefix", "-123456", "P-123.45K"},
    {"int32_min", "-2147483648", "P-2.14B"},
    {"int64_max", "9223372036854775807", "P9.22AB"},
    {"beyond_64_bits", "18446744073709551616", "P18.44AB"},
    {"last_suffix_from", PowerOfTen(66), "P1.00AR"},
    {"last_suffix_to", Nines(69), "P999.99AR"},
    {"beyond_the_table", PowerOfTen(69), "P1.00 o_O"},
    {"negative_beyond_the_table", "-" + PowerOfTen(80), "P-100.00 o_O"},
};

class ShortTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortTextTest, BigIntegerForm) {
  EXPECT_EQ(BigNumStatics::ToUIString(mpz_class(GetParam().value), "P"), GetParam().text);
}

TEST_P(ShortTextTest, IntAndFloatFormsAgreeWithinTheirRange) {
  const mpz_class value(GetParam().value);
  // Outside the int range get_si and the cast would cut the value down, and the test would compare
  // the text of another number.
  if (value.fits_sint_p()) {
    EXPECT_EQ(BigNumStatics::ToUIString(static_cast<std::int32_t>(value.get_si()), "P"), GetParam().text);
  }
  // Exactly representable values only, so that the float form sees the same number.
  if (abs(value) < (1 << 24)) {
    EXPECT_EQ(BigNumStatics::ToUIString(static_cast<float>(value.get_si()), "P"), GetParam().text);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, ShortTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& a_info) { return a_info.param.label; });

struct FloatCase {
  const char* label;
  float value;
  std::string text;
};

class FloatShortTextTest : public ::testing::TestWithParam<FloatCase> {};

// Ties go to the even neighbour before the text is cut: 999.5 becomes 1000 and so gains a suffix,
// while -1234.5 becomes -1234.
TEST_P(FloatShortTextTest, RoundsHalfToEvenFirst) {
  EXPECT_EQ(BigNumStatics::ToUIString(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatShortTextTest,
    ::testing::Values(FloatCase{"half_down_to_even", 2.5f, "2"}, FloatCase{"half_up_to_even", 3.5f, "4"},
                      FloatCase{"rounds_into_thousands", 999.5f, "1.00K"},
                      FloatCase{"negative_half", -1234.5f, "-1.23K"},
                      FloatCase{"beyond_32_bits", 3.0e9f, "3.00B"},
                      FloatCase{"far_beyond_32_bits", 1.0e30f, "1.00AF"},
                      FloatCase{"nan", std::numeric_limits<float>::quiet_NaN(), "NaN"},
                      FloatCase{"negative_infinity", -std::numeric_limits<float>::infinity(), "-Infinity"}),
    [](const auto& a_info) { return a_info.param.label; });

TEST(BigNumStaticsTest, NumberFormsAndIcon) {
  // The cast selects the pointer overload. A missing number gives an empty text, without even the
  // prefix.
  EXPECT_EQ(BigNumStatics::ToUIString(static_cast<const BigNum*>(nullptr), "P"), "");
  const BigNum soft("SOFT", 1234);
  EXPECT_EQ(BigNumStatics::ToUIString(&soft), "1.23K");
  EXPECT_EQ(BigNumStatics::ToUIStringWithIcon(soft), "<sprite name=BIGNUM_SOFT>1.23K");
}

struct RatioCase {
  const char* label;
  std::string value;
  std::string maxValue;
  float ratio;
};

class BigIntegerRatioTest : public ::testing::TestWithParam<RatioCase> {};

// Exact float comparison works because the expected values are written as the same division by
// 1000000.0f. Forty nines against 10^40 give 999999 whole millionths, so an almost full value
// stays below 1; 1 against 10^7 gives 0.
TEST_P(BigIntegerRatioTest, FillsInMillionthsNeverRoundingUp) {
  const RatioCase& c = GetParam();
  EXPECT_EQ(BigNumStatics::BigIntegerRatio(mpz_class(c.value), mpz_class(c.maxValue)), c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BigIntegerRatioTest,
    ::testing::Values(RatioCase{"third", "1", "3", 333333.0f / 1000000.0f}, RatioCase{"zero_max", "5", "0", 0.0f},
                      RatioCase{"above_max", "7", "5", 1.0f}, RatioCase{"at_max", "5", "5", 1.0f},
                      RatioCase{"zero_value", "0", "5", 0.0f}, RatioCase{"negative_value", "-1", "5", 0.0f},
                      RatioCase{"just_below_max", Nines(40), PowerOfTen(40), 999999.0f / 1000000.0f},
                      RatioCase{"below_a_millionth", "1", PowerOfTen(7), 0.0f}),
    [](const auto& a_info) { return a_info.param.label; });

}  // namespace
}  // namespace Ferrule
