/*
 * Feeds tables of cases to the records themselves, without a set around them: one table for the
 * current value of a float attribute, one for its maximum and one for a big attribute. Each case
 * builds a record, applies one modifier and compares the return value, the resulting value and the
 * exact list of logged errors, so a refused case also shows that nothing changed. Records have id
 * 1, and so do modifiers unless a case says otherwise.
 */
#include "framework/attributes/attribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/big_attribute.h"
#include "platform/engine/log/log.h"

namespace Ferrule {
namespace {

using Errors = std::vector<std::string>;
using F = EPayloadFlags;
using T = EModifierType;

// Also expected from the maximum path and from big attributes, whatever method the text names.
const std::string kBad = "ApplyAttributeMF -> Bad Parameters!";
const std::string kByZero = "Multiply attribute bu 0 is not allowed yet:)";

Attribute Attr(float a_min, float a_max, float a_current) { return Attribute{1, a_min, a_max, a_current}; }
AttributeModifier Mf(T a_type, float a_value, F a_flags = F::NONE, std::int32_t a_attribute = 1) {
  return AttributeModifier{a_attribute, a_type, a_value, a_flags};
}

// The label becomes part of the test's name, so within one table it has to be unique and free of
// spaces and dashes. The errors are compared in full and in order: {} demands that no error was
// logged.
struct ApplyCase {
  const char* label;
  Attribute before;
  AttributeModifier mf;
  bool result;
  Attribute after;
  Errors errors;
};

class AttributeApplyTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(AttributeApplyTest, ClampsFollowsOrOverflows) {
  const ApplyCase& c = GetParam();
  engine::LogCapture log;
  Attribute attribute = c.before;
  EXPECT_EQ(attribute.ApplyAttributeMF(c.mf), c.result);
  EXPECT_EQ(attribute, c.after);
  EXPECT_EQ(log.Errors(), c.errors);
}

// 90 + 20 = 110 against a maximum of 100 shows three outcomes: CLAMP stores 100, no flag raises
// the maximum to 110, and OVERFLOW stores 110 but leaves the maximum alone. Without a flag the
// minimum follows too, to -60 for 90 - 150. ROUND goes to the nearest integer with ties to even,
// so 3.75 gives 4 and 2.5 gives 2, and it acts in MULTIPLY but not in ADD. 3e9 x 1.5 = 4.5e9 does
// not fit 32 bits, so rounding through a 32-bit integer would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeApplyTest,
    ::testing::Values(
        ApplyCase{"add_clamped", Attr(0, 100, 90), Mf(T::ADD, 20, F::CLAMP), true, Attr(0, 100, 100), {}},
        ApplyCase{"add_follows_max", Attr(0, 100, 90), Mf(T::ADD, 20), true, Attr(0, 110, 110), {}},
        ApplyCase{"add_overflows", Attr(0, 100, 90), Mf(T::ADD, 20, F::OVERFLOW), true, Attr(0, 100, 110), {}},
        ApplyCase{"add_follows_min", Attr(0, 100, 90), Mf(T::ADD, -150), true, Attr(-60, 100, -60), {}},
        ApplyCase{"add_clamped_at_min", Attr(0, 100, 90), Mf(T::ADD, -150, F::CLAMP), true, Attr(0, 100, 0), {}},
        ApplyCase{"set_clamped", Attr(0, 100, 90), Mf(T::SET, 120, F::CLAMP), true, Attr(0, 100, 100), {}},
        ApplyCase{"set_follows", Attr(0, 100, 90), Mf(T::SET, 120), true, Attr(0, 120, 120), {}},
        ApplyCase{"set_within", Attr(0, 100, 90), Mf(T::SET, 50, F::CLAMP), true, Attr(0, 100, 50), {}},
        ApplyCase{"multiply_clamped", Attr(0, 100, 90), Mf(T::MULTIPLY, 2, F::CLAMP), true, Attr(0, 100, 100), {}},
        ApplyCase{"multiply_follows", Attr(0, 100, 90), Mf(T::MULTIPLY, 2), true, Attr(0, 180, 180), {}},
        ApplyCase{"multiply_overflows", Attr(0, 100, 90), Mf(T::MULTIPLY, 2, F::OVERFLOW), true, Attr(0, 100, 180), {}},
        ApplyCase{"round_nearest", Attr(0, 100, 2.5f), Mf(T::MULTIPLY, 1.5f, F::ROUND), true, Attr(0, 100, 4), {}},
        ApplyCase{"round_tie_to_even", Attr(0, 100, 1.25f), Mf(T::MULTIPLY, 2, F::ROUND), true, Attr(0, 100, 2), {}},
        ApplyCase{"round_beyond_32_bits", Attr(0, 1e10f, 3e9f), Mf(T::MULTIPLY, 1.5f, F::ROUND), true,
                  Attr(0, 1e10f, 4.5e9f), {}},
        ApplyCase{"round_only_in_multiply", Attr(0, 100, 2.5f), Mf(T::ADD, 0, F::ROUND), true, Attr(0, 100, 2.5f), {}},
        // Refused, so it must not count as applied.
        ApplyCase{"multiply_by_zero", Attr(0, 100, 90), Mf(T::MULTIPLY, 0), false, Attr(0, 100, 90), {kByZero}},
        ApplyCase{"type_none", Attr(0, 100, 90), Mf(T::NONE, 5), false, Attr(0, 100, 90), {kBad}},
        ApplyCase{"no_attribute", Attr(0, 100, 90), Mf(T::ADD, 5, F::NONE, -1), false, Attr(0, 100, 90), {kBad}},
        ApplyCase{"unknown_type", Attr(0, 100, 90), Mf(static_cast<T>(7), 5), false, Attr(0, 100, 90), {kBad}},
        ApplyCase{"foreign_attribute", Attr(0, 100, 90), Mf(T::ADD, 5, F::NONE, 2), false, Attr(0, 100, 90),
                  {"Trying to apply wrong modifier to the attribute!  MF: 2  ATTRIB: 1 ", kBad}}),
    [](const auto& a_info) { return a_info.param.label; });

// A suite of its own over the same ApplyCase, since a TEST_P body runs for the tables instantiated
// on its suite; sharing one would send these cases through ApplyAttributeMF as well.
class AttributeMaxValueTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(AttributeMaxValueTest, ChangesTheMaximum) {
  const ApplyCase& c = GetParam();
  engine::LogCapture log;
  Attribute attribute = c.before;
  EXPECT_EQ(attribute.ApplyAttributeMaxValueMF(c.mf), c.result);
  EXPECT_EQ(attribute, c.after);
  EXPECT_EQ(log.Errors(), c.errors);
}

// On this path CLAMP sets the current value to the new maximum even when it was lower: 100 + 10 =
// 110 moves 80 to 110. Without it the current value stays put and may end above the maximum, as 80
// over 50. ROUND does act in ADD here, again with ties to even: 100.5 gives 100 and 101.5 gives
// 102.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeMaxValueTest,
    ::testing::Values(
        ApplyCase{"set_clamp_moves_current", Attr(0, 100, 80), Mf(T::SET, 50, F::CLAMP), true, Attr(0, 50, 50), {}},
        ApplyCase{"set_without_clamp", Attr(0, 100, 80), Mf(T::SET, 50), true, Attr(0, 50, 80), {}},
        ApplyCase{"clamp_sets_not_caps", Attr(0, 100, 80), Mf(T::ADD, 10, F::CLAMP), true, Attr(0, 110, 110), {}},
        ApplyCase{"multiply", Attr(0, 100, 80), Mf(T::MULTIPLY, 1.5f), true, Attr(0, 150, 80), {}},
        ApplyCase{"multiply_by_zero_accepted", Attr(0, 100, 80), Mf(T::MULTIPLY, 0), true, Attr(0, 0, 80), {}},
        ApplyCase{"round_tie_to_even", Attr(0, 100, 80), Mf(T::ADD, 0.5f, F::ROUND), true, Attr(0, 100, 80), {}},
        ApplyCase{"round_tie_up_to_even", Attr(0, 100, 80), Mf(T::ADD, 1.5f, F::ROUND), true, Attr(0, 102, 80), {}},
        ApplyCase{"type_none", Attr(0, 100, 80), Mf(T::NONE, 5), false, Attr(0, 100, 80), {kBad}},
        ApplyCase{"unknown_type", Attr(0, 100, 80), Mf(static_cast<T>(9), 5), false, Attr(0, 100, 80), {kBad}},
        ApplyCase{"foreign_attribute", Attr(0, 100, 80), Mf(T::SET, 5, F::NONE, 3), false, Attr(0, 100, 80),
                  {"Trying to apply wrong modifier to the attribute!  MF: 3  ATTRIB: 1 ", kBad}}),
    [](const auto& a_info) { return a_info.param.label; });

