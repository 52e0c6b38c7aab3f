/*
 * Checks the modifier helpers on plain values, with no scene or attribute set. Combination,
 * reversal and conversion each have a case table run through a parameterised test, and the edge
 * cases that do not fit a table stand alone. LogCapture objects are created before the calls under
 * test, so that expected errors, and their absence, can be checked.
 */
#include "framework/attributes/attribute_modifiers_statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using F = EPayloadFlags;
using T = EModifierType;
using S = AttributeModifiersStatics;

// Both defaults matter to the tables: two modifiers built without an attribute share id 1 and can
// be combined.
AttributeModifier Mf(T a_type, float a_value, F a_flags = F::NONE, std::int32_t a_attribute = 1) {
  return AttributeModifier{a_attribute, a_type, a_value, a_flags};
}

TEST(AttributeModifiersStaticsTest, ValidityAndFlags) {
  EXPECT_FALSE(S::IsValid(Mf(T::NONE, 1)));
  EXPECT_FALSE(S::IsValid(Mf(T::ADD, 1, F::NONE, -1)));
  // Attribute 0 counts as valid for a modifier; only -1 is ruled out.
  EXPECT_TRUE(S::IsValid(Mf(T::ADD, 1, F::NONE, 0)));
  EXPECT_FALSE(S::IsValid(BigAttributeModifier{}));

  const AttributeModifier mf = Mf(T::ADD, 1, F::CLAMP | F::ROUND | F::FIRE);
  EXPECT_TRUE(S::ClampAttribute(mf));
  EXPECT_TRUE(S::RoundToInt(mf));
  EXPECT_FALSE(S::Crit(mf));
  EXPECT_FALSE(S::Overflow(mf));
  // The flag tests are templates, so the same calls are repeated on the big form.
  const BigAttributeModifier big{1, T::ADD, 1, 1, F::CRIT | F::OVERFLOW};
  EXPECT_TRUE(S::Crit(big));
  EXPECT_TRUE(S::Overflow(big));
  EXPECT_FALSE(S::ClampAttribute(big));
}

// One row of the table. The label becomes part of the test name, so it must be unique and made of
// letters, digits and underscores.
struct CombineCase {
  const char* label;
  AttributeModifier one;
  AttributeModifier two;
  AttributeModifier result;
  bool logged;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, AddsOrMultipliesKeepingTheFirstType) {
  const CombineCase& c = GetParam();
  engine::LogCapture log;
  EXPECT_EQ(S::Combine(c.one, c.two), c.result);
  // Compares in both directions: the SET case must log the sentence, and the other cases, failed
  // ones included, must not.
  EXPECT_EQ(log.Contains("Don't allow to combine SET type Attribute Modifiers!"), c.logged);
}

// The factors and sums are exact in binary floating point, so comparing whole modifiers with == is
// sound. The invalid, foreign and SET rows expect the all-zero modifier, with attribute 0 and not
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineTest,
    ::testing::Values(
        CombineCase{"add_add", Mf(T::ADD, 2), Mf(T::ADD, 3), Mf(T::ADD, 5), false},
        CombineCase{"add_multiply", Mf(T::ADD, 2), Mf(T::MULTIPLY, 3), Mf(T::ADD, 6), false},
        CombineCase{"multiply_add", Mf(T::MULTIPLY, 2), Mf(T::ADD, 3), Mf(T::MULTIPLY, 6), false},
        CombineCase{"multiply_multiply", Mf(T::MULTIPLY, 1.5f), Mf(T::MULTIPLY, 4), Mf(T::MULTIPLY, 6), false},
        CombineCase{"flags_joined", Mf(T::ADD, 1, F::CLAMP), Mf(T::ADD, 1, F::CRIT), Mf(T::ADD, 2, F::CLAMP | F::CRIT), false},
        CombineCase{"other_attribute", Mf(T::ADD, 2), Mf(T::ADD, 3, F::NONE, 2), AttributeModifier{}, false},
        CombineCase{"invalid", Mf(T::NONE, 2), Mf(T::ADD, 3), AttributeModifier{}, false},
        CombineCase{"set", Mf(T::ADD, 2), Mf(T::SET, 3), AttributeModifier{}, true}),
    [](const auto& a_info) { return a_info.param.label; });

