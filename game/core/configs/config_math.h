#pragma once
// The conversions that turn the tables' single-precision curve values into counts and
// amounts. None of them converts a value that is out of range or not a number: those
// saturate, so a curve that runs away at a high stage or level gives the largest amount
// instead of undefined arithmetic.

#include <gmpxx.h>

#include <cstdint>

namespace game {

// The nearest integer, ties to even, kept inside the 32-bit range; not-a-number gives 0.
std::int32_t RoundToInt32(double a_value);
// Toward zero, kept inside the 32-bit range; not-a-number gives 0.
std::int32_t TruncateToInt32(double a_value);
// Toward zero, exactly; infinities and not-a-number give 0.
mpz_class TruncateToBigInteger(double a_value);
// a_a + a_b, kept inside the 32-bit range.
std::int32_t AddSaturated(std::int32_t a_a, std::int32_t a_b);
// a_a × a_b, kept inside the 32-bit range.
std::int32_t MultiplySaturated(std::int32_t a_a, std::int32_t a_b);

}  // namespace game
