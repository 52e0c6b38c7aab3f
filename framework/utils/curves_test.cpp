/*
 * Checks the curves against worked values: roots from a table of cases, a round trip from x to
 * value and back, plain evaluation, and the JSON conversion in both directions.
 */
#include "framework/utils/curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

namespace Ferrule {
namespace {

struct RootCase {
  QuadraticFunction curve;
  float value;
  float root;
  const char* why;
};

TEST(QuadraticFunctionTest, PositiveRootFor) {
  // In the first row the discriminant is 4 + 32 = 36, so the root is (6 - 2) ÷ 2 = 2.
  const RootCase cases[] = {
      {{1, 2, 3}, 11, 2, "the plain case"},
      {{-1, 0, 4}, 0, 2, "the first candidate is negative, the second is taken"},
      {{1, -4, 4}, 0, 2, "a zero discriminant touches the vertex"},
      {{0, 0, 5}, 7, 7, "a flat curve gives the value itself"},
      {{0, 2, 1}, 5, 2, "a straight line"},
      {{1, 0, 1}, 0, 0, "never reached: the vertex"},
      {{1, 2, 3}, 1, -1, "never reached: the vertex, even when negative"},
      {{-2, 8, 0}, 100, 2, "a downward curve that never reaches: its top"},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.why);
    const float root = c.curve.GetPositiveRootFor(c.value);
    EXPECT_FALSE(std::isnan(root));
    EXPECT_FLOAT_EQ(root, c.root);
  }
}

TEST(QuadraticFunctionTest, RootInvertsTheCurve) {
  const QuadraticFunction curve{0.5f, 3.0f, 10.0f};
  // Negative inputs would not all survive the trip: x = -1 has the value 7.5, for which both roots
  // are negative and the second candidate, -5, comes back.
  for (const float x : {0.0f, 1.0f, 7.5f, 40.0f}) {
    EXPECT_NEAR(curve.GetPositiveRootFor(curve.Value(x)), x, 1e-3f) << x;
  }
}

TEST(CurveTest, Values) {
  EXPECT_FLOAT_EQ((QuadraticFunction{1, 2, 3}).Value(2), 11);
  EXPECT_FLOAT_EQ((QuadraticFunction{}).Value(123), 0);
  EXPECT_FLOAT_EQ((CubicFunction{1, 2, 3, 4}).Value(2), 26);
  EXPECT_FLOAT_EQ((CubicFunction{1, 0, 0, 0}).Value(-3), -27);
}

TEST(CurveTest, ConfigurationJsonWithMissingCoefficients) {
  const auto quadratic = nlohmann::json::parse(R"({"a": 1.5, "c": -2})").get<QuadraticFunction>();
  EXPECT_EQ(quadratic, (QuadraticFunction{1.5f, 0.0f, -2.0f}));
  const CubicFunction cubic{1, 2, 3, 4};
  // Writing and reading back must keep all four coefficients, d included; the defaulted comparison
  // checks each of them exactly.
  EXPECT_EQ(nlohmann::json(cubic).get<CubicFunction>(), cubic);
}

}  // namespace
}  // namespace Ferrule