TEST(CombineTest, CombinedFoldsAndStaysZeroOnceBroken) {
  EXPECT_EQ(S::Combined(Mf(T::ADD, 1), {Mf(T::ADD, 2), Mf(T::ADD, 3)}), Mf(T::ADD, 6));
  // The modifier for attribute 9 breaks the fold in the middle; the valid ADD 3 after it must not
  // start a new sum.
  EXPECT_EQ(S::Combined(Mf(T::ADD, 1), {Mf(T::ADD, 2), Mf(T::ADD, 3, F::NONE, 9), Mf(T::ADD, 3)}), AttributeModifier{});
  // An invalid start comes back whole, value 4 included, unlike an invalid step, which gives the
  // all-zero modifier.
  EXPECT_EQ(S::Combined(Mf(T::NONE, 4), {Mf(T::ADD, 2)}), Mf(T::NONE, 4));
  EXPECT_EQ(S::Combined(Mf(T::MULTIPLY, 2), {}), Mf(T::MULTIPLY, 2));
}

// errors holds the complete list of expected messages, so an empty one demands silence.
struct RevertCase {
  const char* label;
  AttributeModifier original;
  AttributeModifier reverted;
  std::vector<std::string> errors;
};

class RevertTest : public ::testing::TestWithParam<RevertCase> {};

TEST_P(RevertTest, UndoesAddAndMultiply) {
  const RevertCase& c = GetParam();
  engine::LogCapture log;
  EXPECT_EQ(S::Revert(c.original), c.reverted);
  EXPECT_EQ(log.Errors(), c.errors);
}

// The reciprocal of 4 is exactly 0.25, so equality holds without a tolerance. The ICE flag shows
// that flags are carried over, and the NONE row shows that an invalid modifier comes back
// unchanged and unlogged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RevertTest,
    ::testing::Values(RevertCase{"multiply", Mf(T::MULTIPLY, 4, F::ICE), Mf(T::MULTIPLY, 0.25f, F::ICE), {}},
                      RevertCase{"add", Mf(T::ADD, 7), Mf(T::ADD, -7), {}},
                      RevertCase{"multiply_by_zero", Mf(T::MULTIPLY, 0), Mf(T::MULTIPLY, 0), {"Multiply value is 0!"}},
                      RevertCase{"set", Mf(T::SET, 3), Mf(T::SET, 3),
                                 {"Unable to generate Revert for AttributeModifier type: SET"}},
                      RevertCase{"invalid", Mf(T::NONE, 3), Mf(T::NONE, 3), {}}),
    [](const auto& a_info) { return a_info.param.label; });

struct ConvertCase {
  const char* label;
  float value;
  mpz_class big;
};

class ToBigAttributeModifierTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ToBigAttributeModifierTest, ScalesInSinglePrecisionAndTruncates) {
  const ConvertCase& c = GetParam();
  // Type, flag and attribute all differ from their defaults, so a field that is not carried over
  // would fail below.
  const BigAttributeModifier big = S::ToBigAttributeModifier(Mf(T::MULTIPLY, c.value, F::CRIT, 3));
  EXPECT_EQ(big.value, c.big) << big.value.get_str();
  EXPECT_EQ(big.divider, 100000);
  EXPECT_EQ(big.attribute, 3);
  EXPECT_EQ(big.type, T::MULTIPLY);
  EXPECT_EQ(big.flags, F::CRIT);
}

// The small rows separate truncation from other roundings: 0.000001 x 100000 is about 0.1 and
// gives 0, and -0.000015 x 100000 is about -1.5 and gives -1, where rounding down would give -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToBigAttributeModifierTest,
    ::testing::Values(
        // 0.7f and 1.15f lie just below 0.7 and 1.15; their single-precision products
        // round up to whole numbers, where double arithmetic would truncate to 69999.
        ConvertCase{"seven_tenths", 0.7f, 70000}, ConvertCase{"one_fifteen", 1.15f, 115000},
        ConvertCase{"one_and_a_half", 1.5f, 150000}, ConvertCase{"too_small", 0.000001f, 0},
        ConvertCase{"negative_truncates_toward_zero", -0.0000150f, -1},
        // The product is itself a float: the nearest one to 1e35.
        ConvertCase{"beyond_64_bits", 1e30f, mpz_class("100000004091847875962975319375216640")}),
    [](const auto& a_info) { return a_info.param.label; });

// NaN is not finite to begin with, while 1e35f becomes infinite only through the scaling. Each
// logs one error, hence two in all.
TEST(ToBigAttributeModifierTest, NonFiniteValueGivesZeroWithAnError) {
  engine::LogCapture log;
  EXPECT_EQ(S::ToBigAttributeModifier(Mf(T::ADD, std::numeric_limits<float>::quiet_NaN())).value, 0);
  EXPECT_EQ(S::ToBigAttributeModifier(Mf(T::ADD, 1e35f)).value, 0) << "the product overflows single precision";
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace Ferrule
