/*
 * Checks BigDouble in three ways. Tables of worked cases cover construction, arithmetic, powers,
 * ordering, texts and conversion to integers, and the numeric ones pass through ExpectNear, which
 * forgives a small error in the mantissa but none in the exponent. A random test compares
 * CompareTo with the order of long double values. The last test repeats the operators' formulas in
 * plain form and demands equality without tolerance, so a faster path in the header may not change
 * a single result. The random engines have fixed seeds.
 */
#include "game/core/bigdouble/big_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/engine/log/log.h"

namespace game {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so a table can name it as the expected mantissa only because
// ExpectNear tests for it separately.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A number built from its fields, with no normalisation.
BigDouble Raw(double a_mantissa, std::int64_t a_exponent) {
  // The fields are assigned after default construction because the two-argument constructor
  // normalises: BigDouble(25.0, 3) would become (2.5, 4).
  BigDouble number;
  number.mantissa = a_mantissa;
  number.exponent = a_exponent;
  return number;
}

std::string Describe(const BigDouble& a_number) {
  return "(" + std::to_string(a_number.mantissa) + ", " + std::to_string(a_number.exponent) + ")";
}

// Mantissas agree to a few units in the last place; exponents exactly.
void ExpectNear(const BigDouble& a_actual, double a_mantissa, std::int64_t a_exponent, const std::string& a_what) {
  // The exact exponent makes the check strict at a decade's edge: 9.99999999999999e2 in place of
  // 1.0e3 fails here, although the values are almost equal.
  EXPECT_EQ(a_actual.exponent, a_exponent) << a_what << " gave " << Describe(a_actual);
  // The special values come before the general case: no equality or distance test accepts a NaN,
  // and the distance between two infinities is itself NaN.
  if (std::isnan(a_mantissa)) {
    EXPECT_TRUE(std::isnan(a_actual.mantissa)) << a_what << " gave " << Describe(a_actual);
  } else if (std::isinf(a_mantissa) || a_mantissa == 0.0) {
    EXPECT_EQ(a_actual.mantissa, a_mantissa) << a_what << " gave " << Describe(a_actual);
    // Equality treats -0.0 and 0.0 as the same, so the sign bit is tested separately. For the same
    // reason a row that expects minus infinity cannot pass here.
    EXPECT_FALSE(std::signbit(a_actual.mantissa)) << a_what << " gave a negative zero or infinity";
  } else {
    // The tolerance is relative: an expected mantissa of 5.0 allows a difference of 5e-14.
    EXPECT_NEAR(a_actual.mantissa, a_mantissa, std::fabs(a_mantissa) * 1e-14) << a_what << " gave " << Describe(a_actual);
  }
}

TEST(BigDoubleTest, ConstructorsGiveMantissaAndExponent) {
  struct Case {
    const char* what;
    BigDouble number;
    double mantissa;
    std::int64_t exponent;
  };
  // The numbers are built while the table is initialised, so the loop below only compares. In the
  // saturating rows the mantissa still moves by a decade while the exponent stays put: 50 / 10
  // gives 5.0 and max + 1 stays max; 0.5 / 0.1 gives 5.0 and min - 1 stays min. A zero mantissa
  // discards its exponent, so (0, 7) has to become (0, 0).
  const Case cases[] = {
      {"from 0", BigDouble(0.0), 0.0, 0},
      {"from -0", BigDouble(-0.0), 0.0, 0},
      {"from 1234.5", BigDouble(1234.5), 1.2345, 3},
      {"from 0.05", BigDouble(0.05), 5.0, -2},
      {"from -250", BigDouble(-250.0), -2.5, 2},
      {"from 1e300", BigDouble(1e300), 1.0, 300},
      {"from infinity", BigDouble(kInf), kInf, 0},
      {"from NaN", BigDouble(kNaN), kNaN, 0},
      {"(0, 7)", BigDouble(0.0, 7), 0.0, 0},
      {"(-0, 7)", BigDouble(-0.0, 7), 0.0, 0},
      {"(12345, 0)", BigDouble(12345.0, 0), 1.2345, 4},
      {"(0.05, 3)", BigDouble(0.05, 3), 5.0, 1},
      {"(-0.5, -3)", BigDouble(-0.5, -3), -5.0, -4},
      {"(50, max) saturates", BigDouble(50.0, kMax), 5.0, kMax},
      {"(0.5, min) saturates", BigDouble(0.5, kMin), 5.0, kMin},
      {"(infinity, 12) drops the exponent", BigDouble(kInf, 12), kInf, 0},
  };
  for (const Case& c : cases) ExpectNear(c.number, c.mantissa, c.exponent, c.what);
}

TEST(BigDoubleTest, ArithmeticGivesNormalisedResults) {
  struct Case {
    const char* what;
    BigDouble result;
    double mantissa;
    std::int64_t exponent;
  };
  // The swapped pair (5,2) and (5,1) takes both choices of the higher operand: 5 * 0.1 + 5 = 5.5
  // with exponent 2. In (1,0)-(1,-3) the sum 0.999 drops a decade and becomes (9.99, -1). For
  // (1,max)+(1,min) the exponent difference itself saturates, and its power of ten is 0, so the
  // larger operand survives alone. (-5,3)*(0,0) multiplies to -0.0, which normalisation must turn
  // into plain zero.
  const Case cases[] = {
      {"(9,0)+(1,0)", BigDouble(9, 0) + BigDouble(1, 0), 1.0, 1},
      {"(5,2)+(5,1)", BigDouble(5, 2) + BigDouble(5, 1), 5.5, 2},
      {"(5,1)+(5,2)", BigDouble(5, 1) + BigDouble(5, 2), 5.5, 2},
      {"(1,100)+(1,0) loses the small one", BigDouble(1, 100) + BigDouble(1, 0), 1.0, 100},
      {"(2,0)+(-5,0)", BigDouble(2, 0) + BigDouble(-5, 0), -3.0, 0},
      {"(5,2)-(5,2)", BigDouble(5, 2) - BigDouble(5, 2), 0.0, 0},
      {"(1,0)-(1,-3)", BigDouble(1, 0) - BigDouble(1, -3), 9.99, -1},
      {"(1,0)-(0,0)", BigDouble(1, 0) - BigDouble(), 1.0, 0},
      {"(0,0)-(3,4)", BigDouble() - BigDouble(3, 4), -3.0, 4},
      {"(2,3)*(5,4)", BigDouble(2, 3) * BigDouble(5, 4), 1.0, 8},
      {"(-2,3)*(3,-4)", BigDouble(-2, 3) * BigDouble(3, -4), -6.0, -1},
      {"(0,0)*(5,3)", BigDouble() * BigDouble(5, 3), 0.0, 0},
      {"(-5,3)*(0,0) is a positive zero", BigDouble(-5, 3) * BigDouble(), 0.0, 0},
      {"(1,8)/(4,2)", BigDouble(1, 8) / BigDouble(4, 2), 2.5, 5},
      {"(1,0)/(3,0)", BigDouble(1, 0) / BigDouble(3, 0), 3.3333333333333335, -1},
      {"(1,0)/(0,0)", BigDouble(1, 0) / BigDouble(), kInf, 0},
      {"(0,0)/(0,0)", BigDouble() / BigDouble(), kNaN, 0},
      // Exponents at the ends of their range saturate instead of overflowing.
      {"(5,max)*(5,max)", BigDouble(5, kMax) * BigDouble(5, kMax), 2.5, kMax},
      {"(1,min)*(1,-1)", BigDouble(1, kMin) * BigDouble(1, -1), 1.0, kMin},
      {"(1,max)/(1,min)", BigDouble(1, kMax) / BigDouble(1, kMin), 1.0, kMax},
      {"(1,min)/(1,max)", BigDouble(1, kMin) / BigDouble(1, kMax), 1.0, kMin},
      {"(1,max)+(1,min)", BigDouble(1, kMax) + BigDouble(1, kMin), 1.0, kMax},
      {"(1,min)+(1,max)", BigDouble(1, kMin) + BigDouble(1, kMax), 1.0, kMax},
  };
  for (const Case& c : cases) ExpectNear(c.result, c.mantissa, c.exponent, c.what);
}

TEST(BigDoubleTest, AddingZeroReturnsTheOtherOperandUnchanged) {
  // 25 lies outside the normal range on purpose. If addition normalised its result here, it would
  // return (2.5, 4), which the field-by-field equality tells apart from (25, 3).
  const BigDouble unnormalised = Raw(25.0, 3);
  EXPECT_EQ(BigDouble() + unnormalised, unnormalised);
  EXPECT_EQ(unnormalised + BigDouble(), unnormalised);
}

TEST(BigDoubleTest, PowerGoldenValues) {
  struct Case {
    const char* what;
    BigDouble value;
    double power;
    double mantissa;
    std::int64_t exponent;
  };
  // A power is split at the floor of its logarithm. 2^10 has the logarithm 3.0103, so the exponent
  // is 3 and the mantissa 10^0.0103 = 1.024. (5,-2)^3 has (0.69897 - 2) * 3 = -3.90309, whose
  // floor is -4, leaving 10^0.09691 = 1.25. For (1,max)^2 the logarithm is about 1.8e19, more than
  // a 64-bit exponent can hold, so the result is infinite.
  const Case cases[] = {
      {"2^10", BigDouble(2, 0), 10, 1.024, 3},
      {"2^0", BigDouble(2, 0), 0, 1.0, 0},
      {"2^-1", BigDouble(2, 0), -1, 5.0, -1},
      {"1.15^100", BigDouble(1.15), 100, 1.1743134507002793, 6},
      {"(1,100)^0.5", BigDouble(1, 100), 0.5, 1.0, 50},
      {"(5,-2)^3", BigDouble(5, -2), 3, 1.25, -4},
      {"(-2,0)^3", BigDouble(-2, 0), 3, -8.0, 0},
      {"(-2,0)^2", BigDouble(-2, 0), 2, 4.0, 0},
      {"(-2,0)^0.5", BigDouble(-2, 0), 0.5, kNaN, 0},
      {"0^2", BigDouble(), 2, 0.0, 0},
      {"0^0", BigDouble(), 0, 1.0, 0},
      {"0^-1", BigDouble(), -1, kInf, 0},
      {"0^NaN", BigDouble(), kNaN, kNaN, 0},
      {"(3,0)^NaN", BigDouble(3, 0), kNaN, kNaN, 0},
      {"infinity^2", BigDouble(kInf), 2, kInf, 0},
      {"infinity^-2", BigDouble(kInf), -2, 0.0, 0},
      {"NaN^2", BigDouble(kNaN), 2, kNaN, 0},
      // Logarithms beyond the exponent's range.
      {"2^1e30", BigDouble(2, 0), 1e30, kInf, 0},
      {"2^-1e30", BigDouble(2, 0), -1e30, 0.0, 0},
      {"2^infinity", BigDouble(2, 0), kInf, kInf, 0},
      {"(1,max)^2", BigDouble(1, kMax), 2, kInf, 0},
  };
  for (const Case& c : cases) ExpectNear(BigDouble::Pow(c.value, c.power), c.mantissa, c.exponent, c.what);

  // A large logarithm leaves fewer digits to the mantissa: 1.1^2600 is 4.17812483109...e107.
  const BigDouble large = BigDouble::Pow(BigDouble(1.1), 2600);
  // 2600 * log10(1.1) is about 107.621. The three digits before the point use up precision that
  // the fraction, and so the mantissa, then lacks; hence the tolerance of 1e-10 instead of
  // ExpectNear's.
  EXPECT_EQ(large.exponent, 107);
  EXPECT_NEAR(large.mantissa, 4.178124831094, 1e-10);
}

TEST(BigDoubleTest, CompareToOrdersZeroNegativeAndPositiveNumbers) {
  struct Case {
    const char* what;
    BigDouble a;
    BigDouble b;
    int expected;
  };
  // Comparing exponents first works for two positive numbers only. Zero has exponent 0 and would
  // land above 0.05, whose exponent is -2, and -5e3 has the larger exponent but is the smaller
  // number. Such pairs must leave the fast path of CompareTo. NaN equals NaN here, unlike in
  // double comparison, so that the order stays complete.
  const Case cases[] = {
      {"(1,3) vs (9.9,2)", BigDouble(1, 3), BigDouble(9.9, 2), 1},
      {"(2,5) vs (3,5)", BigDouble(2, 5), BigDouble(3, 5), -1},
      {"(2,5) vs (2,5)", BigDouble(2, 5), BigDouble(2, 5), 0},
      {"0 vs 0.05", BigDouble(), BigDouble(0.05), -1},
      {"0 vs 0", BigDouble(), BigDouble(), 0},
      {"-0.05 vs 0", BigDouble(-0.05), BigDouble(), -1},
      {"-5e3 vs -2e1", BigDouble(-5, 3), BigDouble(-2, 1), -1},
      {"-2 vs -3", BigDouble(-2, 0), BigDouble(-3, 0), 1},
      {"-1e-5 vs 1e-9", BigDouble(-1, -5), BigDouble(1, -9), -1},
      {"-9e100 vs 1e-100", BigDouble(-9, 100), BigDouble(1, -100), -1},
      {"infinity vs (9,100)", BigDouble(kInf), BigDouble(9, 100), 1},
      {"-infinity vs (-9,100)", BigDouble(-kInf), BigDouble(-9, 100), -1},
      {"infinity vs infinity", BigDouble(kInf), BigDouble(kInf), 0},
      {"NaN vs -infinity", BigDouble(kNaN), BigDouble(-kInf), -1},
      {"NaN vs NaN", BigDouble(kNaN), BigDouble(kNaN), 0},
  };
  for (const Case& c : cases) {
    // This asks for exactly -1, 0 or 1, which is stricter than the sign that the header promises.
    EXPECT_EQ(c.a.CompareTo(c.b), c.expected) << c.what;
    EXPECT_EQ(c.b.CompareTo(c.a), -c.expected) << c.what << ", reversed";
    EXPECT_EQ(c.a < c.b, c.expected < 0) << c.what;
    EXPECT_EQ(c.a > c.b, c.expected > 0) << c.what;
  }
}

// Normalised numbers of every sign order like the values they stand for.
TEST(BigDoubleTest, CompareToAgreesWithTheValues) {
  std::mt19937_64 random(777);
  std::uniform_real_distribution<double> mantissas(1.0, 10.0);
  std::uniform_int_distribution<int> exponents(-30, 30);
  std::uniform_int_distribution<int> kinds(0, 5);
  auto pick = [&] {
    // One pick in six is zero, two are negative and three positive.
    const int kind = kinds(random);
    if (kind == 0) return BigDouble();
    const double m = mantissas(random);
    return BigDouble(kind <= 2 ? -m : m, exponents(random));
  };
  for (int i = 0; i < 20000; ++i) {
    const BigDouble a = pick();
    // Equal exponents and equal numbers come up often enough this way.
    const BigDouble b = i % 5 == 0 ? a : (i % 5 == 1 ? BigDouble(pick().mantissa, a.exponent) : pick());
    // Exponents from -30 to 30 keep the values far inside the range of long double, so nothing
    // overflows or vanishes to zero.
    const long double valueA = static_cast<long double>(a.mantissa) * std::pow(10.0L, static_cast<long double>(a.exponent));
    const long double valueB = static_cast<long double>(b.mantissa) * std::pow(10.0L, static_cast<long double>(b.exponent));
    const int expected = (valueA > valueB) - (valueA < valueB);
    ASSERT_EQ(a.CompareTo(b), expected) << Describe(a) << " vs " << Describe(b);
  }
}

TEST(BigDoubleTest, TextsUseAPointAndRoundTiesAwayFromZero) {
  struct Case {
    BigDouble number;
    const char* text;
    const char* engineering;
  };
  // 1.0625 and 1.125 are exact in binary and therefore true ties, at three and at two decimals;
  // rounding to even would give 1.062 and 1.12. 1.0004999 must be rounded once: going through
  // 1.0005 would end at 1.001. 9.9996 shows that a mantissa rounded up to 10.000 is printed as it
  // is, without a carry into the exponent.
  const Case cases[] = {
      {BigDouble(1.5, 3), "1.500e3", "1.50e3"},
      {BigDouble(5, -2), "5.000e-2", "5.00e-2"},
      {BigDouble(-2.5, 2), "-2.500e2", "-2.50e2"},
      {BigDouble(), "0.000e0", "0.00e0"},
      {BigDouble(1.0625, 0), "1.063e0", "1.06e0"},
      {BigDouble(-1.0625, 0), "-1.063e0", "-1.06e0"},
      {BigDouble(1.125, 7), "1.125e7", "1.13e7"},
      {BigDouble(1.0004999, 0), "1.000e0", "1.00e0"},
      {BigDouble(9.9996, 0), "10.000e0", "10.00e0"},
      {BigDouble(1, kMin), "1.000e-9223372036854775808", "1.00e-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.number.ToString(), c.text);
    EXPECT_EQ(c.number.ToEngineering(), c.engineering);
  }
}

TEST(BigDoubleTest, ToBigIntegerGoldenValues) {
  struct Case {
    const char* what;
    BigDouble number;
    const char* expected;
  };
  // Two rows lie on either side of the snap. 7.9999999 is 1e-7 short of 8, far more than 8 *
  // 1e-14, and truncates to 7; 7.99999999999999 is only about 1e-14 short and becomes 8. In the
  // row with exponent 20 the seventeenth digit, 7, is cut off and not rounded, and five zeros
  // follow the sixteen digits kept.
  const Case cases[] = {
      {"(1.5,3)", BigDouble(1.5, 3), "1500"},
      {"(1.2345678,2) truncates", BigDouble(1.2345678, 2), "123"},
      {"(7.9999999,0) truncates", BigDouble(7.9999999, 0), "7"},
      {"(9.99,-1) truncates to 0", BigDouble(9.99, -1), "0"},
      {"(-1.5,0) truncates toward zero", BigDouble(-1.5, 0), "-1"},
      {"(-2,0)", BigDouble(-2, 0), "-2"},
      {"(1,-400)", BigDouble(1, -400), "0"},
      {"(1,min)", BigDouble(1, kMin), "0"},
      {"zero", BigDouble(), "0"},
      {"infinity", BigDouble(kInf), "0"},
      {"NaN", BigDouble(kNaN), "0"},
      // Whole numbers that the double arithmetic leaves a hair short.
      {"2^3", BigDouble::Pow(BigDouble(2.0), 3), "8"},
      {"3^5", BigDouble::Pow(BigDouble(3.0), 5), "243"},
      {"(-2)^3", BigDouble::Pow(BigDouble(-2.0), 3), "-8"},
      {"14^12", BigDouble::Pow(BigDouble(14.0), 12), "56693912375296"},
      {"from 1988", BigDouble(1988.0), "1988"},
      {"(7.99999999999999,0)", BigDouble(7.99999999999999, 0), "8"},
      {"(-7.99999999999999,0)", BigDouble(-7.99999999999999, 0), "-8"},
      // Exponents of 15 and more keep sixteen digits and append zeros.
      {"(1,15)", BigDouble(1, 15), "1000000000000000"},
      {"(1.5,20)", BigDouble(1.5, 20), "150000000000000000000"},
      {"(-1.5,20)", BigDouble(-1.5, 20), "-150000000000000000000"},
      {"(1.2345678901234567,20)", BigDouble(1.2345678901234567, 20), "123456789012345600000"},
      {"(1,40)", BigDouble(1, 40), "10000000000000000000000000000000000000000"},
  };
  // The expected values are texts because 10^40 fits no built-in integer type.
  for (const Case& c : cases) EXPECT_EQ(c.number.ToBigInteger(), mpz_class(c.expected)) << c.what;
}

TEST(BigDoubleTest, ToBigIntegerRefusesNumbersTooLongToHold) {
  engine::LogCapture log;
  // A number with exponent e has e + 1 digits before the point, so the exponent 1000000 is the
  // first one refused.
  EXPECT_EQ(BigDouble(1, BigDouble::kMaxIntegerDigits).ToBigInteger(), 0);
  EXPECT_EQ(BigDouble(-1, kMax).ToBigInteger(), 0);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.Contains("BigDouble 1.000e1000000 is too large to convert to an integer"));

  mpz_class largest;
  // 10^999999 has exactly 1000000 digits and must still convert.
  mpz_ui_pow_ui(largest.get_mpz_t(), 10, BigDouble::kMaxIntegerDigits - 1);
  EXPECT_EQ(BigDouble(1, BigDouble::kMaxIntegerDigits - 1).ToBigInteger(), largest);
}

// The formulas written out literally, one logarithm and one power of ten per step. The
// operators must give the same bits.
BigDouble LiteralNormalised(double a_mantissa, std::int64_t a_exponent) {
  // Zero leaves first: its logarithm is minus infinity, which cannot be cast to an integer.
  if (a_mantissa == 0.0) return BigDouble();
  const auto k = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(a_mantissa))));
  double m = a_mantissa / std::pow(10.0, static_cast<double>(k));
  // Plain addition is enough because the tests pass only small exponents; nothing saturates here.
  std::int64_t e = a_exponent + k;
  // The logarithm is rounded, so beside a power of ten its floor can be one off. This step moves
  // the mantissa back by one decade.
  if (std::fabs(m) >= 10.0) {
    m /= 10.0;
    ++e;
  } else if (std::fabs(m) < 1.0) {
    m *= 10.0;
    --e;
  }
  // Raw keeps the expected value independent: the normalising constructor would run the very code
  // under test.
  return Raw(m, e);
}