// Plain integers stand for the record before and after, because a big attribute has no minimum or
// maximum to compare.
struct BigCase {
  const char* label;
  mpz_class before;
  BigAttributeModifier mf;
  bool result;
  mpz_class after;
  Errors errors;
};

// CLAMP is passed in every case although the big record does not read the flags;
// clamp_has_no_effect relies on it.
BigAttributeModifier BigMf(T a_type, mpz_class a_value, mpz_class a_divider, std::int32_t a_attribute = 1) {
  return BigAttributeModifier{a_attribute, a_type, std::move(a_value), std::move(a_divider), F::CLAMP};
}

class BigAttributeApplyTest : public ::testing::TestWithParam<BigCase> {};

TEST_P(BigAttributeApplyTest, DividesTowardZero) {
  const BigCase& c = GetParam();
  engine::LogCapture log;
  BigAttribute attribute{1, c.before};
  EXPECT_EQ(attribute.ApplyAttributeMF(c.mf), c.result);
  EXPECT_EQ(attribute.value, c.after);
  EXPECT_EQ(log.Errors(), c.errors);
}

// Divisions truncate toward zero. MULTIPLY forms the product first: 101 x 150000 / 100000 = 151,
// where dividing first would give a factor of 1 and leave 101. Likewise -303 / 2 gives -151. SET
// and ADD divide the operand alone, so -7 / 2 adds -3 and 101 becomes 98.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigAttributeApplyTest,
    ::testing::Values(
        BigCase{"multiply_product_first", 101, BigMf(T::MULTIPLY, 150000, 100000), true, 151, {}},
        BigCase{"multiply_negative", -101, BigMf(T::MULTIPLY, 3, 2), true, -151, {}},
        BigCase{"add_quotient", 101, BigMf(T::ADD, 250000, 100000), true, 103, {}},
        BigCase{"add_negative_quotient", 101, BigMf(T::ADD, -7, 2), true, 98, {}},
        BigCase{"set_quotient", 101, BigMf(T::SET, 7, 2), true, 3, {}},
        BigCase{"clamp_has_no_effect", 10, BigMf(T::ADD, mpz_class("1" + std::string(30, '0')), 1), true,
                mpz_class("1" + std::string(28, '0') + "10"), {}},
        BigCase{"multiply_by_zero", 101, BigMf(T::MULTIPLY, 0, 1), false, 101, {kByZero}},
        BigCase{"divider_zero", 101, BigMf(T::ADD, 5, 0), false, 101, {kBad}},
        BigCase{"type_none", 101, BigMf(T::NONE, 5, 1), false, 101, {kBad}},
        BigCase{"foreign_attribute", 101, BigMf(T::ADD, 5, 1, 4), false, 101,
                {"Trying to apply wrong modifier to the attribute!  MF: 4  ATTRIB: 1 ", kBad}}),
    [](const auto& a_info) { return a_info.param.label; });

}  // namespace
}  // namespace Ferrule
