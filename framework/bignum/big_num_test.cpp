/*
 * Checks the scaling of amounts through a table of coefficients, then the refusal of non-finite
 * ones, the defaults and the text form. The table concentrates on the two separate roundings: the
 * coefficient's hundredfold goes to the nearest integer, the scaled amount is cut toward zero.
 */
#include "framework/bignum/big_num.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

struct CoefCase {
  const char* label;
  mpz_class amount;
  float coef;
  mpz_class expected;
};

class ApplyCoefTest : public ::testing::TestWithParam<CoefCase> {};

// Traced for 0.015f: the hundredfold 1.5 is a tie and goes to 2, so 1000 x 2 / 100 gives 20. For
// -7 and 1.5f, -1050 / 100 is cut to -10.
TEST_P(ApplyCoefTest, ScalesByTheRoundedHundredfold) {
  const CoefCase& c = GetParam();
  BigNum num("SOFT", c.amount);
  num.ApplyCoef(c.coef);
  EXPECT_EQ(num.amount, c.expected) << num.amount.get_str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyCoefTest,
    ::testing::Values(
        CoefCase{"one_leaves_it", 1234567, 1.0f, 1234567}, CoefCase{"zero", 1234567, 0.0f, 0},
        CoefCase{"one_and_a_half", 1000, 1.5f, 1500},
        CoefCase{"truncates", 7, 1.5f, 10}, CoefCase{"truncates_toward_zero", -7, 1.5f, -10},
        CoefCase{"negative_half_to_zero", -1, 0.5f, 0},
        CoefCase{"hundredfold_below_half", 1000, 0.004f, 0},
        CoefCase{"hundredfold_tie_to_even", 1000, 0.005f, 0},
        CoefCase{"hundredfold_tie_to_even_up", 1000, 0.015f, 20},
        // 2.675f is 2.67499995..., whose hundredfold rounds to 267.5f in single precision
        // and then to 268; double arithmetic would give 267.
        CoefCase{"single_precision_operands", 1000, 2.675f, 2680},
        CoefCase{"forty_digits", mpz_class("1" + std::string(40, '0')), 1.15f, mpz_class("115" + std::string(38, '0'))},
        CoefCase{"hundredfold_beyond_32_bits", 123, 3.0e7f, mpz_class("3690000000")}),
    [](const auto& a_info) { return a_info.param.label; });

// A refusal leaves the amount alone and logs one error per call, hence two for the two
// coefficients.
TEST(ApplyCoefTest, NonFiniteCoefficientIsRefused) {
  engine::LogCapture log;
  for (const float coef : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    BigNum num("SOFT", 5);
    num.ApplyCoef(coef);
    EXPECT_EQ(num.amount, 5);
  }
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(BigNumTest, DefaultsAndTextForm) {
  EXPECT_EQ(BigNum().id, "None");
  EXPECT_EQ(BigNum().amount, 0);
  EXPECT_EQ(BigNum::CopyOf(nullptr), BigNum());
  EXPECT_EQ(BigNum("SOFT", 1234567).ToString(), "1.23M");
}

}  // namespace
}  // namespace Ferrule