BigDouble LiteralSum(const BigDouble& a_a, const BigDouble& a_b) {
  if (a_a.mantissa == 0.0) return a_b;
  if (a_b.mantissa == 0.0) return a_a;
  // Equal exponents fall through to the second formula, which scales a by 10^0, the same choice
  // that operator+ makes.
  if (a_a.exponent > a_b.exponent) {
    return LiteralNormalised(a_b.mantissa * std::pow(10.0, static_cast<double>(a_b.exponent - a_a.exponent)) + a_a.mantissa,
                             a_a.exponent);
  }
  return LiteralNormalised(a_a.mantissa * std::pow(10.0, static_cast<double>(a_a.exponent - a_b.exponent)) + a_b.mantissa,
                           a_b.exponent);
}

TEST(BigDoubleTest, OperatorsMatchTheLiteralFormulasBitForBit) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> mantissas(1.0, 10.0);
  std::uniform_int_distribution<int> exponents(-40, 40);
  std::uniform_int_distribution<int> signs(0, 3);
  // Values near the edges of a decade, where the logarithm alone decides the exponent.
  const double edges[] = {1.0, std::nextafter(1.0, 2.0), std::nextafter(10.0, 0.0), 9.9999999999995, 1.0000000000005,
                          std::nextafter(1.0, 0.0) * 10.0, 5.0, 2.0};
  // Every seventh index takes an edge value, working through the eight in turn. One sign in four
  // is negative. No mantissa is zero, so the quotients below are finite.
  auto pick = [&](int a_i) {
    const double m = a_i % 7 == 0 ? edges[(a_i / 7) % 8] : mantissas(random);
    return Raw(signs(random) == 0 ? -m : m, exponents(random));
  };
  for (int i = 0; i < 20000; ++i) {
    const BigDouble a = pick(i);
    // The offset of 3 means that a and b never take an edge value in the same round; each edge
    // meets a random partner.
    const BigDouble b = pick(i + 3);
    const BigDouble expectedSum = LiteralSum(a, b);
    // operator- builds the negated operand with the normalising constructor, so the literal form
    // normalises it as well before adding.
    const BigDouble expectedDifference = LiteralSum(a, LiteralNormalised(-b.mantissa, b.exponent));
    const BigDouble expectedProduct = LiteralNormalised(a.mantissa * b.mantissa, a.exponent + b.exponent);
    const BigDouble expectedQuotient = LiteralNormalised(a.mantissa / b.mantissa, a.exponent - b.exponent);
    ASSERT_EQ(a + b, expectedSum) << Describe(a) << " + " << Describe(b);
    ASSERT_EQ(a - b, expectedDifference) << Describe(a) << " - " << Describe(b);
    ASSERT_EQ(a * b, expectedProduct) << Describe(a) << " * " << Describe(b);
    ASSERT_EQ(a / b, expectedQuotient) << Describe(a) << " / " << Describe(b);

    // The literal power formula takes the logarithm of the mantissa, which must therefore be
    // positive.
    const BigDouble base = Raw(std::fabs(a.mantissa), a.exponent);
    // Even rounds use whole powers and odd rounds fractional ones: i = 301 gives 1.37.
    const double power = static_cast<double>(i % 300) + (i % 2 == 0 ? 0.0 : 0.37);
    const double logarithm = (std::log10(base.mantissa) + static_cast<double>(base.exponent)) * power;
    // Only the fraction is raised to a power of ten. The whole logarithm can reach the thousands,
    // and 10 to that power would overflow a double.
    const double whole = std::floor(logarithm);
    ASSERT_EQ(BigDouble::Pow(base, power),
              LiteralNormalised(std::pow(10.0, logarithm - whole), static_cast<std::int64_t>(whole)))
        << Describe(base) << " ^ " << power;

    const double value = a.mantissa * std::pow(10.0, static_cast<double>(a.exponent));
    const auto k = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(value))));
    // The expected value comes from Raw and not from LiteralNormalised, because the constructor
    // from a double makes no correction and its mantissa may lie just outside [1, 10).
    ASSERT_EQ(BigDouble(value), Raw(value / std::pow(10.0, static_cast<double>(k)), k)) << value;
  }
}

}  // namespace
}  // namespace game
