#pragma once
// Exact big integers in Json values. An integer that fits in 64 bits is an ordinary JSON
// number; a longer one is kept as its raw decimal literal (a binary value with a subtype of
// its own, made only by ParseJson and BigIntegerToJson) and written back as bare digits by
// WriteJson. Either way the text form is a bare integer literal, never quoted, never in
// exponent form.

#include <gmpxx.h>

#include <cstdint>
#include <string_view>

#include "framework/json/json.h"

namespace Ferrule {

// Subtype that marks a binary Json value as the digits of a big integer literal.
inline constexpr std::uint64_t kJsonBigIntegerSubtype = 0xB161;

// A Json value holding a_value exactly.
Json BigIntegerToJson(const mpz_class& a_value);

// A raw literal for the already validated token a_literal ("-"? digits, no leading zeros).
Json BigIntegerLiteral(std::string_view a_literal);

// Whether a_value is a raw big integer literal.
bool IsBigIntegerLiteral(const Json& a_value);

// Reads an integer Json value (64-bit signed or unsigned, or a raw literal) into o_value.
// False, with o_value unchanged, for any other kind of value (floats among them).
bool BigIntegerFromJson(const Json& a_value, mpz_class& o_value);

}  // namespace Ferrule

namespace nlohmann {

// Lets records write `json["amount"] = amount` and `json.at("amount").get_to(amount)`.
// Reading anything but an integer throws Ferrule::JsonFormatError.
template <>
struct adl_serializer<mpz_class, void> {
  static void to_json(Ferrule::Json& o_json, const mpz_class& a_value);
  static void from_json(const Ferrule::Json& a_json, mpz_class& o_value);
};

}  // namespace nlohmann
